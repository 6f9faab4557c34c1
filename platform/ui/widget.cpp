/*
 * Works out each widget's rectangle from its parent's and passes it down the object tree. Place
 * does the main work: it finds the room, the extent and the anchor point, moves the object and
 * goes on to the children, where a cell from a layout overrides a widget's own size and anchor.
 * Setters that change the shape place their branch at once, while inactive, newly linked or
 * re-parented widgets are marked stale and catch up when Area is next asked for.
 */
#include "platform/ui/widget.h"

#include "platform/ui/enabled_parts.h"
#include "platform/ui/layout.h"

namespace Platform {
namespace {

/// A length of 0 would mean "stretch".
constexpr float smallestLength = 1e-4f;

/// An object without a widget stands for the rectangle of its parent.
Rect AreaOf(const Object& object)
{
    if (const Widget* widget = EnabledPart<Widget>(object))
        return widget->Area();
    return object.Parent() ? AreaOf(*object.Parent()) : Rect{};
}

} // namespace

REGISTER_CLASS(Widget, Component);
REGISTER_CLASS(WidgetPart, Component);
REGISTER_CLASS(AspectFitter, WidgetPart);

Vector2 PointOf(Anchor anchor)
{
    const int index = static_cast<int>(anchor);
    // The order of the enum is read as rows of three from the top: Right is 5, so column 2 and
    // height 1 are halved to (1, 0.5).
    return Vector2(index % 3, 2 - index / 3) / 2.0f;
}

Insets Insets::FromValue(const Value& value)
{
    // A pair is repeated for the opposite sides: [8, 4] becomes 8, 4, 8, 4.
    if (value.IsList() && value.AsList().size() == 2) {
        const auto sides = Platform::FromValue<Vector2>(value);
        return {sides.x, sides.y, sides.x, sides.y};
    }
    const auto sides = Platform::FromValue<Vector4>(value);
    return {sides[0], sides[1], sides[2], sides[3]};
}

Value Insets::ToValue() const
{
    return Platform::ToValue(Vector4(left, top, right, bottom));
}

Rect Insets::Shrink(const Rect& rect) const
{
    // Insets wider than the rectangle leave a length of 0, not a negative one.
    const Vector2 inner = Max(rect.Size() - Total(), Vector2(0));
    return {rect.x + left, rect.y + bottom, inner.x, inner.y};
}

void Widget::Describe(TypeInfo<Widget>& type)
{
    type.Field("anchor", &Widget::anchor)
        .Field("at", &Widget::at)
        .Field("size", &Widget::size)
        .Field("margin", &Widget::margin)
        .Field("pivot", &Widget::pivot)
        .Field("region", &Widget::region)
        .Field("fit", &Widget::fit)
        .Field("grow", &Widget::grow)
        .Field("ignoreLayout", &Widget::ignoreLayout)
        .Property("AnchoredPosition", &Widget::AnchoredPosition, &Widget::SetAnchoredPosition)
        .Property("Size", &Widget::Size, &Widget::SetSize)
        .Property("ScreenArea", &Widget::ScreenArea);
}

Rect Widget::Area() const
{
    // The layout is a cache, so a const getter may bring it up to date.
    if (stale)
        const_cast<Widget*>(this)->UpdateLayout();
    return area;
}

void Widget::SetSize(Vector2 newSize)
{
    size = Max(newSize, Vector2(smallestLength));
    UpdateLayout();
}

void Widget::SetWidth(float width)
{
    size.x = std::max(width, smallestLength);
    UpdateLayout();
}

void Widget::SetHeight(float height)
{
    size.y = std::max(height, smallestLength);
    UpdateLayout();
}

Vector2 Widget::AnchoredPosition() const
{
    // Called for its side effect: a stale widget has an old anchorPoint.
    Area();
    return Vector2(GetObject().LocalPosition()) - anchorPoint;
}

void Widget::SetAnchoredPosition(Vector2 position)
{
    Area();
    at = position;
    // The children are placed in this object's own space, so they follow without a new layout.
    MoveTo(anchorPoint + at);
}

void Widget::SetPivot(Vector2 fractions)
{
    pivot = fractions;
    UpdateLayout();
}

void Widget::FillRegion()
{
    size = {};
    margin = {};
    at = {};
    UpdateLayout();
}

void Widget::SetRegion(const Rect& fractions)
{
    region = fractions;
    UpdateLayout();
}

Rect Widget::ScreenArea() const
{
    const Rect local = Area();
    const Bounds box = Bounds{{local.Center(), 0}, {local.Size(), 0}}.Transformed(GetObject().LocalToWorld());
    return Rect::FromMinMax(box.Min(), box.Max());
}

Vector2 Widget::ScreenToLocal(Vector2 point) const
{
    // Flat on purpose: a scale of 0 in depth leaves no inverse in three dimensions.
    const Matrix4& matrix = GetObject().LocalToWorld();
    const glm::mat2 axes{Vector2(matrix[0]), Vector2(matrix[1])};
    // With a scale of 0 on x or y there is no inverse, and every point maps to the origin.
    return glm::determinant(axes) == 0 ? Vector2() : glm::inverse(axes) * (point - Vector2(matrix[3]));
}

void Widget::UpdateLayout()
{
    Place(Surroundings());
}

float Widget::PreferredWidth() const
{
    // A fixed length wins unless the axis fits its content. There it becomes the minimum: a size
    // of 100 around content of 60 still gives 100.
    if (size.x > 0 && !Fits(0))
        return size.x;
    const Measurable* content = EnabledPart<Measurable>(GetObject());
    return std::max(content ? content->ContentWidth() : 0, size.x);
}

float Widget::PreferredHeight(float width) const
{
    if (size.y > 0 && !Fits(1))
        return size.y;
    const Measurable* content = EnabledPart<Measurable>(GetObject());
    return std::max(content ? content->ContentHeight(width) : 0, size.y);
}

Rect Widget::Surroundings()
{
    const Ref<Object> parent = GetObject().Parent();
    return parent ? AreaOf(*parent) : Rect{};
}

void Widget::OnEnable()
{
    UpdateLayout();
}

void Widget::OnLinked()
{
    // This records the offset as the widget's own doing, so that the next Place does not take the
    // object's position for a move by others.
    MoveTo(at);
    stale = true;
}

void Widget::OnParentChanged()
{
    // The cell came from the old parent's layout and means nothing under the new one.
    cell.reset();
    stale = true;
}

bool Widget::Fits(int axis) const
{
    return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height);
}

Vector2 Widget::SizeWithin(Vector2 room) const
{
    const float width = Stretches(0) ? room.x : PreferredWidth();
    // The width has to be settled first, because the height of the content may depend on it.
    const Vector2 wanted(width, Stretches(1) ? room.y : PreferredHeight(width));
    const AspectFitter* fitter = EnabledPart<AspectFitter>(GetObject());
    return fitter ? fitter->Shape(wanted) : wanted;
}

void Widget::Place(const Rect& surroundings)
{
    // Cleared first, so that a call to Area during the placing does not start it again.
    stale = false;
    const Vector2 ownPivot = Pivot();
    // In a parent that spans -100 to 100, a region from 0.5 with a width of 0.5 starts at 0 and is
    // 100 wide: the right half.
    const Vector2 corner = surroundings.Min() + region.Min() * surroundings.Size();
    const Rect room = margin.Shrink(Rect::FromMinMax(corner, corner + region.Size() * surroundings.Size()));
    const Vector2 extent = cell ? cell->Size() : SizeWithin(room.Size());
    // The pivot is the origin: an extent of 200 spans -100 to 100 for a pivot of 0.5, and 0 to 200
    // for a pivot of 0.
    area = Rect::FromMinMax(-ownPivot * extent, (1.0f - ownPivot) * extent);

    const Vector2 ownAnchor = PointOf(anchor);
    // A stretched axis is anchored at its own pivot, so that with no offset it covers the room
    // exactly. A pivot of 0.25 in a room from 0 to 200 gives 50, and the area runs from 50 before
    // that to 150 after it.
    anchorPoint = room.Min() + room.Size() * Vector2(Stretches(0) ? ownPivot.x : ownAnchor.x,
                                                     Stretches(1) ? ownPivot.y : ownAnchor.y);
    const Vector2 position = GetObject().LocalPosition();
    if (cell) {
        MoveTo(cell->Min() + ownPivot * extent);
    } else if (placedAt && position != *placedAt) {
        // Something else has moved the object since it was last placed. Its new position is kept
        // and becomes the offset from the present anchor point.
        at = position - anchorPoint;
        placedAt = position;
    } else if (!placedAt || Distance(position, anchorPoint + at) > smallestLength) {
        // Reached on the first placing and when the anchor point has shifted, as after a resize of
        // the parent. Differences of up to smallestLength are ignored, so that rounding does not
        // nudge the object.
        MoveTo(anchorPoint + at);
    }
    PlaceChildren(GetObject(), area);
}

void Widget::MoveTo(Vector2 position)
{
    // Noted even if the object is there already, since Place compares against it to detect moves
    // by others.
    placedAt = position;
    const Vector3 present = GetObject().LocalPosition();
    if (Vector2(present) != position)
        GetObject().SetLocalPosition({position, present.z});
}

void Widget::PlaceChildren(const Object& object, const Rect& area)
{
    // The layout goes before the children, because Place reads the cells that it gives them.
    Layout* layout = EnabledPart<Layout>(object);
    if (layout)
        layout->Arrange(area);

    for (const auto& child : object.OwnedChildren()) {
        Widget* widget = EnabledPart<Widget>(*child);
        if (!widget) {
            // An object without a widget passes its parent's rectangle on unchanged, the same rule
            // that AreaOf follows upwards.
            if (child->IsActiveSelf())
                PlaceChildren(*child, area);
            continue;
        }
        // A cell left over from an earlier layout would go on overriding the widget's anchor.
        if (!layout || widget->ignoreLayout)
            widget->cell.reset();
        if (child->IsActiveSelf())
            widget->Place(area);
        else
            widget->stale = true;
    }
}

Widget& WidgetPart::GetWidget() const
{
    if (!widget)
        widget = GetComponent<Widget>();
    if (!widget)
        widget = GetObject().AddComponent<Widget>();
    return *widget;
}

void AspectFitter::Describe(TypeInfo<AspectFitter>& type)
{
    type.Field("ratio", &AspectFitter::ratio).Field("mode", &AspectFitter::mode);
}

Vector2 AspectFitter::Shape(Vector2 size) const
{
    // A ratio of 0 or less switches the shaping off and keeps 0 out of the division below.
    if (ratio <= 0)
        return size;
    const bool tooWide = size.x > size.y * ratio;
    // With a ratio of 2, a size of 300 x 100 is too wide: FitInside keeps the height and gives 200
    // x 100, Cover keeps the width and gives 300 x 150. HeightFromWidth matches none of the cases
    // and so keeps the width.
    const bool keepsHeight =
        mode == Mode::WidthFromHeight || (mode == Mode::FitInside && tooWide) || (mode == Mode::Cover && !tooWide);
    return keepsHeight ? Vector2(size.y * ratio, size.y) : Vector2(size.x, size.x / ratio);
}

} // namespace Platform
