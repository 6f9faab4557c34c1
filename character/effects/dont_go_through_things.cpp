/*
 * Catches bodies that move so far in one physics step that they would skip over a collider.
 * OnStart measures the collider and stores a first position; each OnStep then casts a ray from the
 * stored position to the current one and stores the new one. A solid hit moves the body back and
 * caps its speed, while a trigger hit is reported to the trigger's listeners. Code that teleports
 * the body must call SetPrevPostion, or the jump is swept like a movement.
 */
#include "character/effects/dont_go_through_things.h"

#include "character/animation/animation_controller.h"
#include "platform/physics/queries.h"

namespace Game {
namespace {

/// The most speed a body keeps after it was stopped at a wall.
constexpr float MaxSpeedAfterStop = 5;

} // namespace

REGISTER_CLASS(DontGoThroughThings, Component);

void DontGoThroughThings::Describe(TypeInfo<DontGoThroughThings>& type)
{
    type.Field("sendTriggerMessage", &DontGoThroughThings::sendTriggerMessage)
        .Field("layerMask", &DontGoThroughThings::layerMask)
        .Field("skinWidth", &DontGoThroughThings::skinWidth)
        .Method("SetPrevPostion", [](DontGoThroughThings& guard) { guard.SetPrevPostion(); })
        .Property("PreviousPosition", &DontGoThroughThings::PreviousPosition);
}

void DontGoThroughThings::SetPrevPostion()
{
    SetPrevPostion(myRigidbody ? myRigidbody->Position() : Position());
}

void DontGoThroughThings::OnStart()
{
    myRigidbody = GetComponent<RigidBody>();
    myCollider = GetComponent<Collider>();
    previousPosition = (myRigidbody ? myRigidbody->Position() : Position()) + offset;
    if (myCollider) {
        const Vector3 extents = myCollider->WorldBounds().Extents();
        // The smallest half-size is taken, so the measure fits the body's thinnest side.
        minimumExtent = std::min({extents.x, extents.y, extents.z});
    }
    // With a half-size of 0.3 and a skin width of 0.1 this gives 0.27.
    partialExtent = minimumExtent * (1 - skinWidth);
    controller = GetComponent<AnimationController>();
    previousTime = Time::SinceSceneLoad();
}

void DontGoThroughThings::OnStep()
{
    if (!myRigidbody)
        return;
    const float now = Time::SinceSceneLoad();
    const bool grounded = controller && controller->AnimOnGround;
    // On the ground, or after a gap of 0.3 seconds or more, no ray is cast, but the position is
    // still stored below.
    if (!grounded && now - previousTime < minDeltaTime) {
        const Vector3 movement = myRigidbody->Position() + offset - previousPosition;
        const float distance = Length(movement);
        // Without movement there is no direction, and the division would be by zero.
        if (distance > 0) {
            const Vector3 direction = movement / distance;
            if (const std::optional<RaycastHit> hit =
                    Physics::Raycast({previousPosition, direction}, distance, {layerMask})) {
                if (hit->collider->IsTrigger()) {
                    for (const std::unique_ptr<Component>& part : hit->GetObject().OwnedComponents())
                        if (auto* listener = dynamic_cast<TriggerListener*>(part.get()); listener && myCollider)
                            listener->OnTriggerEnter(*myCollider);
                } else {
                    myRigidbody->MovePosition(hit->point - direction * partialExtent);
                    // Only the length is limited: a speed of 20 becomes 5 in the same direction.
                    myRigidbody->SetVelocity(ClampLength(myRigidbody->Velocity(), MaxSpeedAfterStop));
                }
            }
        }
    }
    previousTime = now;
    previousPosition = myRigidbody->Position() + offset;
}

} // namespace Game
