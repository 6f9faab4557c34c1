#pragma once

#include "city/factions/relation_manager.h"
#include "core/instance.h"
#include "core/timing/slow_update_proc.h"

namespace Game {

class GameEvent;
class HitEntity;

/// Who is Friendly, Neutral or Hostile to whom, and the player's standing with every faction. The police value is the
/// wanted level: each crime lowers it by one, down to -10, and 20 s after the last crime it recovers by 0.5 a second.
class FactionsManager : public Component, public StrictInstance<FactionsManager> {
public:
    static constexpr std::string_view PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr std::string_view PlayerRelationsValuesArrayName = "PlayerRelationsValues";
    static constexpr float PolliceAttentionTime = 20;
    static constexpr float PoliceRelationWarmingValue = 0.5f;

    static void Describe(TypeInfo<FactionsManager>& type);

    /// How the first side stands towards the second.
    Relations GetRelations(Faction entityFaction, Faction targetFaction);
    Relations GetPlayerRelations(Faction faction);
    Relations GetNPCRelations(Faction firstFac, Faction secondFac);
    float GetPlayerRelationsValue(Faction faction);
    /// -1 at the hostile threshold, +1 at the friendly one; not clamped.
    float GetPlayerRelationNormalized(Faction faction);
    /// The police value in whole wanted stars, 0 to 5 in play.
    int WantedStars();

    void ChangePlayerRelations(Faction faction, float value);
    void ChangePlayerRelations(Faction faction, Relations newRelations);
    /// The same change for every faction that is Friendly with `rootFaction`, not for the root itself.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations);
    void SetDefultPlayerRelations(Faction faction);

    void CommitedACrime();
    /// The player hurt somebody: a crime, once for each victim until it goes back to its pool.
    void PlayerAttackHuman(Ref<HitEntity> victim);
    void ResetPoliceRelations();

    /// Only quest rewards save; crimes and cooling are never saved.
    void SavePlayerRelations();
    void LoadPlayerRelations();
    /// Part of the progress reset: the next entry into the city starts from the authored relations.
    static void ClearPlayerRelations();

    void RelationChanged();

    Ref<RelationManager> m_RelationManager;
    Ref<GameEvent> m_RelationChangeEvent; ///< may be unset

private:
    void OnCreate() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();

    std::vector<Ref<HitEntity>> victimsList;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 1};
    float lastCrimeTime = 0;

    static inline bool relationsCleared = false;
};

} // namespace Game
