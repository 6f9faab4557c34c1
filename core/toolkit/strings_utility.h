#pragma once

#include <string>

namespace Game::StringsUtility {

/// A short form for labels: "9999", "12.35k", "123.5k", "1.2M", with the device's decimal separator.
std::string FormatNumber(int number);

} // namespace Game::StringsUtility
