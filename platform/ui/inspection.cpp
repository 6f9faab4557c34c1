/*
 * Answers what can be seen and touched by collecting what is shown on the screen and testing
 * points and areas against it. Visibility combines the inherited alpha with the part of a widget
 * that is left inside the screen and its clip, while touches are decided by the topmost object at
 * a point.
 */
#include "platform/ui/inspection.h"

#include "platform/device/screen.h"
#include "platform/ui/shown.h"
#include "platform/ui/text.h"

namespace Platform {
namespace {

/// Fractions of a rectangle at which a finger tries it, the middle first.
constexpr Vector2 probes[] = {{0.5f, 0.5f},   {0.25f, 0.5f},  {0.75f, 0.5f},  {0.5f, 0.25f}, {0.5f, 0.75f},
                              {0.15f, 0.15f}, {0.85f, 0.15f}, {0.15f, 0.85f}, {0.85f, 0.85f}};

Rect VisibleArea(const Shown& item)
{
    const Rect area = item.drawable->GetWidget().ScreenArea().Intersection(Rect::FromMinMax({}, Screen::Size()));
    return item.inheritance.clip ? area.Intersection(*item.inheritance.clip) : area;
}

} // namespace

Ui::Reach Ui::ReachablePoint(const Object& object)
{
    // Collected once, so that every probe is tested against the same picture.
    const std::vector<Shown> shown = CollectShownOnScreen();
    // This stays the answer if nothing visible belongs to the object. Otherwise the last failure
    // seen is reported.
    std::string obstacle = "is hidden";
    for (const Shown& item : shown) {
        if (!item.drawable->GetObject().IsWithin(object) || item.inheritance.tint.a <= 0)
            continue;
        const Rect area = VisibleArea(item);
        if (area.IsEmpty()) {
            obstacle = "is off the screen or scrolled out of view";
            continue;
        }
        for (const Vector2& probe : probes) {
            const Vector2 point = area.Min() + area.Size() * probe;
            const Ref<Object> hit = TopmostAt(shown, point);
            if (hit && hit->IsWithin(object))
                return {point, {}};
            // A hit on something above the object in the tree means that the touch fell through to
            // a parent, so it does not count as being covered.
            obstacle = hit && !object.IsWithin(*hit) ? "is covered by " + hit->Path() : "takes no touches";
        }
    }
    return {std::nullopt, obstacle};
}

std::vector<std::string> Ui::VisibleTexts()
{
    std::vector<std::string> texts;
    for (const Shown& item : CollectShownOnScreen()) {
        const Ref<Text> label = item.drawable.As<Text>();
        // The label's own alpha and the inherited one are multiplied, so either at zero hides the
        // text.
        if (!label || item.inheritance.tint.a * label->color.a <= 0 || VisibleArea(item).IsEmpty())
            continue;
        if (std::string text = label->PlainText(); !text.empty())
            texts.push_back(std::move(text));
    }
    return texts;
}

Ref<Object> Ui::ObjectAt(Vector2 point)
{
    return TopmostAt(CollectShownOnScreen(), point);
}

} // namespace Platform
