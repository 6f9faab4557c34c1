/*
 * Holds effects that follow a character's actions: muzzle particles, state sounds and flight
 * particles. The first two act only when called, by a shot or by an animator state starting. The
 * flight effect instead subscribes to events of the default controller and player, and keeps
 * references to both so that it can unsubscribe later.
 */
#include "character/effects/animation_effects.h"

#include "character/animation/animation_controller.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "core/sound/point_sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/effects/particle_system.h"

namespace Game {

REGISTER_CLASS(GunSFX, Component);
REGISTER_CLASS(PlaySoundTypeOnAnimation, StateBehaviour);
REGISTER_CLASS(VFXTriggerableOnFly, TriggerableVFX);

void GunSFX::Describe(TypeInfo<GunSFX>& type)
{
    type.Method("Emit", &GunSFX::Emit);
}

void GunSFX::OnCreate()
{
    // Inactive children are included, so a system that is switched off at creation is still in the
    // list.
    emmiters = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

// Moves and turns this object first, so the child systems are in place before they emit.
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

void VFXTriggerableOnFly::Describe(TypeInfo<VFXTriggerableOnFly>&) {}

void VFXTriggerableOnFly::OnStart()
{
    // Unlike the base, the systems are not stopped first: a hero already in the air keeps them.
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // A hero already in the air may have raised the start event before this object subscribed, so
    // the flight is checked directly.
    if (players && players->DefaulPlayer() && players->DefaulPlayer()->IsFlying())
        StartVFX();
    SetTriggerEvent();
}

void VFXTriggerableOnFly::SetTriggerEvent()
{
    // Either reference may be empty, and then only the other one is subscribed to.
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<AnimationController> controller =
        players ? players->DefaulAnimationController() : Ref<AnimationController>{};
    const Ref<Player> player = players ? players->DefaulPlayer() : Ref<Player>{};
    if (controller) {
        controller->StartSuperFlyEvent.Add(this, &VFXTriggerableOnFly::StartVFX);
        controller->StopSuperFlyEvent.Add(this, &VFXTriggerableOnFly::StopVFX);
    }
    if (player) {
        player->PlayerDisableEvent.Add(this, &VFXTriggerableOnFly::StopVFX);
        // Enabling stops the particles just as disabling does, so a form that comes back shows
        // none until the next super-fly start.
        player->PlayerEnableEvent.Add(this, &VFXTriggerableOnFly::StopVFX);
    }
    // These are the very objects subscribed to. UnsetTriggerEvent uses them instead of asking the
    // manager, whose default player may have changed since.
    flight = controller;
    hero = player;
}

void VFXTriggerableOnFly::UnsetTriggerEvent()
{
    if (const Ref<AnimationController> controller = flight.As<AnimationController>()) {
        controller->StartSuperFlyEvent.Remove(this, &VFXTriggerableOnFly::StartVFX);
        controller->StopSuperFlyEvent.Remove(this, &VFXTriggerableOnFly::StopVFX);
    }
    if (const Ref<Player> player = hero.As<Player>()) {
        player->PlayerDisableEvent.Remove(this, &VFXTriggerableOnFly::StopVFX);
        player->PlayerEnableEvent.Remove(this, &VFXTriggerableOnFly::StopVFX);
    }
}

} // namespace Game
