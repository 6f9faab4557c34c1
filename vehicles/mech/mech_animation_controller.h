// Turns a mech's inputs into its animator's parameters: walking and turning, the 90-degree and about-turns, the
// shooting stance, rising and kneeling.
#pragma once

#include "core/game.h"

namespace Platform {
class Animator;
}

namespace Game::Mech {

class DrivableMech;

/// What the controller hands the animation each step.
struct MechInputs {
    Vector3 camMove;
    Vector2 move; ///< x turns, y walks
    Vector3 lookPos;
    bool right90 = false;
    bool left90 = false;
    bool rotate180 = false;
    bool fire = false;
};

class MechAnimationController : public Component {
public:
    static constexpr float turnBackInputValue = -0.9f;
    static constexpr float DisableAnimatorDelay = 2.8f; ///< seconds after kneeling that the pose freezes
    static constexpr float ShootStillInput = 0.1f;

    static void Describe(TypeInfo<MechAnimationController>& type);

    void Move(const MechInputs& inputs);
    /// Upright, facing the world's forward axis, and rising.
    void StandUp();
    /// Kneels, and freezes the pose once down.
    void Down();
    void ResetMechPosition();
    void DisableAnimator();

    bool isSpider = false;

private:
    void OnCreate() override;

    Ref<Animator> animator;
    Ref<DrivableMech> drivableMech;
    bool makeShoot = false;
    bool buttonsAvailableForUse = true;
    int forwardHash = 0, turnHash = 0, upHash = 0, downHash = 0, right90Hash = 0, left90Hash = 0, turn180Hash = 0,
        makeShootHash = 0;
    RoutineHandle disableTimer;
};

} // namespace Game::Mech
