#include "combat/weapons/fire_eyes.h"

#include "character/health/hit_entity.h"
#include "items/stats/stats_manager.h"

namespace Game {

REGISTER_CLASS(FireEyes, RangedWeapon);

namespace {
/// Points on the cost stat at which a beam costs what `timeCoeff` says; each point takes a sixth off the double.
constexpr float costPointsPerStep = 3;
constexpr float costAtNoPoints = 2;
} // namespace

void FireEyes::Describe(TypeInfo<FireEyes>& type)
{
    type.Field("SecondMuzzle", &FireEyes::SecondMuzzle)
        .Field("UseStatMult", &FireEyes::UseStatMult)
        .Field("DamageFloats", &FireEyes::DamageFloats)
        .Field("HeadBoneName", &FireEyes::HeadBoneName);
}

void FireEyes::Init()
{
    RangedWeapon::Init();
    // The weapon slot hangs it in the hand; the beams come from the eyes.
    if (!WeaponOwner() || HeadBoneName.empty())
        return;
    if (const Ref<Object> head = WeaponOwner()->GetObject().FindDescendant(HeadBoneName)) {
        GetObject().SetParent(head, Keep::LocalPose);
        GetObject().SetLocalPose({}, noRotation);
    }
}

void FireEyes::Attack(Ref<HitEntity> owner)
{
    if (UseStatMult) {
        const int level = std::clamp(StatsManager::GetStat(StatsList::FireEyesDamage), 0, DamageLevels - 1);
        Damage = DamageFloats[level];
        // Paid for by the frame: a paused frame would make the beam free, so it is never fired then.
        const float costPoints = static_cast<float>(StatsManager::GetStat(StatsList::FireEyesEnergyCost));
        EnergyCost = timeCoeff * Time::Delta() * (costAtNoPoints - costPoints / costPointsPerStep);
    }
    RangedWeapon::Attack(owner);
}

} // namespace Game
