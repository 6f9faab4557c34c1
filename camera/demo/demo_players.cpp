#include "camera/demo/demo_players.h"

#include "camera/input/input_wrapper.h"
#include "camera/modes/camera_mode.h"
#include "camera/rig/multi_camera.h"
#include "character/health/hit_entity.h"
#include "character/player/player.h"
#include "platform/animation/animator.h"
#include "platform/input/devices.h"
#include "platform/navmesh/navmesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game {

REGISTER_CLASS(RTSProjector, Component);
REGISTER_CLASS(DummyPlayer, Component);
REGISTER_CLASS(AIController, Component);
REGISTER_CLASS(DummyDemo, Component);
REGISTER_CLASS(MultiplayerDemo, Component);
REGISTER_CLASS(SpawnDespawn, Component);
REGISTER_CLASS(TestCustomInput, Component);

namespace {

Vector3 Flat(Vector3 v)
{
    return {v.x, 0, v.z};
}

// Gives the input manager only while a camera manager exists. Both heroes rely on this: after
// checking the result they use CameraManager::Instance() without testing it again.
Ref<InputManager> Inputs()
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    return cameras ? InputManager::Instance() : Ref<InputManager>();
}

bool FollowedByCamera(const Object& object)
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    return cameras && cameras->CameraTarget.Get() == &object;
}

/// The point picked on the ground this frame.
std::optional<Vector3> Waypoint(InputManager& inputs)
{
    // `Valid` is tested first because the cast throws on an empty value or on one that is not a
    // Vector3.
    const Input& input = inputs.GetInput(InputType::WaypointPos);
    if (!input.Valid)
        return std::nullopt;
    return std::any_cast<Vector3>(input.Value);
}

bool PointAndClick(InputPreset preset)
{
    return preset == InputPreset::RTS || preset == InputPreset::RPG;
}

/// Turns `object` to face along `direction` on the ground, by a share of the way a second.
void TurnTowards(Object& object, Vector3 direction, float rate, float seconds)
{
    // Flattening keeps the body upright. A direction shorter than a centimetre is ignored, since
    // it has no usable heading and could not be normalized.
    direction = Flat(direction);
    if (LengthSquared(direction) < 1e-4f)
        return;
    const Quaternion wanted = LookRotation(Normalized(direction));
    // At a rate of 8 and a frame of 0.02 s the body turns 0.16 of the remaining angle. The cap at
    // 1 keeps a long frame from turning it past the mark.
    object.SetRotation(Slerp(object.Rotation(), wanted, std::min(1.0f, rate * seconds)));
}

void ShowWalking(const Ref<Platform::Animator>& animator, bool walking)
{
    if (animator)
        animator->SetBool("Walk", walking);
}

} // namespace

// The target mark

void RTSProjector::Describe(TypeInfo<RTSProjector>& type)
{
    type.Field("FovMax", &RTSProjector::FovMax)
        .Field("FovMin", &RTSProjector::FovMin)
        .Field("AnimTimeout", &RTSProjector::AnimTimeout)
        .Field("Height", &RTSProjector::Height)
        .Field("Disc", &RTSProjector::Disc)
        .Method("Project", &RTSProjector::Project)
        .Method("Hide", &RTSProjector::Hide)
        .Property("Fov", [](const RTSProjector& projector) { return projector.Fov(); });
}

// The width of a cone's foot at `height` below its tip. Dividing by 360 halves the angle and turns
// it into radians at once: 90 degrees from 2 m up gives 2 * 2 * tan(45°), which is 4 m.
float RTSProjector::DiscWidth(float fovDegrees, float height)
{
    return 2 * height * std::tan(fovDegrees * std::numbers::pi_v<float> / 360);
}

// Starts the pulse afresh at its widest, also when the mark is already showing, and makes it
// active only once it is in place.
void RTSProjector::Project(Vector3 point)
{
    GetObject().SetPosition(point);
    time = 0;
    fov = FovMax;
    GetObject().SetActive(true);
}

void RTSProjector::Hide()
{
    GetObject().SetActive(false);
}

void RTSProjector::OnFrame()
{
    time += Time::Delta();
    // The pulse shrinks from `FovMax` to `FovMin` and then jumps back. With 60, 20 and a timeout
    // of 1 s, a time of 1.25 s is a share of 0.25 and an angle of 50. A timeout of zero holds the
    // mark at `FovMax` and spares fmod a zero divisor.
    const float share = AnimTimeout > 0 ? std::fmod(time, AnimTimeout) / AnimTimeout : 0;
    fov = FovMax + (FovMin - FovMax) * share;
    if (Disc) {
        const float width = DiscWidth(fov, Height);
        Disc->SetLocalScale({width, width, width});
    }
}

// The plain hero

void DummyPlayer::Describe(TypeInfo<DummyPlayer>& type)
{
    type.Field("Speed", &DummyPlayer::Speed)
        .Field("TurnSpeed", &DummyPlayer::TurnSpeed)
        .Field("Agent", &DummyPlayer::Agent)
        .Field("Animator", &DummyPlayer::Animator)
        .Property("Configuration", [](const DummyPlayer& player) { return player.configuration; })
        .Property("Followed", [](const DummyPlayer& player) { return player.Followed(); });
}

// The two factors multiply: a speed of 4 becomes 2 walking, 6 sprinting and 3 with both held.
float DummyPlayer::SpeedFor(bool walk, bool sprint) const
{
    return Speed * (walk ? 0.5f : 1.0f) * (sprint ? 1.5f : 1.0f);
}

// Aiming wins over sprinting when both are held.
std::string DummyPlayer::ConfigurationFor(bool aim, bool sprint)
{
    return aim ? "Aim" : sprint ? "Sprint" : "Default";
}

bool DummyPlayer::Followed() const
{
    return FollowedByCamera(GetObject());
}

void DummyPlayer::OnCreate()
{
    // An agent or animator set beforehand is kept; only an empty field is filled by a search.
    if (!Agent)
        Agent = GetComponent<NavMeshAgent>();
    if (!Animator)
        Animator = GetComponentInChildren<Platform::Animator>();
}

void DummyPlayer::OnFrame()
{
    const float seconds = Time::Delta();
    const Ref<InputManager> inputs = Inputs();
    if (seconds <= 0 || !inputs || !Followed())
        return;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (PointAndClick(inputs->InputPreset)) {
        if (Agent) {
            // Walking by hand switches the agent off, so it is switched on again before a
            // destination is set. In a frame without a new point the agent keeps the path it has.
            Agent->SetEnabled(true);
            if (const std::optional<Vector3> point = Waypoint(*inputs)) {
                Agent->isStopped = false;
                Agent->speed = Speed;
                Agent->SetDestination(*point);
            }
            // The 5 cm of slack end the walk slightly before the agent's own stopping distance:
            // with 0.5 m the animation stops at 0.55 m.
            ShowWalking(Animator, Agent->HasPath() && Agent->RemainingDistance() > Agent->stoppingDistance + 0.05f);
        }
        return;
    }
    const bool aim = inputs->GetInput(InputType::Aim, false);
    const bool sprint = inputs->GetInput(InputType::Sprint, false);
    const bool walk = inputs->GetInput(InputType::Walk, false);
    const Vector2 move = inputs->GetInput(InputType::Move, Vector2{0});
    const std::string wanted = ConfigurationFor(aim, sprint);
    // The name is remembered only when it is handed to the mode. A change made under another
    // camera mode therefore stays open and is applied once ThirdPersonBig is current.
    if (wanted != configuration && cameras->currMode && cameras->currMode->Type() == Modes::Type::ThirdPersonBig) {
        configuration = wanted;
        cameras->currMode->SetCameraConfigMode(wanted);
    }
    Vector3 forward{0, 0, 1};
    if (cameras->ViewCamera)
        forward = Flat(cameras->ViewCamera->GetObject().Forward());
    // A camera looking straight down leaves nothing after flattening; world +Z then stands in for
    // forward.
    forward = LengthSquared(forward) > 1e-4f ? Normalized(forward) : Vector3{0, 0, 1};
    const Vector3 right = Cross(Axis::up, forward);
    Vector3 way = forward * move.y + right * move.x;
    // Caps diagonals, so that (1, 1) is no faster than (1, 0), but leaves a half-pushed stick at
    // half speed.
    if (Length(way) > 1)
        way = Normalized(way);
    const bool walking = LengthSquared(way) > 1e-4f;
    ShowWalking(Animator, walking);
    if (!walking)
        return;
    // Walked by hand, its agent lets go of it until a point on the ground is picked again.
    if (Agent && Agent->IsEnabled()) {
        Agent->ResetPath();
        Agent->SetEnabled(false);
    }
    Object& body = GetObject();
    body.SetPosition(body.Position() + way * SpeedFor(walk, sprint) * seconds);
    TurnTowards(body, way, TurnSpeed, seconds);
}

// The point-and-click hero

void AIController::Describe(TypeInfo<AIController>& type)
{
    type.Field("TargetChangeTolerance", &AIController::TargetChangeTolerance)
        .Field("AttackDistance", &AIController::AttackDistance)
        .Field("AttackTimeout", &AIController::AttackTimeout)
        .Field("AttackDamage", &AIController::AttackDamage)
        .Field("EnemyPickRadius", &AIController::EnemyPickRadius)
        .Field("StickReach", &AIController::StickReach)
        .Field("Agent", &AIController::Agent)
        .Field("Animator", &AIController::Animator)
        .Field("Projector", &AIController::Projector)
        .Field("Body", &AIController::Body)
        .Method("Pick", &AIController::Pick)
        .Method("Resurrect", &AIController::Resurrect)
        .Property("Goal", [](const AIController& controller) { return controller.Goal(); })
        .Property("Enemy",
                  [](const AIController& controller) {
                      // Scripts see the enemy's object rather than its HitEntity, or nothing when
                      // there is no enemy.
                      return Ref<Object>(controller.Enemy() ? &controller.Enemy()->GetObject() : nullptr);
                  })
        .Property("Strikes", [](const AIController& controller) { return controller.Strikes(); });
}

void AIController::OnCreate()
{
    if (!Agent)
        Agent = GetComponent<NavMeshAgent>();
    if (!Animator)
        Animator = GetComponentInChildren<Platform::Animator>();
    if (!Body)
        Body = GetComponent<HitEntity>();
}

void AIController::OnStart()
{
    // The goal starts where the hero stands, and `hasGoal` tells whether anyone picked it.
    goal = GetObject().Position();
    if (Projector)
        Projector->Hide();
}

// The sphere finds colliders, which may sit on a limb, so the entity is looked up through the
// parents. Several colliders of one entity do no harm, for the distance is measured to the entity
// itself.
Ref<HitEntity> AIController::EnemyNear(Vector3 point) const
{
    Ref<HitEntity> nearest;
    float best = EnemyPickRadius;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(point, EnemyPickRadius)) {
        if (!collider)
            continue;
        Object& object = collider->GetObject();
        const Ref<HitEntity> entity = object.GetComponentInParent<HitEntity>();
        // Leaves out the hero's own body, the dead and whatever is tagged as a player.
        if (!entity || entity == Body || entity->IsDead() || entity->GetObject().HasTag("Player"))
            continue;
        // Height does not count, and the entity's own position must lie within the radius: with a
        // radius of 1.5 m, one whose arm reaches in but which stands 1.8 m away is passed over.
        const float distance = Distance(Flat(entity->GetObject().Position()), Flat(point));
        if (distance <= best) {
            best = distance;
            nearest = entity;
        }
    }
    return nearest;
}

// Takes a point as the new goal, or the enemy near it, and tells whether it did. A point on bare
// ground also drops the present enemy.
bool AIController::Pick(Vector3 point)
{
    const Ref<HitEntity> found = EnemyNear(point);
    // Keeps a held button or stick from restarting mark and path all the time: with a tolerance of
    // 0.5 m, a point 0.3 m from the goal is refused. Picking an enemy, or leaving one, goes
    // through regardless.
    if (!found && hasGoal && !enemy && Distance(point, goal) < TargetChangeTolerance)
        return false;
    enemy = found;
    goal = found ? found->GetObject().Position() : point;
    hasGoal = true;
    if (Projector)
        Projector->Project(goal);
    if (Agent && Agent->IsEnabled()) {
        // Fighting leaves the agent stopped, so a new destination needs it released first.
        Agent->isStopped = false;
        Agent->SetDestination(goal);
    }
    return true;
}

// Revives a dead body, but also serves a living hero as a plain reset: enemy, goal, path and mark
// are dropped and the camera goes back to the game's mode.
void AIController::Resurrect()
{
    if (Body && Body->IsDead())
        Body->Resurrect(false);
    enemy = {};
    hasGoal = false;
    if (Agent) {
        Agent->SetEnabled(true);
        Agent->ResetPath();
    }
    if (Projector)
        Projector->Hide();
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->ResetCameraMode();
}

void AIController::OnFrame()
{
    const float seconds = Time::Delta();
    const Ref<InputManager> inputs = Inputs();
    if (seconds <= 0 || !inputs || !FollowedByCamera(GetObject()))
        return;
    // Handled before the test for death, or a dead hero could not be raised by this input.
    if (inputs->GetInput(InputType::Reset, false)) {
        Resurrect();
        return;
    }
    if (Body && Body->IsDead())
        return;
    if (const std::optional<Vector3> point = Waypoint(*inputs)) {
        Pick(*point);
    } else if (inputs->InputPreset == InputPreset::RPG) {
        // The role-play stick: a goal ahead of the hero, along the view.
        const Vector2 move = inputs->GetInput(InputType::Move, Vector2{0});
        const Ref<CameraManager> cameras = CameraManager::Instance();
        // Leaves out a stick that is barely off centre. Beyond that only its direction matters:
        // the goal lies `StickReach` ahead however far it is pushed, and the tolerance in Pick
        // decides when the moving goal is taken anew.
        if (Length(move) > 0.2f && cameras->ViewCamera) {
            const Object& eye = cameras->ViewCamera->GetObject();
            const Vector3 way = Flat(eye.Forward()) * move.y + Flat(eye.Right()) * move.x;
            if (LengthSquared(way) > 1e-4f)
                Pick(GetObject().Position() + Normalized(way) * StickReach);
        }
    }
    if (enemy && enemy->IsDead())
        enemy = {};
    // The goal goes along with a moving enemy, and both the reach test and Fight measure from it.
    if (enemy)
        goal = enemy->GetObject().Position();
    // In reach on the ground plane, the hero stands, turns and strikes. The early return keeps the
    // chase below from setting the agent moving again in the same frame.
    if (enemy && Distance(Flat(goal), Flat(GetObject().Position())) <= AttackDistance) {
        if (Agent && Agent->IsEnabled())
            Agent->isStopped = true;
        TurnTowards(GetObject(), goal - GetObject().Position(), 8, seconds);
        Fight(Time::SinceSceneLoad());
        ShowWalking(Animator, false);
        return;
    }
    if (enemy && Agent && Agent->IsEnabled()) {
        Agent->isStopped = false;
        Agent->SetDestination(goal);
    }
    const bool walking =
        Agent && Agent->IsEnabled() && hasGoal &&
        (Agent->PathPending() || (Agent->HasPath() && Agent->RemainingDistance() > Agent->stoppingDistance + 0.05f));
    ShowWalking(Animator, walking);
    if (!walking && !enemy && hasGoal && Projector) {
        Projector->Hide();
        hasGoal = false;
    }
}

void AIController::Fight(float now)
{
    if (now - lastStrike < AttackTimeout)
        return;
    lastStrike = now;
    ++strikes;
    const Vector3 towards = Flat(goal - GetObject().Position());
    // Standing on the enemy's very spot gives no direction, so the blow then goes the way the hero
    // faces.
    const Vector3 direction = LengthSquared(towards) > 1e-4f ? Normalized(towards) : GetObject().Forward();
    enemy->OnHit(DamageType::Bullet, Body, AttackDamage, goal + Vector3(0, 1, 0), direction, 0);
}

// The hero's buttons

void DummyDemo::Describe(TypeInfo<DummyDemo>& type)
{
    type.Method("SwitchInputPreset", &DummyDemo::SwitchInputPreset)
        .Method("SwitchCursorLock", &DummyDemo::SwitchCursorLock);
}

void DummyDemo::SwitchInputPreset(InputPreset preset)
{
    if (const Ref<InputManager> inputs = InputManager::Instance())
        inputs->SetInputPreset(preset);
}

void DummyDemo::SwitchCursorLock()
{
    Devices::SetPointerCaptured(!Devices::PointerCaptured());
}

// Taking turns

void MultiplayerDemo::Describe(TypeInfo<MultiplayerDemo>& type)
{
    type.Field("Players", &MultiplayerDemo::Players)
        .Method("SwitchPlayer", &MultiplayerDemo::SwitchPlayer)
        .Method("ResetPlayer", &MultiplayerDemo::ResetPlayer)
        .Property("Current", [](const MultiplayerDemo& demo) { return demo.Current(); });
}

// Wraps round the list: with three players, index 3 is the first again. The index is never
// negative here, as the callers pass 0 or one past the current.
void MultiplayerDemo::Follow(int index)
{
    if (Players.empty())
        return;
    // Moved on before the entry is tested, so an empty entry costs one press and the next press
    // goes past it.
    current = index % static_cast<int>(Players.size());
    const Ref<Object> player = Players[current];
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (!player || !cameras)
        return;
    player->SetActive(true);
    cameras->SetCameraTarget(player);
    // The stand-ins answer the controls only while followed; the game's hero is told to stand still meanwhile.
    for (const Ref<Object>& each : Players)
        if (const Ref<Player> hero = each ? each->GetComponent<Player>() : Ref<Player>())
            hero->Listening = each == player;
}

void MultiplayerDemo::SwitchPlayer()
{
    Follow(current + 1);
}

void MultiplayerDemo::ResetPlayer()
{
    Follow(0);
}

// Raising a followed passer-by

void SpawnDespawn::Describe(TypeInfo<SpawnDespawn>& type)
{
    type.Field("Template", &SpawnDespawn::Template)
        .Field("Mode", &SpawnDespawn::Mode)
        .Field("Offset", &SpawnDespawn::Offset)
        .Method("Toggle", &SpawnDespawn::Toggle)
        .Method("Spawn", &SpawnDespawn::Spawn)
        .Method("Despawn", &SpawnDespawn::Despawn)
        .Property("Spawned", [](const SpawnDespawn& demo) { return demo.Spawned(); });
}

void SpawnDespawn::Toggle()
{
    if (spawned)
        Despawn();
    else
        Spawn();
}

void SpawnDespawn::Spawn()
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    // A second Spawn is refused, for it would store the first copy as the target to go back to.
    if (spawned || !Template || !cameras)
        return;
    earlierTarget = cameras->CameraTarget;
    // The offset turns with the followed object, so one of (1, 0, 0) is always at its right side.
    // With nothing followed, the copy appears at this component's own object.
    const Vector3 beside =
        earlierTarget ? earlierTarget->Position() + earlierTarget->Rotation() * Offset : GetObject().Position();
    spawned = Instantiate(Template,
                          {.position = beside, .rotation = earlierTarget ? earlierTarget->Rotation() : Quaternion{}});
    // When no copy is made the camera has not been touched yet and stays where it was.
    if (!spawned)
        return;
    spawned->SetActive(true);
    // Target first, then mode, so the mode is entered with the camera already on the copy.
    cameras->SetCameraTarget(spawned);
    cameras->SetMode(Mode);
}

void SpawnDespawn::Despawn()
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (spawned)
        Destroy(spawned);
    // Cleared before the camera manager is tested, so that Toggle spawns afresh next time even
    // when there is no camera to give back.
    spawned = {};
    if (!cameras)
        return;
    cameras->SetCameraTarget(earlierTarget);
    cameras->ResetCameraMode();
    earlierTarget = {};
}

// Without this the copy would outlive the component, with the camera still following it.
void SpawnDespawn::OnDestroy()
{
    if (spawned)
        Despawn();
}

// The mouse through the scripted scheme

void TestCustomInput::Describe(TypeInfo<TestCustomInput>& type)
{
    type.Field("RotateScale", &TestCustomInput::RotateScale).Field("PanScale", &TestCustomInput::PanScale);
}

void TestCustomInput::OnEnable()
{
    if (const Ref<InputManager> inputs = InputManager::Instance())
        inputs->SetInputPreset(InputPreset::Custom);
}

void TestCustomInput::OnDisable()
{
    if (const Ref<InputManager> inputs = InputManager::Instance())
        if (inputs->InputPreset == InputPreset::Custom)
            inputs->SetInputPreset(InputPreset::ThirdPerson);
}

void TestCustomInput::OnFrame()
{
    const Ref<InputManager> inputs = InputManager::Instance();
    if (!inputs || inputs->InputPreset != InputPreset::Custom)
        return;
    const Ref<CustomInput> custom = inputs->GetInputPresetCurrent().As<CustomInput>();
    if (!custom)
        return;
    const Vector2 delta = Devices::MouseDelta();
    // Zero is passed on while the button is up, so letting go reports a turn that has stopped
    // rather than nothing at all. Panning does the same.
    custom->OnRotate(Devices::KeyHeld(Key::MouseRight) ? delta * RotateScale : Vector2{0});
    custom->OnPan(Devices::KeyHeld(Key::MouseMiddle) ? delta * PanScale : Vector2{0});
    custom->OnZoom(Devices::WheelDelta());
    // KeyDown, unlike the KeyHeld above, gives one waypoint for a press. What is passed is a
    // position on the screen, not on the ground.
    if (Devices::KeyDown(Key::MouseLeft))
        custom->OnWaypoint(Devices::MousePosition());
}

} // namespace Game
