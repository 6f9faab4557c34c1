#pragma once

#include "platform/ui/widget.h"

namespace Platform {

class Painter;

/// The root of a tree of widgets, drawn parents first and in the order of the children.
/// It covers the screen, scaled so that it is at least `referenceSize`, and its world units are pixels. Canvases do
/// not nest.
class Canvas : public Widget {
public:
    static void Describe(TypeInfo<Canvas>& type);

    /// The enabled canvases, the lowest first.
    static std::vector<Ref<Canvas>> All();

    /// Pixels to a canvas unit.
    float ScaleFactor() const;

    /// Its objects that take touches at a point of the screen, the topmost first.
    std::vector<Ref<Object>> Raycast(Vector2 point) const;

    int order = 0; ///< a higher one lies on top
    Vector2 referenceSize{1280, 720};
    bool takesTouches = true;

private:
    Rect Surroundings() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Something drawn on a canvas while it is enabled.
class Drawable : public WidgetPart {
public:
    /// Draws in the space of its widget's area.
    virtual void Paint(Painter& painter) const = 0;
    /// Whether it is drawn after its object's children instead of before them.
    virtual bool CoversChildren() const { return false; }
};

/// A picture or a text.
class Graphic : public Drawable {
public:
    static void Describe(TypeInfo<Graphic>& type);

    /// The colour's opacity alone, for animations that fade a graphic of any colour.
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    Color color = Color::white;
    bool takesTouches = true; ///< across its whole rectangle, even where it is clear
};

/// What a widget hands down to all below it.
struct Inheritance {
    Color tint = Color::white;
    float greyness = 0;
    Vector2 scale{1, 1}; ///< of what is drawn on the screen; touches are not affected
    Vector2 shift;       ///< likewise, in pixels
    std::optional<Rect> clip;
    bool takesTouches = true;

    /// Scales what is drawn about a point of the screen.
    void Zoom(Vector2 centre, float factor);
};

/// A component that changes how its object and all below it are drawn or touched.
class Modifier : public WidgetPart {
public:
    virtual void Modify(Inheritance& inheritance) const = 0;
};

/// Fades or disables a whole branch. The three settings are independent: a clear group still blocks touches.
class WidgetGroup : public Modifier {
public:
    static void Describe(TypeInfo<WidgetGroup>& type);

    void Modify(Inheritance& inheritance) const override;

    float alpha = 1;
    bool interactable = true; ///< whether the buttons, toggles and sliders below respond
    bool blocksTouches = true;
    bool onTop = false; ///< drawn after the rest of the canvas and outside any mask, as a pop-up is
};

/// Cuts drawing and touches below it to its rectangle on the screen.
class Mask : public Modifier {
public:
    void Modify(Inheritance& inheritance) const override;
};

} // namespace Platform
