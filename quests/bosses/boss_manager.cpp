/*
 * Sets a boss up for a fight and keeps its health and the trace of its last attacker. The
 * manager's Setup stores the way points, fills the health from the config and then starts the
 * brain, if there is one. Death travels from the health's own event through CaseDieEvent to the
 * bound m_DieEvent.
 */
#include "quests/bosses/boss_manager.h"

#include "quests/bosses/boss_body.h"
#include "quests/bosses/state_controller.h"

namespace Game {

REGISTER_CLASS(HitEntityConfig, Asset);
REGISTER_CLASS(BossHitEntity, HitEntity);
REGISTER_CLASS(BossManager, Component);

void MissionPoint::Describe(TypeInfo<MissionPoint>& type)
{
    type.Field("position", &MissionPoint::position).Field("rotation", &MissionPoint::rotation);
}

void HitEntityConfig::Describe(TypeInfo<HitEntityConfig>& type)
{
    type.Field("m_BaseHp", &HitEntityConfig::m_BaseHp)
        .Field("m_BaseHpRegen", &HitEntityConfig::m_BaseHpRegen)
        .Field("m_BaseDefence", &HitEntityConfig::m_BaseDefence);
}

void BossHitEntity::Describe(TypeInfo<BossHitEntity>& type)
{
    type.Field("m_DieEvent", &BossHitEntity::m_DieEvent)
        .Method("CaseDieEvent", &BossHitEntity::CaseDieEvent)
        .Property("HpStatus", &BossHitEntity::GetHpStatus)
        .Property("LastHitTime", &BossHitEntity::m_LastHitTime);
}

// The maximum, regeneration and defence go in before Initialization fills the health from them.
// The listener is added last because Initialization drops earlier ones; others who listen for this
// death must also subscribe after Setup.
void BossHitEntity::Setup(const HitEntityConfig& config)
{
    Health.Max = config.m_BaseHp;
    Health.RegenPerSecond = config.m_BaseHpRegen;
    Health.UpdateRegenModifier();
    Defence = config.m_BaseDefence;
    Initialization(true, false);
    DiedEvent.Add(this, &BossHitEntity::CaseDieEvent);
}

void BossHitEntity::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
                          float defenceReduction)
{
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // Hits without an owner still hurt, but leave the remembered place and time alone.
    if (!owner)
        return;
    m_ChaserPosition = owner->Position();
    m_LastHitTime = Time::Now();
}

// 250 of 1000 gives 0.25; a maximum of zero gives 0 instead of a division by zero.
float BossHitEntity::GetHpStatus() const
{
    return Health.Max > 0 ? Health.Current / Health.Max : 0;
}

void BossHitEntity::OnStep()
{
    if (!Dead)
        Health.DoFixedUpdate();
}

// Only Setup adds this listener back.
void BossHitEntity::OnDisable()
{
    DiedEvent.Remove(this, &BossHitEntity::CaseDieEvent);
}

void BossManager::Describe(TypeInfo<BossManager>& type)
{
    type.Field("m_Shooting", &BossManager::m_Shooting)
        .Field("m_HitEntity", &BossManager::m_HitEntity)
        .Field("m_StateController", &BossManager::m_StateController)
        .Field("m_HitEntityConfig", &BossManager::m_HitEntityConfig)
        .Field("m_WayPoints", &BossManager::m_WayPoints)
        .Property("HpStatus", &BossManager::GetHpStatus);
}

void BossManager::Setup(const std::vector<MissionPoint>& wayPoints)
{
    m_WayPoints = wayPoints;
    // With a config set, the health link is required.
    if (m_HitEntityConfig)
        m_HitEntity->Setup(*m_HitEntityConfig);
    if (m_StateController)
        m_StateController->SetupAI(true, m_WayPoints);
}

float BossManager::GetHpStatus() const
{
    return m_HitEntity ? m_HitEntity->GetHpStatus() : 0;
}

} // namespace Game
