/*
 * Turns the player's speed into the depth of a group of speed lines, once per frame. The squared
 * speed goes through RootDepth, which yields either a depth or nothing, and that result decides
 * whether the lines and their camera are shown. While they are shown, the group and its lines are
 * shaken at random.
 */
#include "combat/effects/speed_effect.h"

#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"

namespace Game {

REGISTER_CLASS(SpeedEffect, Component);

void SpeedEffect::Describe(TypeInfo<SpeedEffect>& type)
{
    type.Field("m_SpeedEffectCamera", &SpeedEffect::m_SpeedEffectCamera)
        .Field("m_RootLines", &SpeedEffect::m_RootLines)
        .Field("lines", &SpeedEffect::lines)
        .Field("minZPos", &SpeedEffect::minZPos)
        .Field("maxZPos", &SpeedEffect::maxZPos)
        .Field("lineLocalZPos", &SpeedEffect::lineLocalZPos)
        .Field("deltaZ", &SpeedEffect::deltaZ)
        .Field("deltaRot", &SpeedEffect::deltaRot)
        .Field("velocityForEnableEffect", &SpeedEffect::velocityForEnableEffect)
        .Field("velocityForMaxEffect", &SpeedEffect::velocityForMaxEffect);
}

void SpeedEffect::OnCreate()
{
    // The squares are taken once, so a later change of either velocity has no effect on this
    // component.
    enableSquared = velocityForEnableEffect * velocityForEnableEffect;
    maxSquared = velocityForMaxEffect * velocityForMaxEffect;
}

std::optional<float> SpeedEffect::RootDepth(float squaredSpeed) const
{
    if (squaredSpeed <= enableSquared)
        return std::nullopt;
    // The maximum velocity must exceed the enabling one, for both the clamp and the division. With
    // the defaults, speed 10 gives (100 - 25) / 375 = 0.2 and a depth of -7.2; from speed 20 on it
    // stays at -4.
    const float k =
        Clamp01((std::clamp(squaredSpeed, enableSquared, maxSquared) - enableSquared) / (maxSquared - enableSquared));
    return minZPos + k * (maxZPos - minZPos);
}

void SpeedEffect::Show(bool on)
{
    // SetActive is called only on a change, since this runs every frame.
    if (m_RootLines && m_RootLines->IsActiveSelf() != on)
        m_RootLines->SetActive(on);
    if (m_SpeedEffectCamera && m_SpeedEffectCamera->GetObject().IsActiveSelf() != on)
        m_SpeedEffectCamera->GetObject().SetActive(on);
}

void SpeedEffect::OnFrame()
{
    // The speed stays 0 without a manager, an active player or a body, which hides the effect.
    float squaredSpeed = 0;
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        if (const Ref<Player> player = interactions->Player(); player && player->GetObject().IsActive())
            if (const Ref<RigidBody> body = player->MainRigidbody())
                squaredSpeed = LengthSquared(body->Velocity());
    const std::optional<float> depth = RootDepth(squaredSpeed);
    if (!depth || !m_RootLines) {
        Show(false);
        return;
    }
    Show(true);
    const Vector3 at = m_RootLines->LocalPosition();
    m_RootLines->SetLocalPosition({at.x, at.y, *depth});
    // The rotation is set afresh, not added to the last, so the shake does not drift.
    m_RootLines->SetRotation(AngleAxis(Random::Range(-deltaRot, deltaRot), Vector3(0, 0, 1)));
    for (const Ref<Object>& line : lines)
        if (line) {
            const Vector3 local = line->LocalPosition();
            // The offset starts from lineLocalZPos and not from the present depth, which keeps the
            // defaults between 9.5 and 10.5.
            line->SetLocalPosition({local.x, local.y, lineLocalZPos + Random::Range(-deltaZ, deltaZ)});
        }
}

} // namespace Game
