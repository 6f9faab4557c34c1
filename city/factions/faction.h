#pragma once

#include "core/game.h"

namespace Game {

/// The side an entity that can be hurt is on. Saved by number.
enum class Faction {
    NoneFaction = 0,
    Player = 1,
    Gangster = 2,
    Yakuza = 3,
    Police = 4,
    Military = 5,
    Transformer = 6,
    Civilian = 7,
    Civilian_Samson = 8,
    Civilian_Clerks = 9,
    Civilian_Fatso = 10,
    Civilian_Hot_Girl = 11,
    Boss = 12,
};

enum class Relations { Friendly = 0, Neutral = 1, Hostile = 2 };

/// The player's standing with one faction. 0 is neutral and below it is bad; it has no bounds.
struct PlayerRelations {
    static constexpr float HostileRelationsTreshold = -10;
    static constexpr float FriendlyRelationsTreshold = 10;
    /// Police points to a wanted star.
    static constexpr float OneStarWeight = 2;

    static void Describe(TypeInfo<PlayerRelations>& type);

    /// The level that a value stands for.
    static Relations LevelOf(float value);

    Relations CurrentRelations() const { return LevelOf(RelationValue); }
    /// Puts the value at the level's threshold, or at 0 for `Neutral`.
    void SetCurrentRelations(Relations relations);
    void ChangeRelationValue(float delta) { RelationValue += delta; }

    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0;
};

/// How two factions other than the player's stand, whichever way round they are named.
struct NpcRelations {
    static void Describe(TypeInfo<NpcRelations>& type);

    bool Pairs(Faction first, Faction second) const
    {
        return (FirstFaction == first && SecondFaction == second) || (FirstFaction == second && SecondFaction == first);
    }

    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;
};

} // namespace Game
