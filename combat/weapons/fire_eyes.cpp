#include "combat/weapons/fire_eyes.h"

namespace Game {

REGISTER_CLASS(FireEyes, RangedWeapon);

void FireEyes::Describe(TypeInfo<FireEyes>& /*type*/) {}

void FireEyes::Attack(Ref<HitEntity> owner)
{
    // TODO: two beams from the eyes, paid for in stamina.
    RangedWeapon::Attack(owner);
}

} // namespace Game
