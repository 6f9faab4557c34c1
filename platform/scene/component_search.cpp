#include "platform/scene/component_search.h"

#include "platform/scene/component.h"
#include "platform/scene/stage.h"

namespace Platform::Detail {
namespace {

// Each of these hands matches to `take` until it returns true, and tells whether it did.

template <class Take>
bool SearchObject(const Search& search, const Object& object, Take& take)
{
    return std::ranges::any_of(object.OwnedComponents(),
                               [&](const auto& component) { return search.accepts(*component) && take(*component); });
}

template <class Take>
bool SearchTree(const Search& search, const Object& root, Take& take)
{
    return SearchObject(search, root, take) || std::ranges::any_of(root.OwnedChildren(), [&](const auto& child) {
               return (child->IsActiveSelf() || search.inactive == Inactive::Include) &&
                      SearchTree(search, *child, take);
           });
}

template <class Take>
bool SearchUpwards(const Search& search, const Object* object, Take& take)
{
    return object && (SearchObject(search, *object, take) || SearchUpwards(search, object->Parent().Get(), take));
}

template <class Take>
bool Run(const Search& search, Take take)
{
    switch (search.reach) {
    case Reach::Self:
        return SearchObject(search, *search.start, take);
    case Reach::Parents:
        return SearchUpwards(search, search.start, take);
    case Reach::Children:
        return SearchTree(search, *search.start, take);
    case Reach::Scenes:
        return std::ranges::any_of(Stage::Get().Holders(),
                                   [&](const Object* holder) { return SearchTree(search, *holder, take); });
    }
    return false;
}

} // namespace

Ref<Tracked> Search::First() const
{
    Ref<Tracked> first;
    Run(*this, [&](Component& match) {
        first = match;
        return true;
    });
    return first;
}

std::vector<Ref<Tracked>> Search::All() const
{
    std::vector<Ref<Tracked>> all;
    Run(*this, [&](Component& match) {
        all.emplace_back(match);
        return false;
    });
    return all;
}

} // namespace Platform::Detail
