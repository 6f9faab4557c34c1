// The colours that every model is painted with, so that they belong to one world.
#pragma once

#include "platform/math/color.h"

namespace Content::Palette {

using Platform::Color;

// Being `inline`, each constant has one definition shared by the files that include this header.
// Its value is fixed at compile time, so a change here reaches a model only once the code that
// paints it is recompiled.
inline constexpr Color white = Color::Hex(0xf4f1ea);
inline constexpr Color cream = Color::Hex(0xf0dfbe);
inline constexpr Color sand = Color::Hex(0xe6c995);
inline constexpr Color concrete = Color::Hex(0xbfb9b0);
inline constexpr Color steel = Color::Hex(0x8d99a6);
inline constexpr Color slate = Color::Hex(0x5b6675);
inline constexpr Color asphalt = Color::Hex(0x4c505b);
inline constexpr Color charcoal = Color::Hex(0x2b2f3a);
inline constexpr Color ink = Color::Hex(0x171a24);
inline constexpr Color red = Color::Hex(0xd63c35);
inline constexpr Color brick = Color::Hex(0xb05a44);
inline constexpr Color coral = Color::Hex(0xec9277);
inline constexpr Color orange = Color::Hex(0xf0842f);
inline constexpr Color yellow = Color::Hex(0xf7c53b);
inline constexpr Color wood = Color::Hex(0xb5824f);
inline constexpr Color brown = Color::Hex(0x6d4a35);
inline constexpr Color olive = Color::Hex(0x6b7447);
inline constexpr Color grass = Color::Hex(0x7fb04f);
inline constexpr Color green = Color::Hex(0x3f8a4e);
inline constexpr Color mint = Color::Hex(0xa9d8c0);
inline constexpr Color teal = Color::Hex(0x239c9e);
inline constexpr Color sky = Color::Hex(0x9ccbe8);
inline constexpr Color blue = Color::Hex(0x3373c4);
inline constexpr Color navy = Color::Hex(0x23365e);
inline constexpr Color violet = Color::Hex(0x7a4fb5);
inline constexpr Color pink = Color::Hex(0xee5fa0);

/// Darker below 1 and lighter above, with the same alpha.
constexpr Color Shade(Color color, float factor)
{
    // The product scales alpha too, so the original alpha is put back; otherwise shading would
    // also change how opaque the colour is. A fully hidden vertex without glow, baked at strength
    // 0.6, arrives here with a factor of 0.4.
    return (color * factor).WithAlpha(color.a);
}

} // namespace Content::Palette
