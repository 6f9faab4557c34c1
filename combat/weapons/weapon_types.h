// The enumerations that describe a weapon: what it is, which slot it takes, what it fires and who it is.
#pragma once

#include "platform/base/enum_names.h"

namespace Game {

enum class WeaponArchetype { Ranged, Grenade, Melee };

/// The slot family of a weapon.
enum class WeaponTypes { None = -1, Melee, Pistol, Rifle, Heavy, Shotgun, SMG };

enum class AmmoTypes {
    None = -1,
    mm9,
    Magnum357,
    NATO556mm,
    mm762,
    cal12,
    Rocket,
    HomingRocket,
    Grenade,
    Battery,
    HVBattery
};

/// Which `Attack` a pending request calls.
enum class AttackMethod { None = -1, Attack, AttackByDirection, AttackEntity };

namespace Shop {

/// The identity of a weapon or an attack, shared by the shop, the combos, the character and quests. Saved by name.
enum class WeaponNameList {
    SuperKick = -11,
    Ability = -10,
    Any = -2,
    None = -1,
    Fists,
    Baton,
    Bat,
    SmallKnife,
    Crowbar,
    GolfClub,
    Knife,
    Axe,
    Glock,
    Magnum,
    DesertEagle,
    Ak74,
    M4A1,
    PKM,
    Shotgun,
    ShortShotgun,
    SPAS,
    Uzi,
    Launcher,
    Blaster,
    Lasergun,
    Railgun,
    FLASH,
    RPG,
    Minigun,
    PlasmaBlades,
};

} // namespace Shop

enum class RangedWeaponType {
    None = -1,
    Pistol,
    Revolver,
    Shotgun,
    SemiRiffle,
    AssaultRifle,
    Launcher,
    Lasergun,
    RocketLauncher,
    Minigun,
    FireEyes,
};

/// The kind of muzzle flash.
enum class ShotSFXType { None = -1, Gun, Laser, AlternativeLaser };

enum class WeaponSlotTypes { None = -1, Melee, Additional, Main, Heavy, Universal };

} // namespace Game

template <>
inline constexpr int Platform::lowestEnumerator<Game::Shop::WeaponNameList> = -11;
