#pragma once

#include "combat/effects/triggerable_vfx.h"
#include "core/game.h"
#include "core/sound/type_of_sound.h"
#include "platform/animation/state_behaviour.h"

namespace Platform {
class ParticleSystem;
}

namespace Game {

/// A muzzle flash: one particle from each system below it per shot.
class GunSFX : public Component {
public:
    static void Describe(TypeInfo<GunSFX>& type);

    void Emit(Vector3 pos, Vector3 direction);

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> emmiters;
};

/// Plays a point sound where the character is when its animation state begins.
class PlaySoundTypeOnAnimation : public StateBehaviour {
public:
    static void Describe(TypeInfo<PlaySoundTypeOnAnimation>& type);

    void OnStateEnter(Animator& animator, const StateInfo& state) override;

    TypeOfSound soundType = TypeOfSound::None;
};

/// Particles that run while the hero super-flies: they follow the default form's flight and stop when it is disabled.
class VFXTriggerableOnFly : public TriggerableVFX {
public:
    static void Describe(TypeInfo<VFXTriggerableOnFly>& type);

    void SetTriggerEvent() override;
    void UnsetTriggerEvent() override;

private:
    void OnStart() override;

    Ref<Component> flight; ///< the controller and player listened to
    Ref<Component> hero;
};

} // namespace Game
