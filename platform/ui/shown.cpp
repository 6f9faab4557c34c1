/*
 * Flattens a canvas's tree of objects into one list in drawing order, and answers touches from
 * that list. The modifiers on an object change a copy of what it inherits, which its own drawables
 * and its children then share. Branches to be shown on top wait in a queue until the rest of the
 * canvas is listed. A touch is tried from the list's end, so what is drawn last wins.
 */
#include "platform/ui/shown.h"

#include <ranges>

namespace Platform {
namespace {

class Collector {
public:
    explicit Collector(std::vector<Shown>& shown) : shown(shown) {}

    void Collect(const Canvas& canvas)
    {
        Visit(canvas.GetObject(), {.takesTouches = canvas.takesTouches}, true);
        while (!popUps.empty()) {
            // Copied out, because pop_front destroys the entry and the visit may queue further
            // pop-ups.
            const auto [object, inheritance] = popUps.front();
            popUps.pop_front();
            Visit(*object, inheritance, true);
        }
    }

private:
    void Visit(const Object& object, const Inheritance& inherited, bool isRoot)
    {
        if (!object.IsActive() || object.LocalScale().x == 0 || object.LocalScale().y == 0)
            return;

        // A copy, so that modifiers here do not reach the object's siblings.
        Inheritance own = inherited;
        std::vector<Drawable*> drawables;
        for (size_t i = 0; i < object.OwnedComponents().size(); ++i) {
            Component* component = object.OwnedComponents()[i].get();
            if (!component->IsEnabled())
                continue;
            if (auto* drawable = dynamic_cast<Drawable*>(component)) {
                drawables.push_back(drawable);
            } else if (const auto* modifier = dynamic_cast<Modifier*>(component)) {
                // Leaves before anything is added, and passes on `inherited` rather than `own`, so
                // that the later visit applies the modifiers once. That visit is a root's, which
                // keeps the branch from being postponed again.
                if (const auto* group = dynamic_cast<const WidgetGroup*>(modifier); group && group->onTop && !isRoot)
                    return Postpone(object, inherited);
                modifier->Modify(own);
            }
        }

        // Waits for the loop to end, so that a modifier affects its object's drawables whatever
        // the order of the components.
        Add(drawables, own, false);
        for (const auto& child : object.OwnedChildren())
            Visit(*child, own, false);
        Add(drawables, own, true);
    }

    void Postpone(const Object& object, Inheritance inherited)
    {
        // A pop-up may reach beyond the area that clips its parents; it keeps the rest of what it
        // inherits.
        inherited.clip.reset();
        popUps.emplace_back(&object, inherited);
    }

    void Add(std::span<Drawable* const> drawables, const Inheritance& inheritance, bool afterChildren)
    {
        for (Drawable* drawable : drawables) {
            if (drawable->CoversChildren() == afterChildren)
                shown.push_back({drawable, inheritance});
        }
    }

    std::vector<Shown>& shown;
    std::deque<std::pair<const Object*, Inheritance>> popUps;
};

} // namespace

bool Shown::TakesTouchAt(Vector2 point) const
{
    if (!inheritance.takesTouches || (inheritance.clip && !inheritance.clip->Contains(point)))
        return false;
    const auto* graphic = dynamic_cast<const Graphic*>(drawable.Get());
    if (!graphic || !graphic->takesTouches)
        return false;
    const Widget& widget = graphic->GetWidget();
    return widget.Area().Contains(widget.ScreenToLocal(point));
}

std::vector<Shown> CollectShown(const Canvas& canvas)
{
    std::vector<Shown> shown;
    Collector(shown).Collect(canvas);
    return shown;
}

std::vector<Shown> CollectShownOnScreen()
{
    std::vector<Shown> shown;
    for (const Ref<Canvas>& canvas : Canvas::All())
        Collector(shown).Collect(*canvas);
    return shown;
}

Ref<Object> TopmostAt(std::span<const Shown> shown, Vector2 point)
{
    for (const Shown& item : std::views::reverse(shown)) {
        if (item.TakesTouchAt(point))
            return item.drawable->GetObject();
    }
    return {};
}

} // namespace Platform
