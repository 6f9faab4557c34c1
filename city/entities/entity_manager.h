#pragma once

#include "core/game.h"

namespace Game {

class BaseStatusNPC;
class HitEntity;
class RagdollStatus;

/// The registry of everything that can be hurt: the living, the players, the killed and the ragdolls in play. On it
/// rest alarms, the player's kill experience and the sweeps around a point. It lives as long as the process.
class EntityManager : public Tracked {
public:
    using PlayerKill = Event<Ref<HitEntity>>;

    static constexpr float CallOverallReloadTime = 2; ///< seconds between two alarms of one disturber

    static EntityManager& Instance();

    void Register(Ref<HitEntity> enemy);
    void RegisterPlayer(Ref<HitEntity> player);
    void RegisterLivingRagdoll(Ref<RagdollStatus> ragdoll);
    void UnregisterRagdoll(Ref<RagdollStatus> ragdoll);

    /// Called once by every death: the kill experience, `PlayerKillEvent`, and the entity counts as killed.
    void OnDeath(Ref<HitEntity> enemy);
    bool EntityWasKilled(const Ref<HitEntity>& entity) const;

    /// The first registered player that is a `Human` and not `Remote`; empty when there is none.
    Ref<HitEntity> Player() const;
    /// The nearest living entity strictly inside the radius whose object's tag is not `ignoreTag`.
    Ref<HitEntity> Find(Vector3 pos, float radius, std::string_view ignoreTag) const;
    std::vector<Ref<BaseStatusNPC>> FindAllClosestNPCs(Vector3 aroundPosition, float radius,
                                                       bool onPlayerSignlineOnly) const;

    /// Alarms the NPCs around the point that can see the player: cowards and police always, others when Friendly
    /// with the victim. One disturber raises at most one alarm every 2 s.
    void OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vector3 position, float range);
    void SingleAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim);

    /// Pools the NPCs and vehicles around the point, then the ragdolls.
    void ReturnToPoolAllEnemiesAroundPoint(Vector3 point, float radius);
    /// Ends every ragdoll around the point as dead 0.2 s later. The player's own ragdoll is left alone, and nobody
    /// ended this way counts as the player's crime.
    void ReturnAllLivingRagdollsAroundPoint(Vector3 point, float radius);

    PlayerKill PlayerKillEvent;

private:
    EntityManager() = default;

    static Routine DeInitRagdoll(Ref<RagdollStatus> ragdoll);

    std::vector<Ref<HitEntity>> enemies; ///< registered living entities of every kind, in the order they came
    std::vector<Ref<HitEntity>> players;
    std::vector<Ref<HitEntity>> killedEntities;
    std::vector<Ref<RagdollStatus>> livingRagdolls;
    std::unordered_map<const Tracked*, float> overallCallers; ///< game time of each disturber's last alarm
};

} // namespace Game
