#pragma once

#include "combat/weapons/ranged_weapon.h"

namespace Game {

/// Heat vision: beams from the eyes that burn at the cost of stamina.
class FireEyes : public RangedWeapon {
public:
    static void Describe(TypeInfo<FireEyes>& type);

    void Attack(Ref<HitEntity> owner) override;
    using RangedWeapon::Attack;
};

} // namespace Game
