#include "character/managers/player_die_manager.h"

#include "character/managers/player_manager.h"
#include "core/channels/game_event.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(PlayerDieManager, Component);

void PlayerDieManager::UILinks::Describe(TypeInfo<UILinks>& type)
{
    // TODO: "MenuManager" once the HUD's panel manager is declared.
    type.Field("DeadPanel", &UILinks::DeadPanel)
        .Field("BlackScreen", &UILinks::BlackScreen)
        .Field("DeadMessageText", &UILinks::DeadMessageText);
}

void PlayerDieManager::RagdolChanger::Describe(TypeInfo<RagdolChanger>& type)
{
    type.Field("LastHitDamageType", &RagdolChanger::LastHitDamageType)
        .Field("ChangedRagdoll", &RagdolChanger::ChangedRagdoll);
}

void PlayerDieManager::Describe(TypeInfo<PlayerDieManager>& type)
{
    type.Field("Links", &PlayerDieManager::Links)
        .Field("BlackScreenLevel", &PlayerDieManager::BlackScreenLevel)
        .Field("FadeSpeed", &PlayerDieManager::FadeSpeed)
        .Field("DeadMessage", &PlayerDieManager::DeadMessage)
        .Field("TextTypingDelay", &PlayerDieManager::TextTypingDelay)
        .Field("WaitingTime", &PlayerDieManager::WaitingTime)
        .Field("LostWeaponAfterDead", &PlayerDieManager::LostWeaponAfterDead)
        .Field("HospitalRessurectCost", &PlayerDieManager::HospitalRessurectCost)
        .Field("HospitalRessurectPoints", &PlayerDieManager::HospitalRessurectPoints)
        .Field("PoliceRessurectCost", &PlayerDieManager::PoliceRessurectCost)
        .Field("PoliceRessurectPoints", &PlayerDieManager::PoliceRessurectPoints)
        .Field("Ports", &PlayerDieManager::Ports)
        .Field("RagdolChangers", &PlayerDieManager::RagdolChangers)
        .Field("OnPlayerDieEvent", &PlayerDieManager::OnPlayerDieEvent)
        .Property("deadEventTriggered", &PlayerDieManager::deadEventTriggered);
}

Ref<Game::Player> PlayerDieManager::player() const
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->Player : Ref<Game::Player>{};
}

void PlayerDieManager::OnPlayerDie()
{
    if (deadEventTriggered)
        return;
    deadEventTriggered = true;
    PlayerDiedEvent(Time::SinceSceneLoad());
    // TODO: the death routine: relations, the black screen, the place and price of return, the message.
}

Ref<Object> PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const
{
    for (const RagdolChanger& changer : RagdolChangers)
        if (changer.LastHitDamageType == lastDamageType)
            return changer.ChangedRagdoll;
    return {};
}

namespace {

Ref<Object> Nearest(Vector3 position, const std::vector<Ref<Object>>& points)
{
    Ref<Object> nearest;
    float best = infinity;
    for (const Ref<Object>& point : points) {
        if (!point)
            continue;
        if (const float distance = Distance(position, point->Position()); distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

} // namespace

Ref<Object> PlayerDieManager::NearestHospitalRessurectPoint(Vector3 nearestPosition) const
{
    return Nearest(nearestPosition, HospitalRessurectPoints);
}

Ref<Object> PlayerDieManager::NearestPoliceRessurectPoint(Vector3 nearestPosition) const
{
    return Nearest(nearestPosition, PoliceRessurectPoints);
}

} // namespace Game
