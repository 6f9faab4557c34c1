/*
 * Keeps the list of effects and passes each frame on to those that are playing, in the order they
 * were registered, so a later effect works on the pose an earlier one left.
 */
#include "camera/effects/effect_manager.h"

namespace Game {

REGISTER_CLASS(EffectManager, Component);

void EffectManager::Describe(TypeInfo<EffectManager>& type)
{
    // The cast picks the overload by type, as the template Create shares its name.
    type.Method("Create",
                static_cast<Ref<CameraEffect> (EffectManager::*)(CameraEffects::Type)>(&EffectManager::Create))
        .Method("StopAll", &EffectManager::StopAll);
}

Ref<CameraEffect> EffectManager::Create(CameraEffects::Type type)
{
    // Fall has no entry here; it is reached through Create<Fall>() or authored on the object.
    switch (type) {
    case CameraEffects::Type::Explosion:
        return Create<ExplosionCFX>();
    case CameraEffects::Type::Stomp:
        return Create<Stomp>();
    case CameraEffects::Type::Earthquake:
        return Create<Earthquake>();
    case CameraEffects::Type::Yes:
        return Create<Yes>();
    case CameraEffects::Type::No:
        return Create<No>();
    case CameraEffects::Type::FireKick:
        return Create<FireKick>();
    case CameraEffects::Type::SprintShake:
        return Create<SprintShake>();
    }
    return {};
}

void EffectManager::Register(Ref<CameraEffect> effect)
{
    if (effect)
        effects.push_back(effect);
}

void EffectManager::Delete(Ref<CameraEffect> effect)
{
    std::erase(effects, effect);
}

void EffectManager::StopAll()
{
    // Walks the live list, so an OnStop must not register or delete effects.
    for (const Ref<CameraEffect>& effect : effects)
        if (effect)
            effect->Stop();
}

void EffectManager::PostUpdate(float deltaTime)
{
    // Walks a copy, so an effect may delete itself during its update.
    for (const Ref<CameraEffect>& effect : std::vector(effects))
        if (effect && effect->Playing)
            effect->PostUpdate(deltaTime);
}

void EffectManager::OnCreate()
{
    ReplaceInstance();
}

} // namespace Game
