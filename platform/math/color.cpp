/*
 * Converts colours between text, bytes, HSV, sRGB and linear light. Parse sends text that starts
 * with # to the hex reader and looks up the rest in a table of names, giving nullopt for what is
 * not recognised. ToHex goes through ToBytes, so both clamp channels outside 0..1.
 */
#include "platform/math/color.h"

#include "platform/base/text.h"

#include <charconv>

namespace Platform {
namespace {

// Names must be in lower case, as Parse lowers its text before comparing. "green" is the darker
// 0x008000, while "lime" gives Color::green.
constexpr std::pair<std::string_view, Color> namedColors[] = {{"white", Color::white},
                                                              {"black", Color::black},
                                                              {"clear", Color::clear},
                                                              {"gray", Color::gray},
                                                              {"grey", Color::gray},
                                                              {"red", Color::red},
                                                              {"green", Color::Hex(0x008000)},
                                                              {"lime", Color::green},
                                                              {"blue", Color::blue},
                                                              {"yellow", Color::yellow},
                                                              {"cyan", Color::cyan},
                                                              {"magenta", Color::magenta},
                                                              {"orange", Color::Hex(0xFFA500)},
                                                              {"purple", Color::Hex(0x800080)},
                                                              {"brown", Color::Hex(0xA52A2A)},
                                                              {"silver", Color::Hex(0xC0C0C0)},
                                                              {"lightblue", Color::Hex(0xADD8E6)}};

std::optional<Color> ParseHex(std::string_view digits)
{
    // Up to four digits means one per channel, more means two, so only lengths of 3, 4, 6 and 8
    // pass the check below.
    const size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width)
        return std::nullopt;
    // Alpha stays 1 when the text has none. "F80" gives 15/15, 8/15 and 0/15, or 1, 0.533 and 0.
    Vector4 channels(1);
    for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(width)) {
        unsigned level = 0;
        // A pair such as "1G" stops after one digit and is refused.
        if (std::from_chars(digits.data(), digits.data() + width, level, 16).ptr != digits.data() + width)
            return std::nullopt;
        channels[channel] = static_cast<float>(level) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

float Decode(float srgb)
{
    // The sRGB curve is straight near black; 0.5 becomes about 0.214. Negative input takes the
    // straight part too, which keeps it out of pow.
    return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}
float Encode(float linear)
{
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

} // namespace

Color Color::Hsv(float hue, float saturation, float value)
{
    const auto channel = [&](float peakHue) {
        // A channel is full up to 60 degrees from its peak and lowest from 120 on. Hue 1/6 is 60
        // degrees: red and green are one sixth away and full, blue is three away and gets value *
        // (1 - saturation).
        const float sixthsAway = std::abs(DeltaAngle(hue * 360, peakHue)) / 60;
        return value * (1 - saturation * Clamp01(sixthsAway - 1));
    };
    return {channel(0), channel(120), channel(240)};
}

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        return ParseHex(text.substr(1));
    const std::string lower = ToLower(text);
    for (const auto& [name, color] : namedColors) {
        if (name == lower)
            return color;
    }
    return std::nullopt;
}

glm::u8vec4 Color::ToBytes() const
{
    const auto byte = [](float channel) {
        // NaN fails the comparison and becomes 0. Adding 0.5 rounds to the nearest byte: 0.5 gives
        // 128.
        return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
    };
    return {byte(r), byte(g), byte(b), byte(a)};
}

std::string Color::ToHex() const
{
    const glm::u8vec4 bytes = ToBytes();
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color Color::ToLinear() const
{
    return {Decode(r), Decode(g), Decode(b), a};
}
Color Color::ToSrgb() const
{
    return {Encode(r), Encode(g), Encode(b), a};
}

} // namespace Platform
