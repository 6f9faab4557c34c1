/*
 * The player's standings and the NPC pairs each exist as an authored list and a list in play, and
 * lookups, changes and saves work on the one in play. `OnLoad` makes sure the lists in play exist
 * and then fills them from the authored ones. A lookup scans for the first match and adds a
 * neutral entry when there is none, so even a question can make a table grow. Saving splits the
 * standings into two parallel arrays, and loading puts them back over fresh authored values.
 */
#include "city/factions/relation_manager.h"

namespace Game {

REGISTER_CLASS(PlayerRelationsList, Asset);
REGISTER_CLASS(NpcRelationsList, Asset);
REGISTER_CLASS(RelationManager, Asset);

void PlayerRelations::Describe(TypeInfo<PlayerRelations>& type)
{
    type.Field("NpcFaction", &PlayerRelations::NpcFaction).Field("RelationValue", &PlayerRelations::RelationValue);
}

Relations PlayerRelations::LevelOf(float value)
{
    // Both thresholds belong to the outer levels: -10 is Hostile, -9.5 and 9.5 are Neutral, 10 is
    // Friendly.
    if (value <= HostileRelationsTreshold)
        return Relations::Hostile;
    if (value >= FriendlyRelationsTreshold)
        return Relations::Friendly;
    return Relations::Neutral;
}

// Each value set here is read back by `LevelOf` as the same level. The former number is lost, so
// going to Hostile and back to Neutral ends at 0.
void PlayerRelations::SetCurrentRelations(Relations relations)
{
    switch (relations) {
    case Relations::Friendly:
        RelationValue = FriendlyRelationsTreshold;
        break;
    case Relations::Neutral:
        RelationValue = 0;
        break;
    case Relations::Hostile:
        RelationValue = HostileRelationsTreshold;
        break;
    }
}

void NpcRelations::Describe(TypeInfo<NpcRelations>& type)
{
    type.Field("FirstFaction", &NpcRelations::FirstFaction)
        .Field("SecondFaction", &NpcRelations::SecondFaction)
        .Field("TheirRelations", &NpcRelations::TheirRelations);
}

void RelationManager::Describe(TypeInfo<RelationManager>& type)
{
    type.Field("m_DefaultPlayerRaltions", &RelationManager::m_DefaultPlayerRaltions)
        .Field("m_PlayerRelationsListVariable", &RelationManager::m_PlayerRelationsListVariable)
        .Field("m_DefaultNPCRelations", &RelationManager::m_DefaultNPCRelations)
        .Field("m_NPCRelationsListVariable", &RelationManager::m_NPCRelationsListVariable);
}

void RelationManager::OnLoad()
{
    // The tables in play may be written in place of their own lists; without them the asset keeps its own.
    if (!m_PlayerRelationsListVariable)
        m_PlayerRelationsListVariable = Assets::Create<PlayerRelationsList>();
    if (!m_NPCRelationsListVariable)
        m_NPCRelationsListVariable = Assets::Create<NpcRelationsList>();
    // The two loads clear the lists in play first, so those lists have to exist by now.
    LoadDefaultPlayerRelationValues();
    LoadDefaultNPCRelationValues();
}

PlayerRelations& RelationManager::GetPlayerRelations(Faction faction)
{
    // The result refers to the entry in the list, so writing through it changes the standing. Do
    // not keep it across a call that reloads the table, since that clears the list.
    for (PlayerRelations& relations : m_PlayerRelationsListVariable->m_Details) {
        if (relations.NpcFaction == faction)
            return relations;
    }
    // A faction that was only asked about is now in the table and will be saved with 0 unless it
    // is an ignored one.
    m_PlayerRelationsListVariable->Add({.NpcFaction = faction, .RelationValue = 0});
    return m_PlayerRelationsListVariable->m_Details.back();
}

PlayerRelations RelationManager::GetDefaultPlayerRelations(Faction faction) const
{
    if (m_DefaultPlayerRaltions) {
        for (const PlayerRelations& relations : *m_DefaultPlayerRaltions) {
            if (relations.NpcFaction == faction)
                return relations;
        }
    }
    // Unlike the lookup in play, this one returns a copy and leaves the authored list unchanged.
    return {.NpcFaction = faction, .RelationValue = 0};
}

Relations RelationManager::GetNpcRelations(Faction firstFac, Faction secondFac)
{
    for (const NpcRelations& relations : *m_NPCRelationsListVariable) {
        if (relations.Pairs(firstFac, secondFac))
            return relations.TheirRelations;
    }
    // The new entry takes its level from the member default, `Neutral`. It also raises
    // `CountNPCRelations`, so avoid this lookup while walking the pairs by index.
    m_NPCRelationsListVariable->Add({.FirstFaction = firstFac, .SecondFaction = secondFac});
    return Relations::Neutral;
}

void RelationManager::SavePlayerRelations(std::vector<int>& factions, std::vector<float>& values) const
{
    for (const PlayerRelations& relations : *m_PlayerRelationsListVariable) {
        if (std::ranges::find(ignoredFactionsToSave, relations.NpcFaction) != ignoredFactionsToSave.end())
            continue;
        factions.push_back(static_cast<int>(relations.NpcFaction));
        values.push_back(relations.RelationValue);
    }
}

void RelationManager::LoadPlayerRalationVariables(const std::vector<int>& factions, const std::vector<float>& values)
{
    // Without saved factions the table keeps its present values; it does not fall back to the
    // authored ones.
    if (factions.empty())
        return;
    // Starting from the authored values keeps a standing from earlier play from surviving for a
    // faction the save does not mention.
    LoadDefaultPlayerRelationValues();
    // A value array shorter than its factions was never written; the factions without values are left out.
    const size_t count = std::min(factions.size(), values.size());
    // With three factions and the values 5 and -10, the first two are set and the third keeps its
    // authored value.
    for (size_t index = 0; index < count; ++index) {
        const auto faction = static_cast<Faction>(factions[index]);
        // The ignored factions are filtered on loading too, so a stored value for one of them
        // cannot replace the authored one.
        if (std::ranges::find(ignoredFactionsToSave, faction) == ignoredFactionsToSave.end())
            GetPlayerRelations(faction).RelationValue = values[index];
    }
}

void RelationManager::LoadDefaultPlayerRelationValues()
{
    // Clearing first prevents duplicates; a second entry for a faction would never be reached by
    // the lookup. With no authored list the table stays empty, and each faction starts at 0 when
    // first asked for.
    m_PlayerRelationsListVariable->Clear();
    if (m_DefaultPlayerRaltions) {
        for (const PlayerRelations& relations : *m_DefaultPlayerRaltions)
            m_PlayerRelationsListVariable->Add(relations);
    }
}

void RelationManager::LoadDefaultNPCRelationValues()
{
    // Pairs added during play by `GetNpcRelations` are dropped here as well, and with no authored
    // list every pair then reads as Neutral.
    m_NPCRelationsListVariable->Clear();
    if (m_DefaultNPCRelations) {
        for (const NpcRelations& relations : *m_DefaultNPCRelations)
            m_NPCRelationsListVariable->Add(relations);
    }
}

} // namespace Game
