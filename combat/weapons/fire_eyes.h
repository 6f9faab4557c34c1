#pragma once

#include "combat/weapons/ranged_weapon.h"

namespace Game {

/// Heat vision: beams from both eyes that burn what the crosshair covers, paid for in stamina. Its damage and cost
/// follow two upgradeable stats of the player.
class FireEyes : public RangedWeapon {
public:
    static constexpr float timeCoeff = 120; ///< scale of the stamina a beam costs for each second of frame time
    static constexpr int DamageLevels = 6;  ///< upgrade levels of its damage stat, 0 to 5

    static void Describe(TypeInfo<FireEyes>& type);

    /// Also moves onto the head of its holder, where its two muzzles are the eyes.
    void Init() override;
    void Attack(Ref<HitEntity> owner) override;
    using RangedWeapon::Attack;

    Ref<Object> SecondMuzzle;          ///< the second eye
    std::string HeadBoneName = "head"; ///< the bone of the holder it rides on; stays where it is without one
    bool UseStatMult = false;          ///< damage and cost follow the player's stats
    std::array<float, DamageLevels> DamageFloats{2, 4, 10, 25, 50, 100};
};

} // namespace Game
