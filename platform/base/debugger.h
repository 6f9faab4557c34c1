#pragma once

namespace Platform::Debugger {

/// Whether a debugger is tracing the process.
bool Attached();
/// Stops in the attached debugger; does nothing when none is attached, so a player's game never stops on it.
void Break();

} // namespace Platform::Debugger
