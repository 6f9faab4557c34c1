#pragma once

#include "platform/data/codec.h"

namespace Platform {

class Component;
class Object;

/// Whether a search enters objects that are switched off. The object it starts at is always searched.
enum class Inactive { Skip, Include };

namespace Detail {

enum class Reach { Self, Parents, Children, Scenes };

struct Search {
    const Object* start; ///< null for all scenes
    Reach reach;
    Inactive inactive;
    bool (*accepts)(const Tracked&);

    Ref<Tracked> First() const;
    std::vector<Ref<Tracked>> All() const;
};

template <class T>
Ref<T> FindFirst(const Object* start, Reach reach, Inactive inactive)
{
    return Search{start, reach, inactive, &Is<T>}.First().template As<T>();
}

template <class T>
std::vector<Ref<T>> FindAll(const Object* start, Reach reach, Inactive inactive)
{
    std::vector<Ref<T>> found;
    for (const Ref<Tracked>& match : Search{start, reach, inactive, &Is<T>}.All())
        found.push_back(match.As<T>());
    return found;
}

} // namespace Detail

/// The look-ups by class or interface that objects and components share. Each starts with the object's own
/// components; children are searched depth first.
template <class Host>
class ComponentSearch {
public:
    template <class T>
    Ref<T> GetComponent() const
    {
        return Detail::FindFirst<T>(Origin(), Detail::Reach::Self, Inactive::Include);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return Detail::FindAll<T>(Origin(), Detail::Reach::Self, Inactive::Include);
    }

    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return Detail::FindFirst<T>(Origin(), Detail::Reach::Parents, Inactive::Include);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const
    {
        return Detail::FindAll<T>(Origin(), Detail::Reach::Parents, Inactive::Include);
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return Detail::FindFirst<T>(Origin(), Detail::Reach::Children, inactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return Detail::FindAll<T>(Origin(), Detail::Reach::Children, inactive);
    }

private:
    const Object* Origin() const { return &static_cast<const Host*>(this)->GetObject(); }
};

/// The first `T` in the loaded scenes. It walks every object, so keep the result.
template <class T>
Ref<T> FindInScenes(Inactive inactive = Inactive::Skip)
{
    return Detail::FindFirst<T>(nullptr, Detail::Reach::Scenes, inactive);
}

template <class T>
std::vector<Ref<T>> FindAllInScenes(Inactive inactive = Inactive::Skip)
{
    return Detail::FindAll<T>(nullptr, Detail::Reach::Scenes, inactive);
}

} // namespace Platform
