/*
 * Runs a robot's change into a car and back as two timed routines that share currentForm, the
 * transformating flag and the car in hand. Transform picks the routine from currentForm after
 * checking the room; each routine swaps the visible model, waits out the animation and moves
 * physics, health and control to the other form. OnStep grows a pushing box on the way to a car,
 * and OnFrame reads the hero's button. Init gathers the components the rest works with, so it must
 * come before a change. DeInit and ResetToRobotForm stop a running routine before they undo its
 * work.
 */
#include "vehicles/transformer/transformer.h"

#include "camera/controls/controls.h"
#include "camera/effects/effect_manager.h"
#include "camera/input/input_manager.h"
#include "camera/modes/camera_mode.h"
#include "camera/rig/camera_manager.h"
#include "character/animation/animation_controller.h"
#include "character/effects/dont_go_through_things.h"
#include "character/health/hit_entity.h"
#include "character/managers/player_interactions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/controllers/smart_humanoid_controller.h"
#include "core/pools/pool_manager.h"
#include "core/sound/point_sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(Transformer, Component);

void Transformer::Describe(TypeInfo<Transformer>& type)
{
    // Transform is bound through a lambda because it is overloaded: a bare member pointer would
    // not say which of the two is meant.
    type.Field("DebugLog", &Transformer::DebugLog)
        .Field("robotModel", &Transformer::robotModel)
        .Field("transformationModel", &Transformer::transformationModel)
        .Field("timeToTPose", &Transformer::timeToTPose)
        .Field("timeToTransformation", &Transformer::timeToTransformation)
        .Field("carPrefab", &Transformer::carPrefab)
        .Field("carOffset", &Transformer::carOffset)
        .Field("transformationCollider", &Transformer::transformationCollider)
        .Field("isPlayer", &Transformer::isPlayer)
        .Field("animationDirection", &Transformer::animationDirection)
        .Field("SpaceCheckMask", &Transformer::SpaceCheckMask)
        .Field("transformationTryCD", &Transformer::transformationTryCD)
        .Method("Transform", [](Transformer& robot) { robot.Transform(); })
        .Method("ResetToRobotForm", &Transformer::ResetToRobotForm)
        .Property("Transformating", &Transformer::transformating)
        .Property("IsCar", [](Transformer& robot) { return robot.currentForm == TransformerForm::Car; })
        .Property("Car", &Transformer::car)
        .Property("EnoughSpaceForRobot", &Transformer::EnoughSpaceForRobot)
        .Property("EnoughSpaceForCar", &Transformer::EnoughSpaceForCar)
        .Property("TransformationBoxSize", [](Transformer& robot) {
            // The collider's size at this moment, not the full one: it starts at zero and grows
            // while the robot folds up.
            return robot.transformationCollider ? robot.transformationCollider->Size() : Vector3{};
        });
}

namespace {

const ParameterId transformatingParameter{"Transformating"};
const ParameterId speedParameter{"SpeedMultipler"};

void SetActive(const Ref<Object>& object, bool on)
{
    if (object)
        object->SetActive(on);
}

void PlayAt(Vector3 position, TypeOfSound sound)
{
    if (PointSoundManager::HasInstance())
        PointSoundManager::Instance()->PlaySoundAtPoint(position, sound);
}

} // namespace

void Transformer::OnCreate()
{
    bigDynamicLayer = 1 << Layers::Number("Terrain");
    Init(TransformerForm::Robot);
}

void Transformer::Init(TransformerForm form)
{
    // A second call changes nothing, not even the form, until DeInit clears the flag.
    if (inited)
        return;
    if (DebugLog)
        Log::Info("Заинициэйтился");
    SetActive(robotModel, true);
    currentForm = form;
    mainAnimator = GetObject().GetComponent<Animator>();
    transformAnimator = transformationModel ? transformationModel->GetComponent<Animator>() : nullptr;
    mainController = GetObject().GetComponent<AnimationController>();
    baseNpc = GetObject().GetComponent<BaseNPC>();
    owner = GetObject().GetComponent<HitEntity>();
    dontGoThroughThings = GetObject().GetComponentInChildren<DontGoThroughThings>(Inactive::Include);
    rb = GetObject().GetComponent<RigidBody>();
    SetActive(transformationModel, false);
    if (transformationCollider) {
        // The full size is read once and kept, because the collider is shrunk to zero just below.
        // An Init that follows a DeInit would otherwise take the shrunken box for the full one.
        if (trColSize == Vector3{}) {
            trColSize = transformationCollider->Size();
            trColCenter = transformationCollider->Center();
        }
        transformationCollider->SetSize({});
        transformationCollider->GetObject().SetActive(false);
    }
    inited = true;
}

void Transformer::DeInit()
{
    // The routine goes first, so that it cannot wake after its wait and carry on with a robot
    // already put away.
    routine.Stop();
    StopAllRoutines();
    transformating = false;
    if (transformationCollider)
        transformationCollider->GetObject().SetActive(false);
    SetActive(transformationModel, false);
    inited = false;
    // A robot that dies in its car form takes the car with it, unless the car's own end is what killed it.
    const Ref<DrivableVehicle> vehicle = car ? car->GetComponent<DrivableVehicle>() : nullptr;
    const Ref<VehicleStatus> status = vehicle ? vehicle->GetVehicleStatus() : nullptr;
    // A missing car or vehicle leaves status empty, so the first test also guards the use of car
    // in the last one.
    if (!status || status->HealthOwner() != owner || status->IsDead() || !car->IsActive())
        return;
    // The robot leaves the car's hierarchy before the car is pooled, or it would go along as the
    // car's child.
    if (GetObject().IsWithin(*car))
        GetObject().SetParent({});
    status->ShareHealth({});
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(car);
    car = {};
}

void Transformer::OnFrame()
{
    // The button itself rather than the character's input table, which a vehicle switches off: the car form takes it
    // too.
    if (isPlayer && !transformating && Controls::GetButton(ThirdPersonInput::ActionName))
        Transform();
    // Set anew each frame, so root motion comes back by itself however the change ended, finished
    // or cut short.
    if (mainAnimator)
        mainAnimator->applyRootMotion = !transformating;
}

void Transformer::OnStep()
{
    // Falls by 2 a second and rests near -1. From 1 it takes half a second to reach zero, and
    // Effects needs it below zero to play the light-body sound.
    if (hitTimer > -1)
        hitTimer -= 2 * Time::Delta();
    // currentForm stays Robot until the folding is over, so this test lets through the change to a
    // car and leaves the box alone on the way back.
    if (!transformating || currentForm != TransformerForm::Robot || !transformationCollider)
        return;
    // The box grows to the car's size as the car takes shape, and shoves aside what stands there.
    const float grown = std::clamp((Time::Now() - transformationStartTime) / timeToTransformation, 0.0f, 1.0f);
    // Size and centre scale together. With timeToTransformation at 3.54, the box has half its size
    // on each axis after 1.77 seconds.
    transformationCollider->SetSize(trColSize * grown);
    transformationCollider->SetCenter(trColCenter * grown);
}

void Transformer::Transform(Ref<Object> existingCar, Ref<HitEntity> target)
{
    // A try during the wait or during a change is dropped without a sound and without restarting
    // the wait.
    if (Time::Now() - transformationTryTime < transformationTryCD || transformating)
        return;
    // Stamped before the room is checked, so a refused try costs the full wait too and a held
    // button does not repeat the failure sound every frame.
    transformationTryTime = Time::Now();
    if (currentForm == TransformerForm::Car) {
        if (EnoughSpaceForRobot())
            routine = StartRoutine(TransformToRobotCorutine(std::move(existingCar), std::move(target)));
    } else if (EnoughSpaceForCar()) {
        routine = StartRoutine(TransformToCarCorutine());
    }
    // Both routines raise transformating in their first line, so here the flag tells a change that
    // began from one refused for want of room. This relies on StartRoutine running the routine up
    // to its first wait before it returns.
    PlayAt(Position(), transformating ? TypeOfSound::TransformationMain : TypeOfSound::Fail);
}

bool Transformer::EnoughSpaceForCar() const
{
    if (currentForm == TransformerForm::Car)
        return true;
    if (!transformationCollider)
        return true;
    const Object& box = transformationCollider->GetObject();
    // Half extents from the stored full size, since the collider itself may be at zero. A full
    // size of (2, 2, 4) at scale 1 gives (1, 1, 2).
    const Vector3 half = box.LocalScale() * trColSize * 0.5f;
    const LayerMask mask = SpaceCheckMask & ~LayerMask(static_cast<uint32_t>(bigDynamicLayer));
    return Physics::OverlapBox(box.Position() + trColCenter, half, box.Rotation(), mask).empty();
}

// Turns carOffset into a world offset without the robot's scale. For an upright robot facing world
// +X, (0, 1, 2) becomes (2, 1, 0). The car is placed by adding it and the robot by subtracting it,
// so the two stay in step.
Vector3 Transformer::OffsetAlongRobot() const
{
    const Object& self = GetObject();
    return self.Right() * carOffset.x + self.Up() * carOffset.y + self.Forward() * carOffset.z;
}

bool Transformer::EnoughSpaceForRobot() const
{
    // The parent is taken to be the car, as the car routine sets it. A robot without one has
    // nothing to measure from and passes.
    if (currentForm == TransformerForm::Robot || !GetObject().Parent())
        return true;
    const Object& carForm = *GetObject().Parent();
    // The ray begins 0.2 above the spot the robot will stand on, clear of the floor, and covers
    // the 4 units above that.
    const Vector3 from = carForm.Position() - OffsetAlongRobot() + Axis::up * HeadroomRayLift;
    // The car itself, which stands there now, is no ceiling.
    const auto hits = Physics::RaycastAll({from, Axis::up}, HeadroomCheck, {SpaceCheckMask, Physics::Triggers::Ignore});
    // All hits are looked at, not just the nearest, because the car's own body may be hit first
    // and hide a ceiling behind it.
    return std::ranges::none_of(hits, [&](const RaycastHit& hit) { return !hit.GetObject().IsWithin(carForm); });
}

// Shows exactly one of the two models. The routines pass animationDirection with opposite signs,
// so the same animation serves both ways.
void Transformer::ShowTransformation(bool on, float speed)
{
    SetActive(robotModel, !on);
    SetActive(transformationModel, on);
    if (!transformAnimator)
        return;
    transformAnimator->SetFloat(speedParameter, speed);
    transformAnimator->SetBool(transformatingParameter, on);
}

void Transformer::EnableNpcController(bool on) const
{
    if (baseNpc && baseNpc->CurrentController())
        baseNpc->CurrentController()->SetEnabled(on);
}

// Folds the robot up in three stages: a wait for the pose, the animation with the growing box,
// then the swap for a pooled car. transformating stays up throughout and must be cleared on each
// way out, or Transform would refuse from then on.
Routine Transformer::TransformToCarCorutine()
{
    transformating = true;
    if (isPlayer) {
        if (mainController)
            mainController->useIKLook = false;
        if (const Ref<CameraManager> camera = CameraManager::Instance(); camera && camera->GetCurrentCameraMode())
            camera->GetCurrentCameraMode()->SetCameraConfigMode("Default");
        // A robot that was sprinting folds up without the sprint's shake carrying on into the car.
        if (const Ref<EffectManager> effects = EffectManager::Instance())
            if (const Ref<CameraEffect> shake = effects->Create(CameraEffects::Type::SprintShake))
                shake->Stop();
    }
    co_await Seconds(timeToTPose);

    // Stays off for as long as the robot is a car; the way back, or ResetToRobotForm, turns it on
    // again.
    if (mainAnimator)
        mainAnimator->SetEnabled(false);
    // The start time and the zero size belong together: OnStep grows the box from this moment.
    transformationStartTime = Time::Now();
    if (transformationCollider) {
        transformationCollider->SetSize({});
        transformationCollider->GetObject().SetActive(true);
    }
    // Stopped first, then made kinematic, so that neither old speed nor contacts move the robot
    // while it folds.
    if (rb) {
        rb->SetVelocity({});
        rb->SetKinematic(true);
    }
    ShowTransformation(true, -animationDirection);
    co_await Seconds(timeToTransformation);

    if (transformAnimator)
        transformAnimator->SetBool(transformatingParameter, false);
    SetActive(transformationModel, false);
    if (transformationCollider)
        transformationCollider->GetObject().SetActive(false);
    // From here on OnStep leaves the box alone and the next Transform takes the way back.
    currentForm = TransformerForm::Car;
    if (isPlayer && mainController)
        mainController->ExitAnimEnd();
    // Without a prefab or a pool the form is still Car but car stays empty, a case StepOutOfCar
    // allows for.
    if (!carPrefab || !PoolManager::HasInstance()) {
        transformating = false;
        co_return;
    }
    const Object& self = GetObject();
    car = PoolManager::Instance()->GetFromPool(carPrefab, self.Position() + OffsetAlongRobot(), self.Rotation());
    const Ref<DrivableVehicle> vehicle = car ? car->GetComponent<DrivableVehicle>() : nullptr;
    if (vehicle) {
        if (const Ref<VehicleStatus> status = vehicle->GetVehicleStatus(); status && owner) {
            // Damage to the car now counts against the robot, and the car takes on its defence and
            // faction, so enemies and hits treat it as the robot.
            status->ShareHealth(owner);
            status->Defence.Set(owner->Defence);
            status->Faction = owner->Faction;
        }
        if (const Ref<RigidBody> body = vehicle->MainRigidbody())
            body->SetVelocity(rb ? rb->Velocity() : Vector3{});
    }
    // The hidden robot rides along as a child, and EnoughSpaceForRobot finds the car through this
    // link.
    GetObject().SetParent(car);
    if (isPlayer) {
        if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance(); vehicle)
            interactions->InstantEnterVehicle(vehicle, true);
        transformating = false;
        if (mainController)
            mainController->ExitAnimStart();
    } else {
        transformating = false;
        EnableNpcController(false);
    }
}

// Callers take the robot out of the car first, since the car goes to the pool at the end. A second
// call finds car empty and does nothing.
void Transformer::StepOutOfCar()
{
    if (!car)
        return;
    Object& self = GetObject();
    const Vector3 carPosition = car->Position();
    Vector3 forward = car->Forward();
    // Only the heading is kept, so the robot stands upright beside a tilted car. With the car's
    // nose straight up or down no heading is left, and the robot keeps its rotation.
    forward.y = 0;
    self.SetPosition(carPosition - OffsetAlongRobot());
    if (Length(forward) > 1e-5f)
        self.SetRotation(LookRotation(forward));
    // Placed again because the offset follows the robot's own axes, which have just turned. With
    // carOffset (0, 0, 2), a car at the origin facing +X and a robot that faced +Z, the first
    // placing gives (0, 0, -2) and this one (-2, 0, 0).
    self.SetPosition(carPosition - OffsetAlongRobot());
    if (const Ref<DrivableVehicle> vehicle = car->GetComponent<DrivableVehicle>()) {
        if (const Ref<VehicleStatus> status = vehicle->GetVehicleStatus()) {
            // A health of its own again: what hits the empty car no longer hurts the robot.
            status->ShareHealth({});
        }
    }
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(car);
    car = {};
}

Routine Transformer::TransformToRobotCorutine(Ref<Object> existingCar, Ref<HitEntity> target)
{
    transformating = true;
    if (existingCar) {
        // Init fills in the components used below, but may set the form to Robot, so Car is put
        // back after it. That also keeps OnStep from growing the box.
        Init(TransformerForm::Robot);
        currentForm = TransformerForm::Car;
        car = existingCar;
    }
    if (rb)
        rb->SetKinematic(true);
    if (isPlayer) {
        if (mainController)
            mainController->useIKLook = false;
    } else {
        EnableNpcController(false);
    }
    ShowTransformation(true, animationDirection);
    if (isPlayer) {
        if (mainController)
            mainController->ExitAnimStart();
        if (dontGoThroughThings)
            dontGoThroughThings->SetPrevPostion(Position());
        if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
            interactions->InstantExitVehicle(true);
    } else {
        GetObject().SetParent({});
    }
    StepOutOfCar();
    if (DebugLog)
        Log::Info("Начал проигрывать трансформацию");
    co_await Seconds(timeToTransformation);

    if (DebugLog)
        Log::Info("Закончил проигрывать трансформацию");
    // The robot's model returns before its animator, body and controller are switched back on.
    ShowTransformation(false, animationDirection);
    if (mainAnimator)
        mainAnimator->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    if (rb)
        rb->SetKinematic(false);
    if (isPlayer) {
        if (mainController) {
            mainController->useIKLook = true;
            mainController->ExitAnimEnd();
        }
    } else {
        EnableNpcController(true);
        if (target && baseNpc) {
            // The controller may be a different one after this call, so it is fetched anew, and
            // the target is given only if it is of the smart kind.
            baseNpc->ChangeController(BaseNPC::NPCControllerType::Smart);
            if (const Ref<SmartHumanoidController> smart = baseNpc->CurrentController().As<SmartHumanoidController>()) {
                smart->AddTarget(target, false);
                smart->InitBackToDummyLogic();
            }
        }
    }
    // Lowered last, so no new change can begin on a half-restored robot.
    transformating = false;
}

// Does the way back without its waits, from whatever stage the change had reached. The routine is
// stopped first, or it would later go on to finish a change already undone.
void Transformer::ResetToRobotForm()
{
    routine.Stop();
    transformating = false;
    if (isPlayer) {
        if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
            interactions->InstantExitVehicle(false);
    } else {
        GetObject().SetParent({});
    }
    StepOutOfCar();
    SetActive(transformationModel, false);
    SetActive(robotModel, true);
    if (mainAnimator)
        mainAnimator->SetEnabled(true);
    if (rb)
        rb->SetKinematic(false);
    currentForm = TransformerForm::Robot;
    if (isPlayer) {
        if (mainController)
            mainController->ExitAnimEnd();
    } else {
        EnableNpcController(true);
    }
}

// Picks a contact sound by layer and speed: terrain and anything at 7 or slower are silent, a
// character sounds at any mass, and of the rest only small dynamic objects are heard.
void Transformer::Effects(const Collision& collision)
{
    if (collision.contacts.empty() || !collision.collider)
        return;
    const int layer = collision.OtherObject().Layer();
    if (layer == DrivableVehicle::terrainLayerNumber())
        return;
    const float s = std::abs(collision.ImpactSpeed());
    const Vector3 point = collision.contacts.front().point;
    if (s <= LoudContactSpeed)
        return;
    if (layer == DrivableVehicle::chatacterLayerNumber()) {
        PlayAt(point, TypeOfSound::CarHitHuman);
        return;
    }
    if (layer != DrivableVehicle::smallDynamicLayerNumber())
        return;
    // Without a body, an impact at 12 gives CarHit and one at 30 already StrongCarHit. With a
    // body, only a mass under 5 sounds, and at most about twice a second, since hitTimer is set
    // back to 1.
    if (!collision.body) {
        PlayAt(point, s < StrongContactSpeed ? TypeOfSound::CarHit : TypeOfSound::StrongCarHit);
    } else if (collision.body->Mass() < LightBodyMass && hitTimer < 0) {
        hitTimer = 1;
        PlayAt(point, TypeOfSound::CarHitHuman);
    }
}

} // namespace Game
