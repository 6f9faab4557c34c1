#pragma once

#include "platform/math/vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// An sRGB colour with straight alpha; each channel is 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1)
    {
        return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
    }
    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255)
    {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// Hue, saturation and value are each 0..1.
    static Color Hsv(float hue, float saturation, float value);
    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name such as "red", in either case.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector3 Rgb() const { return {r, g, b}; }
    constexpr Vector4 Rgba() const { return {r, g, b, a}; }
    /// Red, green, blue and alpha as 0..255.
    glm::u8vec4 ToBytes() const;
    /// "#RRGGBBAA".
    std::string ToHex() const;
    /// From sRGB to linear light, and back. Alpha stays.
    Color ToLinear() const;
    Color ToSrgb() const;

    bool operator==(const Color&) const = default;

    static const Color white, black, clear, gray, red, green, blue, yellow, cyan, magenta;
};

inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
inline constexpr Color Color::yellow{1, 0.92f, 0.02f};
inline constexpr Color Color::cyan{0, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1};

// Arithmetic works on all four channels.
constexpr Color operator+(Color x, Color y)
{
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y)
{
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, Color y)
{
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color x, float factor)
{
    return x * Color{factor, factor, factor, factor};
}
constexpr Color Lerp(Color from, Color to, float t)
{
    return from + (to - from) * Clamp01(t);
}

} // namespace Platform

template <>
struct fmt::formatter<Platform::Color> : fmt::formatter<std::string_view> {
    auto format(const Platform::Color& color, format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(color.ToHex(), context);
    }
};
