#pragma once

#include "core/game.h"
#include "core/timing/slow_update_proc.h"

namespace Game {

/// A bar or number on screen that shows a `CharacterStat`.
class CharacterStatDisplay : public Component {
public:
    static void Describe(TypeInfo<CharacterStatDisplay>& type);

    /// Draws `current` against `max`.
    virtual void UpdateDisplayValue() {}
    /// The stat changed by `amount`: a blink.
    virtual void OnChanged(float /*amount*/) {}

    /// A maximum of 0 or less keeps the one shown; `current` is kept within 0 and a positive maximum.
    void Setup(float newMax, float newCurrent);
    void SetCurrent(float value);
    /// Taken only when positive.
    void SetMax(float value);
    void SlowUpdate() { UpdateDisplayValue(); }

    float current = 0;
    float max = 100;
    bool DoSlowUpdate = false; ///< redraw every `SlowUpdateRate` seconds
    float SlowUpdateRate = 0.5f;

protected:
    void OnCreate() override;

    /// The component on the display's own object, looked up once; without one the display logs `missing` and switches
    /// itself off.
    template <class T>
    T* FindOnce(Ref<T>& found, bool& searched, std::string_view missing)
    {
        if (!std::exchange(searched, true)) {
            found = GetComponent<T>();
            if (!found) {
                Log::Error("{}", missing);
                SetEnabled(false);
            }
        }
        return found.Get();
    }
};

/// A bounded value that may refill by itself: health, stamina, body armour, a vehicle's health, energy.
class CharacterStat {
public:
    static void Describe(TypeInfo<CharacterStat>& type);

    static constexpr float SlowUpdatePeriod = 1; ///< seconds between redraws while it regenerates

    /// Fills it.
    void Setup() { Setup(Max, Max); }
    /// A `max` of 0 or less keeps the maximum. `current` has no lower bound here.
    void Setup(float current, float max);
    /// Adds, within 0 and `Max`, and blinks the display.
    void Change(float amount);
    /// Adds like `Change`, without the blink.
    void SetAmount(float amount);
    void Set(float value);
    /// One physics step of regeneration; the holder calls it.
    void DoFixedUpdate();
    float RegenModifier();
    /// After `RegenPerSecond` changed.
    void UpdateRegenModifier();
    void SlowUpdate() const { Redraw(); }

    std::string Name;
    float Max = 100;
    float Current = 0;
    float RegenPerSecond = 0;
    Ref<CharacterStatDisplay> StatDisplay; ///< may be empty

private:
    void Redraw() const;

    float regenStore = 0; ///< per step; 0 until computed
    std::unique_ptr<SlowUpdateProc> slowUpdateProc;
};

} // namespace Game
