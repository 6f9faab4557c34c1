#pragma once

#include "core/game.h"

namespace Platform {
class Collider;
class RigidBody;
} // namespace Platform

namespace Game {

class AnimationController;

/// Keeps a fast airborne character from passing through walls between two physics steps.
class DontGoThroughThings : public Component {
public:
    static constexpr float minDeltaTime = 0.3f; ///< a longer gap between steps starts afresh

    static void Describe(TypeInfo<DontGoThroughThings>& type);

    /// Callers that teleport the character write the destination here first.
    void SetPrevPostion(Vector3 position) { previousPosition = position + offset; }
    void SetPrevPostion();
    Vector3 PreviousPosition() const { return previousPosition; }

    bool sendTriggerMessage = false;
    LayerMask layerMask = LayerMask::All();
    float skinWidth = 0.1f;

private:
    void OnStart() override;
    void OnStep() override;

    float minimumExtent = 0;
    float partialExtent = 0;
    float previousTime = 0;
    Vector3 previousPosition;
    Ref<RigidBody> myRigidbody;
    Ref<Collider> myCollider;
    Ref<AnimationController> controller;
    Vector3 offset{0, 1, 0};
};

} // namespace Game
