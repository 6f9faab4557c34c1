#include "character/kick/super_kick.h"

namespace Game {

REGISTER_CLASS(SuperKick, Component);

void SuperKick::Describe(TypeInfo<SuperKick>& type)
{
    type.Field("SuperKickButton", &SuperKick::SuperKickButton)
        .Field("TimeOffsetForAnimation", &SuperKick::TimeOffsetForAnimation)
        .Field("kickDamage", &SuperKick::kickDamage)
        .Field("HorizontalPushForce", &SuperKick::HorizontalPushForce)
        .Field("VerticalPushForce", &SuperKick::VerticalPushForce)
        .Field("IgnoreMass", &SuperKick::IgnoreMass)
        .Field("staminaForKick", &SuperKick::staminaForKick);
}

// TODO: the kick itself.
void SuperKick::Reset()
{
    isInKickState = false;
}

} // namespace Game
