/*
 * Compares the shapes that moved with the triggers around them and turns the result into enter,
 * stay and exit notices. `Test` creates a pair or marks it as found; `Update` then reports the
 * pairs and drops those that have ended. The index must be refreshed before `Update` and keep its
 * list of moves until after it.
 */
#include "platform/physics/simulation/overlaps.h"

namespace Platform::Physics {

void Overlaps::Update(const ShapeIndex& shapes, Notices& notices)
{
    for (const Shape* shape : shapes.Moved()) {
        const auto test = [&](const Shape& other) { Test(*shape, other); };
        shapes.ForEachIn(Shape::Group::Trigger, shape->bounds, test);
        if (shape->IsTrigger()) {
            shapes.ForEachIn(Shape::Group::Scenery, shape->bounds, test);
            shapes.ForEachIn(Shape::Group::Attached, shape->bounds, test);
        }
    }

    // Entries come before exits, so that a count of adjoining volumes never drops to zero on the way across.
    for (auto& [key, pair] : pairs) {
        if (!std::exchange(pair.announced, true))
            notices.PostOverlap(Stage::Enter, *pair.a, *pair.b);
    }
    for (auto entry = pairs.begin(); entry != pairs.end();) {
        Pair& pair = entry->second;
        // A new pair counts as found, so its enter is followed by a stay at once. If neither shape
        // moved, nobody searched, and the pair lasts unfound.
        const bool lasts = std::exchange(pair.found, false) || (!pair.a->moved && !pair.b->moved);
        notices.PostOverlap(lasts ? Stage::Stay : Stage::Exit, *pair.a, *pair.b);
        entry = lasts ? std::next(entry) : pairs.erase(entry);
    }
}

void Overlaps::Test(const Shape& a, const Shape& b)
{
    // When both have moved, both searches find the pair: of serials 3 and 7, only 3 tests it.
    const bool isOthersTurn = b.moved && b.serial < a.serial;
    if (isOthersTurn || !a.Meets(b) || !(a.IsMesh() ? a.Overlaps(b.volume) : b.Overlaps(a.volume)))
        return;
    if (const auto known = pairs.find(KeyOf(a, b)); known != pairs.end())
        known->second.found = true;
    else if (Notices::HearsTriggers(a) || Notices::HearsTriggers(b))
        pairs.emplace(KeyOf(a, b), Pair{&a, &b, true});
}

void Overlaps::Forget(const Shape& shape)
{
    std::erase_if(pairs, [&](const auto& entry) { return entry.second.a == &shape || entry.second.b == &shape; });
}

} // namespace Platform::Physics
