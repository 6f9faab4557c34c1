// The ways a manager is reached through `T::Instance()`. A component derives from one of them beside `Component`:
//
//     class PoolManager : public Component, public StrictInstance<PoolManager> {
//         void OnCreate() override { ClaimInstance(); }
#pragma once

#include "core/game.h"
#include "platform/scene/scenes.h"

namespace Game {

/// `Instance` is empty while there is none.
template <class T>
class PlainInstance {
public:
    static Ref<T> Instance() { return instance; }
    static bool HasInstance() { return static_cast<bool>(instance); }

protected:
    /// Becomes the instance unless another one lives. Tells whether it is the instance now.
    bool ClaimInstance()
    {
        if (!instance)
            ReplaceInstance();
        return instance == static_cast<T*>(this);
    }

    void ReplaceInstance() { instance = static_cast<T*>(this); }

    /// Becomes the instance for the rest of the process or, as a later copy, destroys its object and returns false.
    bool ClaimInstanceAcrossLoads()
    {
        Object& object = static_cast<T*>(this)->GetObject();
        if (!ClaimInstance()) {
            Destroy(object);
            return false;
        }
        object.SetParent({});
        Scenes::KeepAcrossLoads(object);
        return true;
    }

    static inline Ref<T> instance;
};

/// `Instance` throws while there is none.
template <class T>
class StrictInstance : public PlainInstance<T> {
public:
    static Ref<T> Instance()
    {
        if (!PlainInstance<T>::instance)
            Fail("{} is not initialized", ClassName(typeid(T)));
        return PlainInstance<T>::instance;
    }
};

/// `Instance` searches the loaded scenes while it knows none, so it also finds one that is not created yet.
template <class T>
class LazyInstance : public PlainInstance<T> {
public:
    static Ref<T> Instance()
    {
        if (!PlainInstance<T>::instance)
            PlainInstance<T>::instance = FindInScenes<T>();
        return PlainInstance<T>::instance;
    }
};

} // namespace Game
