#pragma once

#include "core/instance.h"

namespace Game {

/// Turns experience into levels: the threshold grows by `PercenOfExpForNextLevel` a level, and each level gives an
/// upgrade point.
class LevelManager : public Component, public PlainInstance<LevelManager> {
public:
    static void Describe(TypeInfo<LevelManager>& type);

    /// The one way experience enters the game.
    void AddExperience(int exp, bool useVIPmult);
    void LevelUp();
    int CalculateExpForLvl(int lvl, int exp) const;

    int ExpForFirstLevel = 1000;
    float PercenOfExpForNextLevel = 0.1f;
    int ExpForNextLevel = 0;
    Event<> OnLevelUpAction;

private:
    void OnCreate() override;
};

/// Shows the level-up effect on the hero; the effect hides itself.
class OnLevelUpEffectEnabler : public Component {
public:
    static void Describe(TypeInfo<OnLevelUpEffectEnabler>& type);

    void Activate();

    Ref<Object> Effect;

private:
    void OnCreate() override;
};

} // namespace Game
