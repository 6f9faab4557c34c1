#pragma once

#include "camera/effects/camera_effect.h"
#include "core/instance.h"

namespace Game {

/// Keeps the camera effects on its own object and advances the playing ones after every frame.
class EffectManager : public Component, public PlainInstance<EffectManager> {
public:
    static void Describe(TypeInfo<EffectManager>& type);

    /// The effect of that type, made on first use; none for a value outside the table.
    Ref<CameraEffect> Create(CameraEffects::Type type);
    /// The T on this object, or a new one, registered and initialised. An effect of a class derived from T is not a
    /// T here: a nod asked for is never the head-shake beside it.
    template <class T>
    Ref<T> Create()
    {
        for (const Ref<T>& existing : GetObject().GetComponents<T>())
            if (typeid(*existing) == typeid(T))
                return existing;
        Ref<T> effect = GetObject().AddComponent<T>();
        Register(effect);
        effect->Init();
        return effect;
    }
    void Register(Ref<CameraEffect> effect);
    void Delete(Ref<CameraEffect> effect);
    void StopAll();
    /// Called by the camera manager after every frame.
    void PostUpdate(float deltaTime);

private:
    void OnCreate() override;

    std::vector<Ref<CameraEffect>> effects;
};

} // namespace Game
