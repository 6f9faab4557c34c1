// The countdown of a timed quest, shown on the HUD as minutes and seconds.
#pragma once

#include "core/instance.h"

namespace Platform {
class Text;
}

namespace Game {

class Qwest;

/// Runs in physics steps, so it stands still while the game is paused. At 0 the quest fails; under 5 s an advert
/// that adds time is offered.
class QwestTimerManager : public Component, public PlainInstance<QwestTimerManager> {
public:
    static constexpr float HelpOfferTime = 5; ///< seconds left when the time help is offered

    static void Describe(TypeInfo<QwestTimerManager>& type);
    /// Throws while there is none.
    static Ref<QwestTimerManager> Instance();

    void StartCountdown(float timerValue, Qwest& qwest);
    void EndCountdown();
    void AddAdditionalTime(float value);
    /// Adds that share of the starting time; for the time help.
    void AddAdditionalTimeOfProcentMaxTime(float procent);
    void QwestCanceled(const Qwest& qwest);

    bool IsCountingFor(const Qwest& qwest) const;
    bool Counting() const { return countdown; }
    float CurrentTimerValue() const { return currentTimerValue; }

    Ref<Text> TimerText;

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnStep() override;
    void RefreshText();

    bool countdown = false;
    float currentTimerValue = 0;
    float maxTimerValue = 0;
    Ref<Qwest> currentQwest;
    float displayedMin = -1;
    float displayedSec = -1;
};

} // namespace Game
