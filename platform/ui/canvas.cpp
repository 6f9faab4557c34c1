/*
 * Lays out the enabled canvases in the layout phase, finds what lies under a touch, and lets
 * groups and masks change what a branch inherits. Enabling and disabling a canvas keeps a shared
 * list up to date, from which `All` makes a sorted copy. Modifiers multiply, clear or narrow
 * fields of one `Inheritance`, so nested ones add up.
 */
#include "platform/ui/canvas.h"

#include "platform/device/screen.h"
#include "platform/scene/frame.h"
#include "platform/ui/enabled_parts.h"
#include "platform/ui/shown.h"

#include <ranges>

namespace Platform {
namespace {

void LayOutCanvases()
{
    for (const Ref<Canvas>& canvas : Canvas::All())
        canvas->UpdateLayout();
}

const PhaseHook layOut(Phase::Layout, &LayOutCanvases);

} // namespace

REGISTER_CLASS(Canvas, Widget);
REGISTER_CLASS(Drawable, WidgetPart);
REGISTER_CLASS(Graphic, Drawable);
REGISTER_CLASS(Modifier, WidgetPart);
REGISTER_CLASS(WidgetGroup, Modifier);
REGISTER_CLASS(Mask, Modifier);

void Canvas::Describe(TypeInfo<Canvas>& type)
{
    type.Field("order", &Canvas::order)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("takesTouches", &Canvas::takesTouches);
}

std::vector<Ref<Canvas>> Canvas::All()
{
    // A copy, so that sorting leaves the shared list in the order of enabling, which the stable
    // sort keeps between canvases of equal `order`.
    std::vector<Ref<Canvas>> canvases = EnabledOnes<Canvas>();
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    return canvases;
}

float Canvas::ScaleFactor() const
{
    // The smaller ratio lets the whole reference fit: 2400x1080 over 1280x720 gives 1.875 and 1.5,
    // hence 1.5.
    const Vector2 ratio = Screen::Size() / Max(referenceSize, Vector2(1));
    return std::min(ratio.x, ratio.y);
}

std::vector<Ref<Object>> Canvas::Raycast(Vector2 point) const
{
    const std::vector<Shown> shown = CollectShown(*this);
    std::vector<Ref<Object>> hits;
    for (const Shown& item : std::views::reverse(shown)) {
        if (item.TakesTouchAt(point))
            hits.push_back(item.drawable->GetObject());
    }
    return hits;
}

Rect Canvas::Surroundings()
{
    const Vector3 scale(ScaleFactor());
    if (GetObject().LocalScale() != scale)
        GetObject().SetLocalScale(scale);
    const Vector2 half = Screen::Size() / 2.0f;
    // Centred on the screen, in canvas units: 1920x1080 at scale 1.5 gives (320, 180) to (1600,
    // 900), which is 1280x720.
    return Rect::FromMinMax(half - half / scale.x, half + half / scale.x);
}

void Canvas::OnEnable()
{
    EnabledOnes<Canvas>().push_back(this);
    UpdateLayout();
}

void Canvas::OnDisable()
{
    std::erase(EnabledOnes<Canvas>(), this);
}

void Graphic::Describe(TypeInfo<Graphic>& type)
{
    type.Field("color", &Graphic::color)
        .Field("takesTouches", &Graphic::takesTouches)
        .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
}

void Inheritance::Zoom(Vector2 centre, float factor)
{
    // Needs the old `scale`, so it comes first. It keeps `centre` in place: with centre 100 and
    // factor 0.94, an untouched inheritance gets shift 6, and 94 + 6 is 100.
    shift += centre * scale * (1 - factor);
    scale *= factor;
}

void WidgetGroup::Describe(TypeInfo<WidgetGroup>& type)
{
    type.Field("alpha", &WidgetGroup::alpha)
        .Field("interactable", &WidgetGroup::interactable)
        .Field("blocksTouches", &WidgetGroup::blocksTouches)
        .Field("onTop", &WidgetGroup::onTop);
}

void WidgetGroup::Modify(Inheritance& inheritance) const
{
    inheritance.tint.a *= Clamp01(alpha);
    inheritance.takesTouches &= blocksTouches;
}

void Mask::Modify(Inheritance& inheritance) const
{
    const Rect own = GetWidget().ScreenArea();
    inheritance.clip = inheritance.clip ? inheritance.clip->Intersection(own) : own;
}

} // namespace Platform
