// The root of a mission boss: its health, its weapons and its brain, and the health it starts a fight with.
#pragma once

#include "character/health/hit_entity.h"
#include "quests/missions/mission_point.h"

namespace Game {

class BossShooting;
class StateController;

/// The health, regeneration and defence a boss starts a fight with.
class HitEntityConfig : public Asset {
public:
    static void Describe(TypeInfo<HitEntityConfig>& type);

    float m_BaseHp = 1000;
    float m_BaseHpRegen = 0; ///< per second
    Defence m_BaseDefence;
};

/// A boss's health. It remembers where its last attacker stood and when it was hit.
class BossHitEntity : public HitEntity {
public:
    static void Describe(TypeInfo<BossHitEntity>& type);

    /// Fills the health from `config` and revives, forgetting every death listener added before.
    void Setup(const HitEntityConfig& config);
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
               float defenceReduction) override;
    void CaseDieEvent() { m_DieEvent(); }
    float GetHpStatus() const;

    BoundEvent<> m_DieEvent;
    Vector3 m_ChaserPosition; ///< where the last hit with an owner came from
    float m_LastHitTime = -1; ///< game time of that hit

private:
    void OnStep() override;
    void OnDisable() override;
};

/// Ties a boss together. A boss copy stands inert until the mission sets it up.
class BossManager : public Component {
public:
    static void Describe(TypeInfo<BossManager>& type);

    virtual void Setup(const std::vector<MissionPoint>& wayPoints);
    /// Current health over the maximum.
    float GetHpStatus() const;

    Ref<BossShooting> m_Shooting;
    Ref<BossHitEntity> m_HitEntity;
    Ref<Game::StateController> m_StateController; ///< may be empty
    Ref<Game::HitEntityConfig> m_HitEntityConfig;
    std::vector<MissionPoint> m_WayPoints;
};

} // namespace Game
