#pragma once

#include "core/instance.h"

namespace Game {

/// The base of a component that is found or made on first use and survives scene loads. Once it has been destroyed,
/// which is when the game ends, no other is made.
template <class T>
class Singleton : public Component, private PlainInstance<Singleton<T>> {
public:
    static Ref<T> Instance()
    {
        if (applicationIsQuitting)
            return {};
        if (!Slot::instance)
            Slot::instance = FindInScenes<T>();
        if (!Slot::instance)
            Slot::instance = Make();
        return Slot::instance.template As<T>();
    }

    static bool InstanceExists() { return static_cast<bool>(Instance()); }

protected:
    void OnCreate() override { Slot::ClaimInstanceAcrossLoads(); }
    void OnDestroy() override { applicationIsQuitting |= Slot::instance == this; }

private:
    using Slot = PlainInstance<Singleton>;
    friend Slot;

    /// From the template of the class's name, when there is one.
    static Ref<T> Make()
    {
        const std::string name = ClassName(typeid(T));
        const std::string file = "templates/" + name;
        const Ref<T> made =
            Assets::Exists(file) ? Instantiate(Assets::Load<T>(file)) : Object::Create(name)->AddComponent<T>();
        made->GetObject().SetName("(singleton) " + name);
        return made;
    }

    static inline bool applicationIsQuitting = false;
};

} // namespace Game
