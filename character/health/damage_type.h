#pragma once

namespace Game {

/// The kinds of damage. Each entity's `Defence` lowers them apart.
enum class DamageType {
    Instant,  ///< kills through `Die`, and flying too high
    MeleeHit, ///< a health kit saves the player from it
    Bullet,   ///< a health kit saves the player from it
    Explosion,
    Water, ///< drowning; body armour does not take it
    Collision,
    Energy,
};

enum class HitEffectType { Blood, Sparks };

} // namespace Game
