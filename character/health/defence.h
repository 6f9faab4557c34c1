#pragma once

#include "character/health/damage_type.h"
#include "core/game.h"

namespace Game {

/// How much of each kind of damage an entity shrugs off: 0 lets it all through, 1 stops it.
class Defence {
public:
    struct DefencePrimitive {
        static void Describe(TypeInfo<DefencePrimitive>& type);

        Game::DamageType DamageType = Game::DamageType::Instant;
        float DefenceMultiplier = 0;
    };

    static void Describe(TypeInfo<Defence>& type);

    void Init(int capacity) { defencePrimitives.reserve(capacity); }
    /// The last entry of that type; 0 without one.
    float GetValue(DamageType type) const;
    /// Clamped to the limits; writes the first entry of that type, or adds one.
    void SetValue(DamageType type, float defValue);
    /// Takes the other's limits, then its entries.
    void Set(const Defence& additionalDefence);
    /// Adds the other's limits and entries.
    void Add(const Defence& additionalDefence);
    /// Adds the other's limits, and takes away its entries.
    void Sub(const Defence& additionalDefence);

    friend Defence operator+(const Defence& a, const Defence& b);
    friend Defence operator-(const Defence& a, const Defence& b);
    friend Defence operator*(const Defence& a, float factor);

    std::vector<DefencePrimitive> defencePrimitives;
    float MinLimit = 0;
    float MaxLimit = 1;
};

} // namespace Game
