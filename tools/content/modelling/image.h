// A picture being painted. Positions are pixels from the bottom left, and shapes have smooth edges.
#pragma once

#include "tools/content/modelling/shapes.h"
#include "tools/content/recipe.h"

namespace Content {

/// What a shape is painted with. It replaces alpha as it does colour, so that alpha can serve as a mask.
struct Brush {
    Brush(Color color, float opacity = 1) : color(color), opacity(opacity) {}

    Color color;
    float opacity;
};

class Image {
public:
    Image(int width, int height, Color background = Color::white);

    int Width() const { return width; }
    int Height() const { return height; }
    Color& At(int x, int y) { return pixels[y * width + x]; }
    Color At(int x, int y) const { return pixels[y * width + x]; }

    Image& Rectangle(Rect area, Brush brush, float cornerRadius = 0);
    /// Blends from one brush at the bottom to another at the top.
    Image& Gradient(Rect area, Brush bottom, Brush top);
    Image& Disc(Vector2 center, float radius, Brush brush);
    Image& Line(Vector2 from, Vector2 to, float thickness, Brush brush);
    Image& Polygon(const Outline& corners, Brush brush);
    /// One line of bold ASCII lettering, centred in `area` and as large as fits it.
    Image& Text(std::string_view text, Rect area, Brush brush);
    /// Paints any shape within `area`, given as the distance from its edge, negative inside.
    Image& Shape(Rect area, const std::function<float(Vector2)>& distance, Brush brush);

    /// Replaces every pixel by `paint(its centre, its colour)`.
    Image& Apply(const std::function<Color(Vector2, Color)>& paint);
    /// Varies brightness by up to `amount` in blotches about `size` pixels wide. It tiles.
    Image& Grain(float amount, float size, int seed = 0);
    /// Copies another picture in, with its bottom left corner at (x, y).
    Image& Paste(const Image& other, int x, int y);

    Bytes ToPng() const;

private:
    void Cover(Rect area, const std::function<float(Vector2)>& coverage, Brush brush);

    int width;
    int height;
    std::vector<Color> pixels;
};

} // namespace Content
