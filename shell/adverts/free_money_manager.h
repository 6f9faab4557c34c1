#pragma once

#include "core/instance.h"
#include "core/timing/slow_update_proc.h"

namespace Platform {
class Button;
}

namespace Game {

/// A HUD button that trades a rewarded advert for free money or gems. It shows while an offer can be made.
class FreeMoneyManager : public Component {
public:
    static constexpr float UpdatePeriod = 1; ///< seconds of game time

    static void Describe(TypeInfo<FreeMoneyManager>& type);

    /// The help manager's cooldown, or 0 without one.
    float UpdateTime() const;

    virtual void ButtonClick();

    bool ByGems = false;
    Ref<Object> MoneyButton;

protected:
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    virtual void SlowUpdate();

    static bool OfferReady();

private:
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, UpdatePeriod};
};

/// The same, but it can stay in view and grey out instead of hiding.
class FreeMoneyManagerImproved : public FreeMoneyManager {
public:
    static void Describe(TypeInfo<FreeMoneyManagerImproved>& type);

    void ButtonClick() override;

    bool HideOnDeactivate = false;

private:
    void OnCreate() override;
    void SlowUpdate() override;

    void ShowReady(bool ready);

    Ref<Button> button;
};

} // namespace Game
