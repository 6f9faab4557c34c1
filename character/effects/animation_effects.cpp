#include "character/effects/animation_effects.h"

#include "core/sound/point_sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/effects/particle_system.h"

namespace Game {

REGISTER_CLASS(GunSFX, Component);
REGISTER_CLASS(PlaySoundTypeOnAnimation, StateBehaviour);

void GunSFX::Describe(TypeInfo<GunSFX>& type)
{
    type.Method("Emit", &GunSFX::Emit);
}

void GunSFX::OnCreate()
{
    emmiters = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void GunSFX::Emit(Vector3 pos, Vector3 direction)
{
    GetObject().SetPosition(pos);
    GetObject().SetForward(direction);
    for (const Ref<ParticleSystem>& system : emmiters)
        if (system)
            system->Emit(1);
}

void PlaySoundTypeOnAnimation::Describe(TypeInfo<PlaySoundTypeOnAnimation>& type)
{
    type.Field("soundType", &PlaySoundTypeOnAnimation::soundType);
}

void PlaySoundTypeOnAnimation::OnStateEnter(Animator& animator, const StateInfo& /*state*/)
{
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(animator.Position(), soundType);
}

} // namespace Game
