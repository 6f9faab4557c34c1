// A robot that turns into a car and back: the hero in his robot form, or a robot that arrives in the city as a
// traffic car. Robot to car, a pooled car takes the robot's place and carries it hidden, sharing its health; car to
// robot, the robot steps out and the car goes back to its pool.
#pragma once

#include "core/game.h"
#include "platform/physics/contact.h"

namespace Platform {
class Animator;
class BoxCollider;
class RigidBody;
} // namespace Platform

namespace Game {

class AnimationController;
class BaseNPC;
class DontGoThroughThings;
class DrivableVehicle;
class HitEntity;

enum class TransformerForm { Robot = 0, Car = 1 };

class Transformer : public Component, public ContactListener {
public:
    static constexpr float HeadroomCheck = 4; ///< units above where the robot will stand that must be clear
    static constexpr float HeadroomRayLift = 0.2f;
    static constexpr float LoudContactSpeed = 7;
    static constexpr float StrongContactSpeed = 30;
    static constexpr float LightBodyMass = 5;

    static void Describe(TypeInfo<Transformer>& type);

    void Init(TransformerForm form);
    void DeInit();
    /// A try, at most one a second: a change of form when there is room for it, with its sound either way.
    void Transform() { Transform({}, {}); }
    /// `existingCar`: the car form to leave, for a robot that arrives as a traffic car; `target`: whom it then hunts.
    void Transform(Ref<Object> existingCar, Ref<HitEntity> target);
    /// Out of the car at once, as when the hero's form is about to change.
    void ResetToRobotForm();
    bool EnoughSpaceForCar() const;
    bool EnoughSpaceForRobot() const;
    bool IsTransformating() const { return transformating; }
    TransformerForm CurrentForm() const { return currentForm; }
    void SetCurrentForm(TransformerForm form) { currentForm = form; }
    Ref<Object> Car() const { return car; }

    bool DebugLog = false;
    Ref<Object> robotModel;
    Ref<Object> transformationModel;
    float timeToTPose = 0.3f;           ///< seconds before the robot-to-car animation starts
    float timeToTransformation = 3.54f; ///< seconds either animation takes
    Ref<Object> carPrefab;
    Vector3 carOffset; ///< the car from the robot, along the robot's right, up and forward axes
    Ref<BoxCollider> transformationCollider;
    bool isPlayer = false;
    float animationDirection = 1;
    LayerMask SpaceCheckMask;
    float transformationTryCD = 1; ///< least seconds between tries

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;
    void OnCollisionEnter(const Collision& collision) override { Effects(collision); }

    Routine TransformToCarCorutine();
    Routine TransformToRobotCorutine(Ref<Object> existingCar, Ref<HitEntity> target);
    void Effects(const Collision& collision);
    /// Puts the robot beside its car, facing the way the car does, and lets the car go.
    void StepOutOfCar();
    void EnableNpcController(bool on) const;
    void ShowTransformation(bool on, float speed);
    Vector3 OffsetAlongRobot() const;

    TransformerForm currentForm = TransformerForm::Robot;
    bool transformating = false;
    Ref<Animator> mainAnimator;
    Ref<Animator> transformAnimator;
    Ref<AnimationController> mainController;
    Ref<BaseNPC> baseNpc;
    Vector3 trColSize;
    Vector3 trColCenter;
    Ref<HitEntity> owner;
    Ref<DontGoThroughThings> dontGoThroughThings;
    Ref<Object> car;
    float transformationStartTime = 0;
    Ref<RigidBody> rb;
    bool inited = false;
    float hitTimer = 1;
    int bigDynamicLayer = 0; ///< the "Terrain" bit, which the room for a car ignores
    float transformationTryTime = -1000;
    RoutineHandle routine;
};

} // namespace Game
