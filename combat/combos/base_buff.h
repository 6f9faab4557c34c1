#pragma once

#include "core/game.h"

namespace Game {

class BaseFX;

/// Something that changes the player or a weapon for a while: it stacks up to `MaxStacks`, shows an optional visual
/// effect while it runs, and undoes all of its stacks at once when it stops.
class BaseBuff : public Component {
public:
    static void Describe(TypeInfo<BaseBuff>& type);

    /// Adds a stack while there is room, and (re)sets the stop time.
    virtual void StartEffect();
    /// Undoes every stack, whether it was running or not.
    virtual void StopEffect();
    bool IsActive() const { return effectIsActive; }
    int CurrStacks() const { return currStacks; }

    bool DebugLog = false;
    int MaxStacks = 1;
    float EffectDuration = 5;       ///< seconds; 0 runs until stopped
    bool StackableDuration = false; ///< a restart extends the running time instead of restarting it
    Ref<BaseFX> VFX;

protected:
    void OnCreate() override;
    void OnStep() override;
    /// Applies the buff for the current `currStacks`.
    virtual void AddStackEffect() {}
    /// Undoes what `AddStackEffect` did.
    virtual void ClearStacksEffects() {}

    bool effectIsActive = false;
    float timeToStop = 0; ///< game seconds; 0 when not running
    int currStacks = 0;
};

} // namespace Game
