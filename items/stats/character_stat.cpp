/*
 * Keeps a character's numeric stat and mirrors it to an optional display. `CharacterStat` owns the
 * value, changes it within its limits and regenerates it by fixed steps; `CharacterStatDisplay`
 * holds its own copy of current and maximum for drawing. Direct changes redraw at once, while
 * regeneration redraws through a slower periodic update.
 */
#include "items/stats/character_stat.h"

namespace Game {

REGISTER_CLASS(CharacterStatDisplay, Component);

void CharacterStatDisplay::Describe(TypeInfo<CharacterStatDisplay>& type)
{
    type.Property("current", &CharacterStatDisplay::current)
        .Property("max", &CharacterStatDisplay::max)
        .Field("DoSlowUpdate", &CharacterStatDisplay::DoSlowUpdate)
        .Field("SlowUpdateRate", &CharacterStatDisplay::SlowUpdateRate)
        .Method("SlowUpdate", &CharacterStatDisplay::SlowUpdate);
}

void CharacterStatDisplay::OnCreate()
{
    if (DoSlowUpdate && SlowUpdateRate > 0)
        CallRepeating(SlowUpdateRate, SlowUpdateRate, [this] { SlowUpdate(); });
}

void CharacterStatDisplay::Setup(float newMax, float newCurrent)
{
    // The maximum goes first because `SetCurrent` clamps to it. Going from 100 to 200 with a
    // current of 150, the other order would cut 150 to 100.
    SetMax(newMax);
    SetCurrent(newCurrent);
}

void CharacterStatDisplay::SetCurrent(float value)
{
    current = max > 0 ? Clamp(value, 0.0f, max) : value;
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetMax(float value)
{
    // Zero or less is ignored and the old maximum stays. Nothing is redrawn here.
    if (value > 0)
        max = value;
}

void CharacterStat::Describe(TypeInfo<CharacterStat>& type)
{
    type.Field("Name", &CharacterStat::Name)
        .Field("Max", &CharacterStat::Max)
        .Field("Current", &CharacterStat::Current)
        .Field("RegenPerSecond", &CharacterStat::RegenPerSecond)
        .Field("StatDisplay", &CharacterStat::StatDisplay);
}

// Takes current before maximum, the reverse of the display's `Setup`. The display's maximum is set
// before `Redraw`, which clamps to it.
void CharacterStat::Setup(float current, float max)
{
    if (max > 0)
        Max = max;
    Current = std::min(current, Max);
    if (StatDisplay && Max > 0)
        StatDisplay->max = Max;
    Redraw();
}

void CharacterStat::Change(float amount)
{
    SetAmount(amount);
    // The display is told the amount asked for, not the part applied: at 90 of 100, a change of 20
    // gives 100 but reports 20.
    if (StatDisplay)
        StatDisplay->OnChanged(amount);
}

void CharacterStat::SetAmount(float amount)
{
    Current = Clamp(Current + amount, 0.0f, Max);
    Redraw();
}

void CharacterStat::Set(float value)
{
    Current = Clamp(value, 0.0f, Max);
    Redraw();
}

float CharacterStat::RegenModifier()
{
    // Zero doubles as "not computed yet". After the first nonzero result, a new `RegenPerSecond`
    // takes effect only through `UpdateRegenModifier`.
    if (regenStore == 0)
        UpdateRegenModifier();
    return regenStore;
}

void CharacterStat::UpdateRegenModifier()
{
    // For example, 5 per second with a step of 0.02 s adds 0.1 each step.
    regenStore = RegenPerSecond * Time::step;
}

void CharacterStat::DoFixedUpdate()
{
    if (RegenModifier() == 0)
        return;
    // Created on the first regenerating step. The callback captures `this`, so the stat must not
    // move in memory afterwards.
    if (!slowUpdateProc)
        slowUpdateProc = std::make_unique<SlowUpdateProc>([this] { SlowUpdate(); }, SlowUpdatePeriod);
    if (Current >= Max) {
        Current = Max;
        return;
    }
    // May pass the maximum by less than a step; the next step settles it.
    Current += regenStore;
    slowUpdateProc->ProceedOnFixedUpdate();
}

void CharacterStat::Redraw() const
{
    if (!StatDisplay)
        return;
    // Clamped to the display's own maximum, which also hides a regeneration overshoot: 100.05 of
    // 100 is drawn as 100.
    StatDisplay->current = StatDisplay->max > 0 ? Clamp(Current, 0.0f, StatDisplay->max) : Current;
    StatDisplay->UpdateDisplayValue();
}

} // namespace Game
