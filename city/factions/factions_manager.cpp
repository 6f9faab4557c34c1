/*
 * Relations are answered from two tables in `RelationManager`: the player's standing as a number
 * per faction, and a fixed level per pair of other factions. `ChangePlayerRelations` writes a
 * standing and then raises the change event. For the wanted level, `PlayerAttackHuman` filters the
 * victims and passes them on to `CommitedACrime`, which lowers the police and their Friendly
 * partners, and `SlowUpdate` later raises them again. The table asset must be set before
 * `OnCreate` runs, which loads the saved standings and then resets the police side.
 */
#include "city/factions/factions_manager.h"

#include "character/health/hit_entity.h"
#include "core/channels/game_event.h"
#include "core/pools/pool_manager.h"
#include "core/profile/base_profile.h"

namespace Game {

REGISTER_CLASS(FactionsManager, Component);

void FactionsManager::Describe(TypeInfo<FactionsManager>& type)
{
    type.Field("m_RelationManager", &FactionsManager::m_RelationManager)
        .Field("m_RelationChangeEvent", &FactionsManager::m_RelationChangeEvent)
        .Method("CommitedACrime", &FactionsManager::CommitedACrime)
        .Method("ResetPoliceRelations", &FactionsManager::ResetPoliceRelations)
        .Method("SavePlayerRelations", &FactionsManager::SavePlayerRelations)
        .Method("PoliceValue",
                [](FactionsManager& manager) { return manager.GetPlayerRelationsValue(Faction::Police); })
        .Method("RelationValue",
                [](FactionsManager& manager, Faction faction) { return manager.GetPlayerRelationsValue(faction); })
        .Method("ChangeRelation", [](FactionsManager& manager, Faction faction,
                                     float value) { manager.ChangePlayerRelations(faction, value); })
        .Property("WantedStars", &FactionsManager::WantedStars);
}

void FactionsManager::OnCreate()
{
    ReplaceInstance();
    // With nothing saved, `LoadPlayerRelations` leaves the table in play as it is, so after a
    // progress reset the authored values have to be restored here first. The exchange also lowers
    // the flag, so this happens once per reset.
    if (std::exchange(relationsCleared, false))
        m_RelationManager->LoadDefaultPlayerRelationValues();
    LoadPlayerRelations();
    // The wanted level never survives a new entry into the city.
    ChangePlayerRelations(Faction::Police, Relations::Neutral);
    // The partners of the police are not all left out of the save, so a standing just loaded for
    // one of them is put back to 0 here.
    ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
}

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction)
{
    // This test has to come before the one for equal factions: two entities of `NoneFaction` are
    // Neutral to each other, not Friendly.
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction)
        return Relations::Neutral;
    if (entityFaction == targetFaction)
        return Relations::Friendly;
    // Both orders that name the player lead to the same standing, so player pairs never reach the
    // NPC table from here.
    if (entityFaction == Faction::Player)
        return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player)
        return GetPlayerRelations(entityFaction);
    return m_RelationManager->GetNpcRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetPlayerRelations(Faction faction)
{
    return m_RelationManager->GetPlayerRelations(faction).CurrentRelations();
}

Relations FactionsManager::GetNPCRelations(Faction firstFac, Faction secondFac)
{
    return m_RelationManager->GetNpcRelations(firstFac, secondFac);
}

float FactionsManager::GetPlayerRelationsValue(Faction faction)
{
    return m_RelationManager->GetPlayerRelations(faction).RelationValue;
}

float FactionsManager::GetPlayerRelationNormalized(Faction faction)
{
    const float value = GetPlayerRelationsValue(faction);
    // The hostile threshold is itself negative, which gives the result its sign: -5 becomes 5 /
    // -10 = -0.5, while 5 becomes 5 / 10 = 0.5.
    return value < 0 ? std::abs(value) / PlayerRelations::HostileRelationsTreshold
                     : value / PlayerRelations::FriendlyRelationsTreshold;
}

int FactionsManager::WantedStars()
{
    // The cast drops part stars: a value of -3 is 1.5 and shows 1, and -10 shows 5.
    return static_cast<int>(std::abs(GetPlayerRelationsValue(Faction::Police)) / PlayerRelations::OneStarWeight);
}

void FactionsManager::ChangePlayerRelations(Faction faction, float value)
{
    m_RelationManager->GetPlayerRelations(faction).ChangeRelationValue(value);
    RelationChanged();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations newRelations)
{
    m_RelationManager->GetPlayerRelations(faction).SetCurrentRelations(newRelations);
    RelationChanged();
}

namespace {

/// The partners of `root` that the table in play marks Friendly, in its order, the same one twice if listed twice.
std::vector<Faction> FriendlyPartners(RelationManager& relations, Faction root)
{
    std::vector<Faction> partners;
    for (int index = 0; index < relations.CountNPCRelations(); ++index) {
        const NpcRelations& entry = relations.GetNPCRelation(index);
        // An entry that pairs a faction with itself is skipped, so the root never becomes its own
        // partner and callers change it separately.
        if (entry.TheirRelations != Relations::Friendly || entry.FirstFaction == entry.SecondFaction)
            continue;
        // `NoneFaction` marks an entry that does not involve the root.
        Faction partner = Faction::NoneFaction;
        if (entry.FirstFaction == root)
            partner = entry.SecondFaction;
        else if (entry.SecondFaction == root)
            partner = entry.FirstFaction;
        if (partner != Faction::NoneFaction)
            partners.push_back(partner);
    }
    return partners;
}

} // namespace

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float amount)
{
    // The partners are collected before anything changes. Each change raises the event, and a
    // listener that asks for a missing pair adds to the NPC table, which must not happen while
    // that table is being walked.
    for (const Faction partner : FriendlyPartners(*m_RelationManager, rootFaction))
        ChangePlayerRelations(partner, amount);
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations)
{
    for (const Faction partner : FriendlyPartners(*m_RelationManager, rootFaction))
        ChangePlayerRelations(partner, newRelations);
}

void FactionsManager::SetDefultPlayerRelations(Faction faction)
{
    m_RelationManager->GetPlayerRelations(faction).RelationValue =
        m_RelationManager->GetDefaultPlayerRelations(faction).RelationValue;
    RelationChanged();
}

void FactionsManager::CommitedACrime()
{
    // The level is tested before the subtraction. From 0, ten crimes lead to -10 and further ones
    // lower nothing; from -9.5, after some recovery, one crime leads to -10.5. The partners are
    // lowered only together with the police, whatever their own level.
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) {
        ChangePlayerRelations(Faction::Police, -1.0f);
        ChangeFriendlyFactionsRelation(Faction::Police, -1.0f);
    }
    // The time is renewed even when the police are already Hostile, so each further crime puts off
    // the recovery.
    lastCrimeTime = Time::Now();
}

void FactionsManager::PlayerAttackHuman(Ref<HitEntity> victim)
{
    // A victim on the list has already been counted, so repeated hits on it are not new crimes.
    if (!victim || std::ranges::find(victimsList, victim) != victimsList.end())
        return;
    // The table itself, not `GetRelations`: an officer counts only when the police stand with themselves.
    if (m_RelationManager->GetNpcRelations(victim->Faction, Faction::Police) != Relations::Friendly)
        return;
    std::erase_if(victimsList, [](const Ref<HitEntity>& entry) { return !entry; });
    victimsList.push_back(victim);
    CommitedACrime();
    // The pool hands the same object out again later. Taking it off the list before its return
    // lets its next use count as a new victim.
    if (PoolManager::HasInstance())
        PoolManager::Instance()->AddBeforeReturnEvent(victim, this,
                                                      [this, victim] { std::erase(victimsList, victim); });
}

void FactionsManager::ResetPoliceRelations()
{
    ChangePlayerRelations(Faction::Police, Relations::Neutral);
    ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
}

void FactionsManager::SlowUpdate()
{
    // Recovery stops as soon as the police value reaches 0: from -3 it takes six updates. Partners
    // rise by the same step on the same condition, without a look at their own values.
    if (Time::Now() > lastCrimeTime + PolliceAttentionTime && GetPlayerRelationsValue(Faction::Police) < 0) {
        ChangePlayerRelations(Faction::Police, PoliceRelationWarmingValue);
        ChangeFriendlyFactionsRelation(Faction::Police, PoliceRelationWarmingValue);
    }
}

void FactionsManager::SavePlayerRelations()
{
    std::vector<int> factions;
    std::vector<float> values;
    // The two arrays are parallel: the same index holds a faction and its value, so they must be
    // stored and read together.
    m_RelationManager->SavePlayerRelations(factions, values);
    BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

void FactionsManager::LoadPlayerRelations()
{
    m_RelationManager->LoadPlayerRalationVariables(BaseProfile::ResolveArray<int>(PlayerRelationsFactionsArrayName),
                                                   BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName));
}

void FactionsManager::ClearPlayerRelations()
{
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
    // Only the stored arrays are emptied here. The flag is static, so the reset works without a
    // manager in the scene, and the next `OnCreate` acts on it.
    relationsCleared = true;
}

void FactionsManager::RelationChanged()
{
    if (m_RelationChangeEvent)
        m_RelationChangeEvent->Raise();
}

} // namespace Game
