/*
 * Runs a timed effect whose stack hooks are left to subclasses. A start adds a stack and moves the
 * stop time, and each step compares the clock with that time. A stop clears stacks, timer and
 * visual effect together.
 */
#include "combat/combos/base_buff.h"

#include "combat/effects/base_fx.h"

namespace Game {

REGISTER_CLASS(BaseBuff, Component);

void BaseBuff::Describe(TypeInfo<BaseBuff>& type)
{
    type.Field("DebugLog", &BaseBuff::DebugLog)
        .Field("MaxStacks", &BaseBuff::MaxStacks)
        .Field("EffectDuration", &BaseBuff::EffectDuration)
        .Field("StackableDuration", &BaseBuff::StackableDuration)
        .Field("VFX", &BaseBuff::VFX)
        .Method("StartEffect", [](BaseBuff& buff) { buff.StartEffect(); })
        .Method("StopEffect", [](BaseBuff& buff) { buff.StopEffect(); })
        .Property("IsActive", &BaseBuff::effectIsActive)
        .Property("CurrStacks", &BaseBuff::currStacks)
        .Property("timeToStop", &BaseBuff::timeToStop);
}

void BaseBuff::OnCreate()
{
    if (VFX) {
        VFX->EffectDuration = EffectDuration;
        VFX->StackableDuration = StackableDuration;
    }
}

void BaseBuff::OnStep()
{
    if (effectIsActive && EffectDuration != 0 && timeToStop != 0 && Time::Now() >= timeToStop)
        StopEffect();
}

void BaseBuff::StartEffect()
{
    // A full buff gains no stack here, yet its stop time is still renewed below.
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    effectIsActive = true;
    const float now = Time::Now();
    if (timeToStop == 0)
        timeToStop = now;
    // With a duration of 5, a start at 10 s ends at 15; a restart at 12 moves that to 17, or to 20
    // when durations stack.
    timeToStop = (StackableDuration ? timeToStop : now) + EffectDuration;
    if (VFX)
        VFX->StartEffect();
}

void BaseBuff::StopEffect()
{
    currStacks = 0;
    ClearStacksEffects();
    effectIsActive = false;
    timeToStop = 0;
    if (VFX)
        VFX->StopEffect();
}

} // namespace Game
