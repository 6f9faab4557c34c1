#pragma once

#include "platform/ui/drawing/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text_layout.h"

namespace Platform {

/// A rounded rectangle, plain or showing a texture.
struct Box {
    Rect area;
    Color color = Color::white;
    float radius = 0;
    float border = 0;
    Color borderColor;
    std::optional<Color> endColor; ///< at the bottom, or the right
    bool fadesSideways = false;
    bool hollow = false; ///< only the border is drawn, in the box's colour
    float blur = 0;
    float slant = 0;
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;
    Ref<Texture> texture;
    Rect uv{0, 0, 1, 1};
    Vector4 slices{0}; ///< pixels of the texture that keep their size: left, bottom, right, top
};

/// How a glyph is drawn.
struct Ink {
    Color color;
    float swell = 0; ///< how far beyond its edge
    float blur = 0;
};

/// Turns what one drawable paints in its own space into triangles on the screen.
class Painter {
public:
    Painter(DrawList& list, const Matrix4& toWorld, const Inheritance& inheritance);

    void UseMaterial(Ref<Material> custom) { material = custom; }

    void Draw(const Box& box);
    void Draw(Glyph& glyph, Vector2 pen, float size, const Ink& ink);
    /// `corner` is the block's bottom left.
    void Draw(const TextLayout& layout, Vector2 corner, Color color, const TextStyle& style);

private:
    void DrawSliced(const Box& box);
    DrawList::State StateFor(const Box& box) const;
    UiVertex VertexOf(const Box& box, Vector2 point) const;
    Vector2 ToScreen(Vector2 point) const { return origin + axes * point; }
    glm::u8vec4 Tinted(Color color) const;

    DrawList& list;
    const Inheritance& inheritance;
    glm::mat2 axes;
    Vector2 origin;
    Vector2 pixelsPerUnit;
    float scale; ///< the smaller of the two
    Ref<Material> material;
};

} // namespace Platform
