/*
 * Shortens numbers for labels, rounding in integers before it divides, so that at most two
 * decimals remain.
 */
#include "core/toolkit/strings_utility.h"

#include "platform/device/device.h"

#include <fmt/format.h>

namespace Game::StringsUtility {
namespace {

/// `number` in `unit`s, rounded half up to a multiple of `precision`.
std::string InUnits(int64_t number, int unit, int precision, char suffix)
{
    // 12,345 with precision 10 becomes 12,350, shown as 12.35k. The 64-bit type keeps the added
    // half step from overflowing near the largest int.
    const int64_t rounded = (number + precision / 2) / precision * precision;
    std::string text = fmt::format("{}{}", static_cast<double>(rounded) / unit, suffix);
    if (const size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, Platform::Device::Facts().decimalSeparator);
    return text;
}

} // namespace

std::string FormatNumber(int number)
{
    // Negative numbers leave here too, written in full.
    if (number < 10'000)
        return std::to_string(number);
    if (number < 1'000'000)
        return InUnits(number, 1'000, number < 100'000 ? 10 : 100, 'k');
    return InUnits(number, 1'000'000, number < 100'000'000 ? 10'000 : 100'000, 'M');
}

} // namespace Game::StringsUtility
