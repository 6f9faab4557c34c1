#pragma once

#include "platform/data/codec.h"
#include "platform/math/math.h"

namespace Platform {

// Vectors are lists of numbers, or one number for all components.
DECLARE_PLAIN_CODEC(Vector2);
DECLARE_PLAIN_CODEC(Vector3);
DECLARE_PLAIN_CODEC(Vector4);

/// Euler angles in degrees, or the four components x, y, z, w.
DECLARE_PLAIN_CODEC(Quaternion);

/// "#rrggbb", "#rrggbbaa", a list of three or four numbers, or a name from settings/colors.json, which may be followed
/// by an alpha: "accent 0.5".
DECLARE_PLAIN_CODEC(Color);

/// [x, y, width, height]
DECLARE_PLAIN_CODEC(Rect);

/// A constant, a list of [time, value] joined by straight lines, or {"smooth": such a list}.
DECLARE_PLAIN_CODEC(Curve);

/// One colour's text, or a list of [time, colour].
DECLARE_PLAIN_CODEC(Gradient);

} // namespace Platform
