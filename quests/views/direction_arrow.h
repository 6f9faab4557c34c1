// The 3D arrow that floats beside the hero, or over his car, and points at the followed quest's target.
#pragma once

#include "core/instance.h"

namespace Game {

/// Swings gently along its own axis. It switches itself off without a target; the quest manager switches it on again
/// whenever the followed quest has one.
class DirectionArrow : public Component, public PlainInstance<DirectionArrow> {
public:
    static constexpr float AmpValue = 0.3f; ///< of the swing, in units

    static void Describe(TypeInfo<DirectionArrow>& type);

    void RefreshShift(Vector3 offset) { currShift = Shift + offset; }

    Vector3 Shift{0, 2.4f, 0}; ///< from the player
    float AnimSpeed = 0.4f;    ///< radians of the swing a physics step

private:
    static constexpr float hipsFollowRate = 5; ///< of the distance closed a second, after a fall

    void OnCreate() override { ReplaceInstance(); }
    void OnStart() override;
    void OnStep() override;

    float animValue = 0;
    Vector3 currShift;
};

/// The switch of the screen-edge quest arrow in the settings.
class QwestArrowToggle : public Component {
public:
    static void Describe(TypeInfo<QwestArrowToggle>& type);

    void Toggle(bool isChecked);

private:
    void OnEnable() override;
};

} // namespace Game
