#pragma once

#include "city/factions/faction.h"
#include "core/toolkit/base_list_scriptable.h"

namespace Game {

class PlayerRelationsList : public BaseListScriptable<PlayerRelations> {};
class NpcRelationsList : public BaseListScriptable<NpcRelations> {};

/// The authored relations and the ones in play. The ones in play start from the authored ones whenever the asset is
/// loaded, and whenever a new game begins.
class RelationManager : public Asset {
public:
    static void Describe(TypeInfo<RelationManager>& type);

    /// The entry in play; one at 0 is added for a faction that has none.
    PlayerRelations& GetPlayerRelations(Faction faction);
    /// The authored entry, or one at 0 that is not kept.
    PlayerRelations GetDefaultPlayerRelations(Faction faction) const;
    /// Either way round; a pair that is missing is added as `Neutral`.
    Relations GetNpcRelations(Faction firstFac, Faction secondFac);

    PlayerRelations& GetPlayerRelation(int index) { return (*m_PlayerRelationsListVariable)[index]; }
    int CountPlayerRelations() const { return m_PlayerRelationsListVariable->Count(); }
    NpcRelations& GetNPCRelation(int index) { return (*m_NPCRelationsListVariable)[index]; }
    int CountNPCRelations() const { return m_NPCRelationsListVariable->Count(); }
    const std::vector<Faction>& IgnoredFactionToSave() const { return ignoredFactionsToSave; }

    /// Appends what is saved of the relations in play: every faction but the ignored ones.
    void SavePlayerRelations(std::vector<int>& factions, std::vector<float>& values) const;
    /// Starts again from the authored relations and puts the saved values over them. Nothing changes without any.
    void LoadPlayerRalationVariables(const std::vector<int>& factions, const std::vector<float>& values);
    void LoadDefaultPlayerRelationValues();
    void LoadDefaultNPCRelationValues();

    Ref<PlayerRelationsList> m_DefaultPlayerRaltions;
    Ref<PlayerRelationsList> m_PlayerRelationsListVariable;
    Ref<NpcRelationsList> m_DefaultNPCRelations;
    Ref<NpcRelationsList> m_NPCRelationsListVariable;

private:
    void OnLoad() override;

    std::vector<Faction> ignoredFactionsToSave{Faction::Police, Faction::Civilian};
};

} // namespace Game
