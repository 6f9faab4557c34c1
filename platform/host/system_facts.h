#pragma once

#include "platform/device/device.h"

/// What the operating system says about the real machine.
namespace Platform::SystemFacts {

/// The folder for this user's saves, made if need be. Empty, and logged, when that cannot be done.
std::string UserFolder(const std::string& identifier);

/// Needs a window to be open. The installation's id is kept in `userFolder`.
DeviceFacts Read(const std::string& userFolder);

/// Whether the machine is connected to any network. Sends nothing.
bool IsOnline();

} // namespace Platform::SystemFacts
