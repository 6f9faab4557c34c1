/*
 * Three scene components give feedback on events: an overlay whose opacity runs down after a hit,
 * a group of particle systems fired at a given point, and a relay that raises its own event when
 * the player is damaged. The first two register themselves as the current instance on creation.
 * The relay checks every frame which entity is the player and moves its subscription when that
 * changes.
 */
#include "city/effects/screen_effects.h"

#include "character/health/hit_entity.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "platform/render/effects/particle_system.h"
#include "platform/ui/image.h"

namespace Game {

REGISTER_CLASS(BloodScreenSplash, Component);
REGISTER_CLASS(WaterSpraySFX, Component);
REGISTER_CLASS(PlayerDamageRelay, Component);

void BloodScreenSplash::Describe(TypeInfo<BloodScreenSplash>& type)
{
    type.Field("FadeoutTimer", &BloodScreenSplash::FadeoutTimer)
        .Field("MaxAlpha", &BloodScreenSplash::MaxAlpha)
        .Method("Hit", &BloodScreenSplash::Hit);
}

void BloodScreenSplash::OnCreate()
{
    ReplaceInstance();
    bloodTexture = GetComponent<Image>();
}

void BloodScreenSplash::OnFrame()
{
    if (!bloodTexture)
        return;
    Color color = bloodTexture->color;
    // `timeout` goes on falling below zero, and the clamp then holds alpha at 0. With the default
    // fields, 0.5 s left gives 0.5 * 0.5 = 0.25.
    color.a = std::clamp(timeout / FadeoutTimer, 0.0f, 1.0f) * MaxAlpha;
    bloodTexture->color = color;
    timeout -= Time::Delta();
}

void WaterSpraySFX::Describe(TypeInfo<WaterSpraySFX>& type)
{
    type.Method("Emit", &WaterSpraySFX::Emit);
}

void WaterSpraySFX::OnCreate()
{
    emmiters = GetObject().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    ReplaceInstance();
}

void WaterSpraySFX::Emit(Vector3 pos)
{
    GetObject().SetPosition(pos);
    for (const Ref<ParticleSystem>& emitter : emmiters)
        emitter->Emit(1);
}

void PlayerDamageRelay::Describe(TypeInfo<PlayerDamageRelay>& type)
{
    type.Field("Damaged", &PlayerDamageRelay::Damaged);
}

void PlayerDamageRelay::OnFrame()
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<HitEntity> player = players ? Ref<HitEntity>(players->Player) : nullptr;
    // Subscribing only on a change keeps one hit from being relayed several times. When no player
    // is left, the old subscription is still dropped.
    if (player == listened)
        return;
    if (listened)
        listened->DamageEvent.Remove(this, &PlayerDamageRelay::OnDamage);
    listened = player;
    if (listened)
        listened->DamageEvent.Add(this, &PlayerDamageRelay::OnDamage);
}

void PlayerDamageRelay::OnDamage(float /*damage*/, Ref<HitEntity> /*owner*/)
{
    Damaged();
}

} // namespace Game
