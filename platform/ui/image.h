#pragma once

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"

namespace Platform {

/// Where a partly filled image grows from. The round ones start at the top.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// Shows the first that it has of a sprite, a texture and an icon, tinted by its colour; without any, a plain shape.
class Image : public Graphic {
public:
    static void Describe(TypeInfo<Image>& type);

    void Paint(Painter& painter) const override;

    Ref<Sprite> sprite;      ///< sliced if it has a border
    Ref<Texture> texture;    ///< such as one that a camera draws into
    std::string icon;        ///< a name from the theme's icons
    bool keepsAspect = true; ///< of a sprite that is not sliced
    Ref<Material> material;  ///< with a shader that includes "widget"

    float fillAmount = 1;
    Fill fill = Fill::FromLeft;

    float radius = 0; ///< of the corners, also a picture's; half the size or more makes a circle or a pill
    float ring = 0;   ///< leaves only a rim of this width
    float border = 0;
    Color borderColor = Color::white;
    float shade = 0;             ///< how much darker it gets toward the bottom, 0 to 1
    std::optional<Color> fadeTo; ///< the colour at the bottom
    bool fadesSideways = false;  ///< makes that the colour at the right
    float shadow = 0;            ///< the width of a soft shadow
    Color shadowColor{0, 0, 0, 0.4f};
    float slant = 0; ///< how far it leans to the right for each unit of height

private:
    void PaintIcon(Painter& painter, const Rect& area) const;
    void PaintShadow(Painter& painter, const Rect& area) const;
};

/// Keeps the render texture of the image beside it as many pixels as the image covers on the screen, so that the
/// camera drawing into it keeps the picture's shape, and its sharpness, on every screen.
class RenderTextureSizer : public WidgetPart {
public:
    static void Describe(TypeInfo<RenderTextureSizer>& type);

    int largest = 2048; ///< pixels on either side

private:
    void OnLateFrame() override;
};

} // namespace Platform
