#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// One of the nine points of a rectangle.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// As fractions of the rectangle, from its bottom left.
Vector2 PointOf(Anchor anchor);

/// Room kept free inside a rectangle. In data: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    static Insets FromValue(const Value& value);
    Value ToValue() const;

    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const;

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// The axes on which a widget is as large as its text or its layout needs.
enum class Fit { None, Width, Height, Both };

/// The rectangle of an object on a canvas. The object's position is the rectangle's pivot, and moving the object, in
/// the world or within its parent, moves the rectangle. Lengths are canvas units: the screen is at least 1280 x 720.
class Widget : public Component {
public:
    static void Describe(TypeInfo<Widget>& type);

    /// In the object's own space, where the pivot is the origin.
    Rect Area() const;
    Vector2 Size() const { return Area().Size(); }
    /// Fixes the length, also on an axis that stretched before.
    void SetSize(Vector2 newSize);
    void SetWidth(float width);
    void SetHeight(float height);
    /// The size given in data or by the setters, whatever a layout has made of it.
    Vector2 OwnSize() const { return size; }

    /// From the anchor to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    Vector2 Pivot() const { return pivot.value_or(PointOf(anchor)); }
    /// The point of its rectangle that its position names, as fractions of it.
    void SetPivot(Vector2 fractions);
    /// Spreads it over its whole region of the parent: no fixed size, no margin and no offset.
    void FillRegion();
    /// The part of the parent that it is placed in, as fractions.
    void SetRegion(const Rect& fractions);

    // The world units of a canvas are pixels.

    /// The upright box around it on the screen.
    Rect ScreenArea() const;
    /// From the screen to the space of `Area`.
    Vector2 ScreenToLocal(Vector2 point) const;

    /// Places it and all below it now. That also happens when it is enabled and at the end of every frame.
    void UpdateLayout();

    /// What a layout should give it: its own size, else that of its content, else 0.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    /// Whether it takes all the room it is given on an axis (0 or 1).
    bool Stretches(int axis) const { return size[axis] <= 0 && !Fits(axis); }

    float grow = 0;            ///< its share of the spare length of a row or a column
    bool ignoreLayout = false; ///< placed by its anchor, even inside a layout

protected:
    /// The rectangle that it is anchored in, in the parent's space.
    virtual Rect Surroundings();

    void OnEnable() override;

private:
    friend class Layout;

    void OnLinked() override;
    void OnParentChanged() override;

    bool Fits(int axis) const;
    Vector2 SizeWithin(Vector2 room) const;
    void Place(const Rect& surroundings);
    void MoveTo(Vector2 position);
    static void PlaceChildren(const Object& object, const Rect& area);

    Anchor anchor = Anchor::Center;
    Vector2 at;                   ///< from the anchor to the pivot
    Vector2 size;                 ///< 0 on an axis stretches across the parent
    Insets margin;                ///< kept free inside the parent
    std::optional<Vector2> pivot; ///< fractions of its own rectangle; the anchor's point by default
    Rect region{0, 0, 1, 1};
    Fit fit = Fit::None;

    Rect area;
    Vector2 anchorPoint;             ///< in the parent's space
    std::optional<Vector2> placedAt; ///< the local position it gave its object, to notice when others move that
    std::optional<Rect> cell;        ///< given by the parent's layout
    bool stale = true;
};

/// A component that needs a rectangle. Where its object has none, it adds one that fills the parent.
class WidgetPart : public Component {
public:
    Widget& GetWidget() const;

protected:
    void OnCreate() override { GetWidget(); }

private:
    mutable Ref<Widget> widget;
};

/// A component that knows how much room it needs.
class Measurable {
public:
    virtual ~Measurable() = default;
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;
};

/// Makes its widget the largest rectangle of one shape that its own size, or the parent, has room for.
class AspectFitter : public WidgetPart {
public:
    enum class Mode { FitInside, Cover, WidthFromHeight, HeightFromWidth };

    static void Describe(TypeInfo<AspectFitter>& type);

    Vector2 Shape(Vector2 size) const;

    float ratio = 1; ///< width over height
    Mode mode = Mode::FitInside;
};

} // namespace Platform
