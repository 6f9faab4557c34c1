// Pictures of models for the HUD and the shop, painted flat from a side with no perspective.
#pragma once

#include "tools/content/modelling/image.h"

namespace Content {

/// A triangle already seen from where the picture is taken: its corners on the picture's plane, in model units, and
/// how far it lies from the viewer.
struct FlatTriangle {
    std::array<Vector2, 3> corners;
    float depth;
    Color color;
};

/// The lowest and the highest corner of all, on the picture's plane.
std::pair<Vector2, Vector2> BoundsOf(const std::vector<FlatTriangle>& triangles);

/// Paints the triangles, the farthest first, scaled to fill `width` by `height` pixels less `margin` on each side
/// and centred, on a clear background.
Image Snapshot(std::vector<FlatTriangle> triangles, int width, int height, int margin);

} // namespace Content
