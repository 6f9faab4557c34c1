// Clothes and faces are painted on the body as it stands at rest, in the model's own coordinates:
//
//     Paintwork shirt(Palette::white);
//     shirt.Add(Front() & Oval({0.1f, 1.4f}, {0.03f, 0.03f}), Palette::red);
#pragma once

#include "tools/content/modelling/shapes.h"

namespace Content {

/// A part of space, given as the distance from its edge, negative inside.
struct Area {
    std::function<float(Vector3)> distance;
};

// Both, either, and everything but.
Area operator&(Area a, Area b);
Area operator|(Area a, Area b);
Area operator~(Area area);

Area Above(float y);
Area Below(float y);
Area Band(float bottom, float top);
Area Front(float z = 0);
Area Back(float z = 0);
/// Nearer to the middle of the body than `x`.
Area Within(float x);
Area RightHalf();

// These are drawn as seen from the front, on the right half, and appear on both halves and on the back as well.
Area Oval(Vector2 center, Vector2 radii);
Area Patch(Outline corners);
Area Stroke(Outline points, float thickness);

/// The same area drawn as seen from the side, where its x is forward.
Area FromSide(Area area);
/// Level stripes, as wide as their gaps.
Area Stripes(float period);
/// Irregular spots about `size` across.
Area Blotches(float size, int seed);

/// Coats of colour, later ones over earlier ones.
class Paintwork {
public:
    Paintwork(Color base = Color::white) : base(base) {}

    Paintwork& Add(Area area, Color color);
    /// Darkens, or above 1 lightens, with an edge `blur` wide: folds, muscles and the shade of one part on another.
    Paintwork& Shade(Area area, float factor, float blur = 0.02f);

    /// `texel` is the width of the spot asked for, over which hard edges are smoothed.
    Color At(Vector3 point, float texel) const;

private:
    struct Coat {
        Area area;
        std::optional<Color> color;
        float factor = 1;
        float blur = 0;
    };

    Color base;
    std::vector<Coat> coats;
};

} // namespace Content
