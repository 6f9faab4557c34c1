#pragma once

#include "core/game.h"

namespace Game {

/// The melee move to play; the values are the animator's move numbers.
enum class MeleeAttackState {
    None = -2,
    Idle = -1,
    PunchLeft1 = 0,
    PunchLeft2 = 1,
    PunchLeft3 = 2,
    PunchRight1 = 3,
    PunchRight2 = 4,
    PunchRight3 = 5,
    PunchRight4 = 6,
    StabRight1 = 20,
    StabRight2 = 21,
    StabRight3 = 22,
    DoubleArmHit1 = 30,
    DoubleArmHit2 = 31,
    DoubleArmHit3 = 32,
    BattleAxeHit1 = 40,
    BattleAxeHit2 = 41,
    LowKickLeft1 = 100,
    LowKickRight1 = 101,
    HighKickLeft1 = 102,
    HighKickRight1 = 103,
    HighKickRight2 = 104,
    HighKick360Right1 = 105,
    GroundSmash = 125,
};

enum class RangedAttackState { None = -1, Idle, Shoot, Recharge, ShootInFriendly };

} // namespace Game

template <>
inline constexpr int Platform::lowestEnumerator<Game::MeleeAttackState> = -2;

namespace Game {

/// A firearm's kind, defined with the weapons; `None` is -1.
enum class RangedWeaponType;

/// A character's attack request of one step, filled by `Human::UpdateAttackState` and played by the animator.
struct AttackState {
    static void Describe(TypeInfo<AttackState>& type);

    Game::MeleeAttackState MeleeAttackState = Game::MeleeAttackState::None;
    Game::RangedAttackState RangedAttackState = Game::RangedAttackState::None;
    Game::RangedWeaponType RangedWeaponType = static_cast<Game::RangedWeaponType>(-1);
    int MeleeWeaponType = 0; ///< a `MeleeWeapon::MeleeWeaponType`; 0 is the bare hand
    bool Aim = false;
    bool CanAttack = false;
};

} // namespace Game
