/*
 * Runs the hero on foot, in water and in flight. OnStep reads the inputs, spends or refills
 * stamina, turns the stick into a movement vector, picks a MoveState and hands all of it to the
 * AnimationController as one request; while MoveToCar is set it steers to a vehicle instead.
 * GetInOutVehicle switches the on-foot parts off and on and chooses between an animated and an
 * instant change. Hard falls and death lead to a ragdoll or, in a seat, to the interactions
 * manager, and Resurrect puts back what was switched off. Initialization must run before the first
 * step and runs again when a form returns.
 */
#include "character/player/player.h"

#include "camera/controls/controls.h"
#include "camera/effects/effect_manager.h"
#include "camera/input/input_manager.h"
#include "camera/modes/camera_mode.h"
#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "character/animation/animation_controller.h"
#include "character/effects/dont_go_through_things.h"
#include "character/managers/player_die_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/sensors/water_sensor.h"
#include "city/entities/entity_manager.h"
#include "city/npc/ragdolls/ragdoll_wake_uper.h"
#include "city/npc/statuses/base_status_npc.h"
#include "city/traffic/traffic_manager.h"
#include "combat/ammo/ammo_manager.h"
#include "combat/explosions/explosion.h"
#include "combat/targeting/target_manager.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/game_manager.h"
#include "core/pools/pool_manager.h"
#include "core/sound/sound_manager.h"
#include "navigation/minimap/mini_map.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/navmesh/navmesh.h"
#include "platform/navmesh/navmesh_agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/layers.h"
#include "shell/adverts/helpfull_ads_manager.h"
#include "shell/hud/hud_pieces.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/transformer/transformer.h"
#include "vehicles/vehicle_specific.h"

namespace Game {

REGISTER_CLASS(Player, Human);

void Player::Describe(TypeInfo<Player>& type)
{
    // Stamina is exposed through a getter and a setter because the value lives in stats.stamina,
    // where writes have to go through Set.
    type.Field("fakeRunningVector", &Player::fakeRunningVector)
        .Field("stats", &Player::stats)
        .Field("StaminaAduioSource", &Player::StaminaAduioSource)
        .Field("WalkByDefault", &Player::WalkByDefault)
        .Field("Listening", &Player::Listening)
        .Field("agent", &Player::agent)
        .Field("collider", &Player::collider)
        .Field("CharacterSensor", &Player::CharacterSensor)
        .Field("BlockedLayerMask", &Player::BlockedLayerMask)
        .Field("StaminaPerSprint", &Player::StaminaPerSprint)
        .Field("StaminaPerFlySprint", &Player::StaminaPerFlySprint)
        .Field("StaminaPerSwim", &Player::StaminaPerSwim)
        .Field("StaminaPerJump", &Player::StaminaPerJump)
        .Field("UseSuperLandingExplosion", &Player::UseSuperLandingExplosion)
        .Field("LandingExplosionPrefab", &Player::LandingExplosionPrefab)
        .Field("LandingExplosionOffset", &Player::LandingExplosionOffset)
        .Field("TriggerSpeed", &Player::TriggerSpeed)
        .Field("TriggerSpeedMults", &Player::TriggerSpeedMults)
        .Field("DriverStatusPrefab", &Player::DriverStatusPrefab)
        .Field("FlySounds", &Player::FlySounds)
        .Property("State", &Player::State)
        .Property("IsFlying", &Player::IsFlying)
        .Property("IsSprinting", &Player::IsSprinting)
        .Property("StaminaRefillDelay", &Player::StaminaRefillDelay)
        .Property(
            "Stamina", [](Player& player) { return player.stats.stamina.Current; },
            [](Player& player, float value) { player.stats.stamina.Set(value); })
        .Property("MoveToCar", &Player::MoveToCar)
        .Method("Resurrect", &Player::Resurrect)
        .Method("UpdateStats", &Player::UpdateStats)
        .Method("UpdateOnFallImpact", &Player::UpdateOnFallImpact)
        .Method("ResetMoveState", &Player::ResetMoveState)
        .Method("AddHealth", &Player::AddHealth)
        .Method("ChangeStaminaForJump", &Player::ChangeStaminaForJump);
}

namespace {

/// A fly toggle waits this long before the next one is taken.
constexpr float FlyToggleDelay = 0.3f;
/// The share of the stamina bar below which the warning sounds.
constexpr float LowStaminaShare = 0.15f;
/// The first seconds of a level land softly: the hero is being placed.
constexpr float QuietLandingTime = 5;
// Superhero landings have a shorter quiet time of their own, which holds back the explosion as
// well as the camera effect.
constexpr float QuietSuperLandingTime = 2;
// How far out along LookVector the point that the animation looks at is placed.
constexpr float LookDistance = 100;
// The walk to a vehicle averages its direction over this many of the latest steps.
constexpr int SteeringSamples = 10;

Ref<CameraMode> CurrentCameraMode()
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    return cameras ? cameras->GetCurrentCameraMode() : Ref<CameraMode>{};
}

// Gives the fallback when there is no input manager or when the stored value has another type,
// which std::any_cast reports by throwing. Callers pass a null manager while Listening is off, so
// the hero then gets neutral input rather than the last one read.
template <class T>
T ReadInput(InputManager* inputs, InputType type, T fallback)
{
    if (!inputs)
        return fallback;
    try {
        return inputs->GetInput<T>(type, fallback);
    } catch (const std::bad_any_cast&) {
        return fallback;
    }
}

} // namespace

Player::Player() = default;
Player::~Player() = default;

// Height counts only in flight, so standing on something higher than MaxHigh does no harm.
bool Player::ToHighToFly() const
{
    const Ref<RigidBody> body = rigidbody;
    return IsFlying() && animController && body && body->Position().y > animController->MaxHigh;
}

// The camera's direction, mirrored to the hero's front when the camera looks back at him, so the
// look point never lies behind him. The mirror takes away twice the part along his own forward:
// with own (0, 0, 1) and view (0.6, 0, -0.8) the dot product is -0.8, and the result is (0.6, 0,
// 0.8).
Vector3 Player::LookVector() const
{
    const Vector3 own = GetObject().Forward();
    if (!cam)
        return own;
    const Vector3 view = cam->Forward();
    if (Dot(view, own) >= 0)
        return view;
    return view - 2 * Dot(view, own) * own;
}

// Looks the controller up on first use and keeps it. Code in this class calls this before it
// touches weaponController, which can be empty until then.
Ref<Game::WeaponController> Player::WeaponController()
{
    if (!weaponController)
        weaponController = GetComponent<Game::WeaponController>();
    return weaponController;
}

void Player::Initialization(bool setUpHealth, bool reg)
{
    Human::Initialization(setUpHealth, reg);
    // The stats must be ready before UpdateStats reads them; its true argument also fills health
    // to the maximum.
    stats.Init();
    UpdateStats(true);
    EntityManager::Instance().RegisterPlayer(this);
    // Directions sampled before this set-up would otherwise still count in the average of
    // SmoothVelocityVector.
    velocityFilter.clear();
    dontGoThroughThings = GetComponent<DontGoThroughThings>();
    if (!collider)
        collider = GetComponent<Collider>();
    if (!CharacterSensor)
        CharacterSensor = GetComponentInChildren<Game::CharacterSensor>(Inactive::Include);
    if (!agent)
        agent = GetComponent<NavMeshAgent>();
    // The agent is needed only for a path to a vehicle: WalkToVehicle switches it on, and ordinary
    // movement keeps it off.
    if (agent)
        agent->SetEnabled(false);
    else
        Log::Error("Can't find agent");
    // Movement and look directions come from this object. The manager's own object stands in when
    // there is no view camera.
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cam = cameras->ViewCamera ? Ref<Object>(cameras->ViewCamera->GetObject()) : Ref<Object>(cameras->GetObject());
    Aim(false);
    UpdateOnFallImpact();
    state = MoveState::Default;
    // Every return to this form runs this again; the jump is paid for once.
    if (animController && !jumpStaminaSubscribed) {
        animController->JumpEvent.Add(this, &Player::ChangeStaminaForJump);
        jumpStaminaSubscribed = true;
    }
    if (WaterEffect)
        WaterEffect->Stop();
}

// Hands the stats on to the parts that use them. With resetCurrent false the present health is
// kept and only the maximum moves: 40 of 100 with a stat of 150 becomes 40 of 150, while true
// gives 150 of 150.
void Player::UpdateStats(bool resetCurrent)
{
    // A stat of zero or below leaves health as it was, so a form without that stat does not start
    // with none.
    const float health = stats.GetPlayerStat(StatsList::Health);
    if (health > 0)
        Health.Setup(resetCurrent ? health : Health.Current, health);
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    Health.UpdateRegenModifier();
    StaminaPerFlySprint = stats.GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence.SetValue(DamageType::Bullet, stats.GetPlayerStat(StatsList::BulletsDefence));
    Defence.SetValue(DamageType::Energy, stats.GetPlayerStat(StatsList::EnergyDefence));
    Defence.SetValue(DamageType::Explosion, stats.GetPlayerStat(StatsList::ExplosionsDefence));
    stats.UpdateStats(resetCurrent);
    if (animController)
        animController->UpdatePlayerStats();
    if (WeaponController())
        weaponController->UpdatePlayerStats();
}

// Installs one of two landing handlers. The choice is made here and not at the landing, so this
// must be called again whenever useSuperheroLandings changes.
void Player::UpdateOnFallImpact()
{
    if (!animController)
        return;
    // The handler outlives this call, so it holds its own reference and tests it: a landing
    // reported after the player is gone does nothing.
    const Ref<Player> self = this;
    if (animController->useSuperheroLandings)
        animController->OnFallImpactCallback = [self](Vector3 velocity) {
            if (self)
                self->OnFallImpactSuperhero(velocity);
        };
    else
        animController->OnFallImpactCallback = [self](Vector3 velocity) {
            if (self)
                self->OnFallImpact(velocity);
        };
}

// Driver status and ragdoll status keep health of their own while they stand in for the hero as
// the target, so the same amount goes to them too.
void Player::AddHealth(float amount)
{
    Health.Change(amount);
    // Keeps a large gift within the maximum: 90 of 100 plus 30 gives 100.
    Health.Current = std::min(Health.Current, Health.Max);
    if (InitiatedDriverStatus && initiatedDriverStatusGO && initiatedDriverStatusGO->IsActive())
        InitiatedDriverStatus->Health.Change(amount);
    if (currentRagdoll)
        if (const Ref<RagdollStatus> status = currentRagdoll->GetComponentInChildren<RagdollStatus>())
            status->Health.Change(amount);
}

// Runs on the JumpEvent that Initialization subscribes to. Besides taking the price it restarts
// the refill delay, so repeated jumps hold regeneration back.
void Player::ChangeStaminaForJump()
{
    stats.stamina.SetAmount(-StaminaPerJump);
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

// Changes only the resting state. The active `state` follows in the next DecideMoveState that no
// other input decides.
void Player::ResetMoveState()
{
    defMoveState = MoveState::Default;
    if (animController)
        animController->ResetDrag();
}

// The hero swims when the surface lies more than the size of SwimOffset above his body; the sign
// of the offset does not matter. With the surface at 10, the body at 8.5 and an offset of -1.2,
// the depth of 1.5 is enough. Flying heroes and transformers do not swim.
bool Player::CheckSwiming()
{
    if (IsFlying() || IsTransformer || !IsInWater || !animController || !animController->Sensor())
        return false;
    const Ref<RigidBody> body = MainRigidbody();
    const float height = body ? body->Position().y : Position().y;
    return animController->Sensor()->CurrWaterSurfaceHeight() - height > std::abs(SwimOffset);
}

// Water hurts in three cases: a transformer, a hero inside a vehicle, and a swimmer whose stamina
// has run out. It must follow CheckSwiming in a step, because the third case reads IsSwiming.
bool Player::CheckDrowning()
{
    const Ref<SurfaceSensor> sensor = animController ? animController->Sensor() : Ref<SurfaceSensor>{};
    if (!sensor || !sensor->InWater() || IsFlying())
        return false;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const bool seated = interactions && interactions->inVehicle;
    if (!IsTransformer && !seated && !(IsSwiming && stats.stamina.Current <= 0))
        return false;
    // DamagePerDrow works as a number of seconds: with a maximum of 100 and a value of 10, a step
    // of 0.02 s costs 0.2, so full health lasts ten seconds before defence and regeneration are
    // counted.
    OnHit(DamageType::Water, {}, Health.Max / DamagePerDrow * Time::step, {}, {}, 0);
    return true;
}

// Decides afresh before it passes the call on, so a call for a hero on land does nothing in the
// base class.
void Player::Swim()
{
    IsSwiming = CheckSwiming();
    if (IsSwiming)
        Human::Swim();
}

void Player::OnStart()
{
    // Looked up once instead of on each step. WalkToVehicle falls back to the instance while this
    // is still empty.
    playerInteractionsManager = PlayerInteractionsManager::Instance();
}

void Player::OnEnable()
{
    Human::OnEnable();
    PlayerEnableEvent();
    if (animController)
        animController->SetCapsuleToVertical();
}

void Player::OnDisable()
{
    PlayerDisableEvent();
}

// The order inside a step matters. Swimming is decided before drowning, inputs are read before
// ProceedStamina may cancel the sprint, and the move state is settled before the aim flag and the
// animation request are built from it.
void Player::OnStep()
{
    Human::OnStep();
    // Above the height limit the hero loses health on every step with the danger indicator on. The
    // amount is scaled by the step length, so OverHighDamagePerTic acts as damage per second.
    if (ToHighToFly() && animController) {
        OnHit(DamageType::Instant, {}, animController->OverHighDamagePerTic * Time::step, {}, {}, 0);
        if (const Ref<DangerIndicator> danger = DangerIndicator::Instance())
            danger->Activate();
    } else if (const Ref<DangerIndicator> danger = DangerIndicator::Instance(); danger && danger->IsActive()) {
        danger->Deactivate();
    }
    IsSwiming = CheckSwiming();
    if (IsSwiming)
        Human::Swim();
    IsDrowning = CheckDrowning();
    ProceedWaterEffect();
    // With Remote set, a step ends after height and water: no input, stamina or movement is worked
    // out here.
    if (Remote)
        return;
    ReadInputs();
    ProceedStamina();
    Health.DoFixedUpdate();
    ProceedMove();
    Footsteps();
    // A diagonal push of (1, 1) has a length of 1.41; without the clamp diagonals would be faster
    // than straight lines.
    move = ClampLength(move, 1);
    InputManager* table = Listening ? InputManager::Instance().Get() : nullptr;
    const bool walk = ReadInput(table, InputType::Walk, false);
    // The walk input reverses the default pace. With WalkByDefault off, holding it halves the
    // movement; with WalkByDefault on, holding it gives full speed and letting go gives half.
    move *= walk != WalkByDefault ? 0.5f : 1.0f;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (Dead && cameras)
        cameras->SetMode(Modes::Type::Dead);
    if (inputs.reset) {
        if (cameras)
            cameras->ResetCameraMode();
        Resurrect(true);
    }
    const bool canShoot = animController && animController->CanShootInCurrentState();
    const bool attack = ReadInput(table, InputType::Fire, false) && !Dead && canShoot;
    // Aiming needs a living hero with a ranged weapon, either on the ground or in flight, and
    // gives way to the rope.
    const bool aimFlag = ReadInput(table, InputType::Aim, false) && !Dead && !inputs.shootRope &&
                         ((animController && animController->AnimOnGround) || IsFlying()) &&
                         GetWeaponType() == WeaponArchetype::Ranged && WeaponController() &&
                         weaponController->CurrentWeapon();
    if (const Ref<TargetManager> targets = TargetManager::Instance(); targets && targets->UseAutoAim) {
        // The crosshair drifts to the automatic target only while the hero is not attacking.
        targets->MoveCrosshair = !attack && targets->AutoAimTarget;
        targets->ColorCrosshair = targets->MoveCrosshair;
    }
    // Held by reference: the aim flag and the clearing further down change the record itself, and
    // the animation request receives its address.
    AttackState& attackRecord = UpdateAttackState(attack);
    if (attackRecord.CanAttack)
        Attack();

    // Kept so that control panels, camera and shake react to a change of state and not to each
    // step spent in it.
    const MoveState previous = state;
    DecideMoveState(aimFlag);
    // Panel 1 belongs to flight and panel 0 to walking. Sprinting and aiming leave the panel as it
    // is, in the air as on the ground.
    if (state == MoveState::Fly && previous != MoveState::Fly)
        Controls::SetControlsSubPanel(ControlsType::Character, 1);
    if (state == MoveState::Default && previous != MoveState::Default)
        Controls::SetControlsSubPanel(ControlsType::Character, 0);
    if (animController) {
        // nearWalls turns a condition that lasts for many steps into one camera change on nearing
        // the wall and one on leaving it.
        if (animController->FlyNearWalls() && !nearWalls) {
            SetCameraConfigMode("SuperFlyNearWalls");
            nearWalls = true;
        } else if (!animController->FlyNearWalls() && nearWalls) {
            SetCameraConfigMode(state == MoveState::FlySprint ? "SuperFlySprint" : "SuperFly");
            nearWalls = false;
        }
    }
    if (state != previous)
        ApplyMoveStateCamera(previous);
    // The decided state has the last word: an aim request that lost to a sprint leaves Aim false.
    attackRecord.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    Aim(attackRecord.Aim);
    const Ref<RigidBody> body = MainRigidbody();
    lookPos = (body ? body->Position() : Position()) + LookVector() * LookDistance;
    const bool seated = playerInteractionsManager && playerInteractionsManager->inVehicle;
    // Keeps the animation free of aiming and attacks while the hero walks to a vehicle, sits in
    // one or swims.
    if (MoveToCar || seated || IsSwiming) {
        attackRecord.Aim = false;
        attackRecord.CanAttack = false;
        attackRecord.MeleeAttackState = MeleeAttackState::None;
        attackRecord.RangedAttackState = RangedAttackState::None;
    }
    if (!animController)
        return;
    AnimationController::Input request;
    request.camMove = move;
    request.inputMove = {inputs.moveInput.x, inputs.moveInput.y, 0};
    request.lookPos = lookPos;
    request.crouch = state == MoveState::Crouch;
    request.jump = inputs.jump && !MoveToCar;
    request.die = Dead;
    request.reset = inputs.reset;
    request.sprint = inputs.sprint && !MoveToCar;
    request.shootRope = inputs.shootRope;
    // Taken from the resting state, not from `state`, so flight stays on while the hero sprints or
    // aims in the air.
    request.fly = defMoveState == MoveState::Fly;
    request.AttackState = &attackRecord;
    animController->Move(request);
}

void Player::ReadInputs()
{
    InputManager* table = Listening ? InputManager::Instance().Get() : nullptr;
    inputs.crouch = ReadInput(table, InputType::Crouch, false);
    inputs.moveInput = ReadInput(table, InputType::Move, Vector2{0, 0});
    // The move input comes smoothed, so a stick that is let go still reads a push for a few steps as it fades out.
    // Several steps of one frame read the same value and keep what the last change said.
    const float push = Length(inputs.moveInput);
    // Readings of 1, 0.6, 0.6, 0.3 set moveLetGo at the first 0.6. The repeated value leaves it
    // alone, and 0.3 confirms it. A later rise to 0.7 clears it again. IsMovePushed relies on
    // this.
    if (push != movePush)
        moveLetGo = push < movePush;
    movePush = push;
    inputs.sprint = ReadInput(table, InputType::Sprint, false);
    inputs.reset = ReadInput(table, InputType::Reset, false);
    inputs.jump = ReadInput(table, InputType::Jump, false);
    inputs.shootRope = ReadInput(table, InputType::ShootRope, false);
    inputs.fly = ReadInput(table, InputType::Fly, false);
}

// Works on the inputs just read and may change them: a sprint the hero can't pay for is cancelled,
// and one he can pay for pushes the stick fully forward. ProceedMove must therefore run after it.
void Player::ProceedStamina()
{
    CharacterStat& stamina = stats.stamina;
    const float cost = IsFlying() ? StaminaPerFlySprint : StaminaPerSprint;
    const float forward = animController ? animController->GetForwardAmount() : 0;
    StaminaRefillDelay -= Time::step;
    // Refilling waits for the delay to run out and for a calm hero. The sprint input is tested
    // before it can be cancelled below, so holding the button blocks the refill even when the
    // sprint is refused.
    if (StaminaRefillDelay <= 0 && !inputs.sprint && !inputs.jump && forward < 0.5f && !IsSwiming)
        stamina.DoFixedUpdate();
    if (IsSwiming)
        stamina.SetAmount(-StaminaPerSwim * Time::step);
    // The cost is that of a whole second, although it is charged step by step: at a cost of 10, a
    // sprint ends with just under 10 left and does not run the bar down to zero.
    if (inputs.sprint && stamina.Current < cost) {
        inputs.sprint = false;
        if (stamina.StatDisplay)
            stamina.StatDisplay->OnChanged(cost);
    }
    // Sprinting is charged only while the hero moves forward; holding the button at a standstill
    // costs nothing.
    if (inputs.sprint && forward > 0) {
        stamina.SetAmount(-cost * Time::step);
        StaminaRefillDelay = StaminaRefillDelayTimeout;
    }
    // A sprint sets the forward push to full and keeps the sideways one: a stick at (0.3, 0)
    // becomes (0.3, 1).
    if (inputs.sprint)
        inputs.moveInput.y = 1;
    // Scenes without help offers are not asked, so that no step warns of the missing manager.
    if (stamina.Current < std::max(StaminaPerJump, stamina.RegenPerSecond * needStaminaKoef) &&
        HelpfullAdsManager::HasInstance())
        HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::Stamina);
    // With a maximum of 100 the warning starts below 15. The IsPlaying test keeps the sound from
    // starting over on each step.
    if (stamina.Current < LowStaminaShare * stamina.Max) {
        if (StaminaAduioSource && !StaminaAduioSource->IsPlaying())
            StaminaAduioSource->Play();
        if (stamina.StatDisplay)
            stamina.StatDisplay->OnChanged(0);
    } else if (StaminaAduioSource && StaminaAduioSource->IsPlaying()) {
        StaminaAduioSource->Stop();
    }
    if (WeaponController())
        if (const Ref<Weapon> weapon = weaponController->CurrentWeapon())
            if (const Ref<EnergyAmmoRangedWeapon> energy = weapon.As<EnergyAmmoRangedWeapon>())
                weaponController->UpdateAmmoText(energy);
}

void Player::ProceedMove()
{
    if (MoveToCar) {
        WalkToVehicle();
        return;
    }
    ProceedCameraMove();
}

// Turns the stick into a direction relative to the camera, or to the world axes when there is no
// camera. On foot the camera's forward is flattened first, so looking down does not slow the hero;
// in flight its slope stays, so pushing forward climbs or dives.
void Player::ProceedCameraMove()
{
    if (cam) {
        camForward = cam->Forward();
        if (!IsFlying())
            camForward = Normalized(Horizontal(camForward));
        move = inputs.moveInput.y * camForward + inputs.moveInput.x * cam->Right();
    } else {
        move = {inputs.moveInput.x, 0, inputs.moveInput.y};
    }
    // GetInOutVehicle takes a timer at its limit as a reason to skip the entry animation, so
    // ordinary movement keeps it at zero.
    MoveToCarTimer = 0;
    if (agent)
        agent->SetEnabled(false);
}

// One step of the automatic walk to LastDrivableVehicle. It ends when the vehicle is gone or too
// far, when the player takes over, when time runs out or at the door. On each of these ways out
// MoveToCar is cleared first, so the next step goes back to camera movement.
void Player::WalkToVehicle()
{
    MoveToCarTimer += Time::step;
    const Ref<PlayerInteractionsManager> interactions =
        playerInteractionsManager ? playerInteractionsManager : PlayerInteractionsManager::Instance();
    const Ref<DrivableVehicle> vehicle = interactions ? interactions->LastDrivableVehicle : Ref<DrivableVehicle>{};
    if (!interactions || !vehicle || !CarToMove) {
        MoveToCar = false;
        return;
    }
    // A vehicle that moves faster than this restarts the clock, so entry by time-out needs it to
    // stay slow for the whole of MoveToCarTimeout. The timer is then left at its limit, which
    // makes GetInOutVehicle seat the hero at once, for example when something bars his path.
    if (vehicle->Speed() > BlocketMoveToCarSpeed) {
        MoveToCarTimer = 0;
    } else if (MoveToCarTimer >= MoveToCarTimeout && interactions->IsAbleToInteractWithVehicle()) {
        if (agent)
            agent->SetEnabled(false);
        MoveToCar = false;
        interactions->InteractionWithVehicle();
        return;
    }
    const Ref<RigidBody> body = MainRigidbody();
    const Vector3 at = body ? body->Position() : Position();
    if (Distance(at, vehicle->Position()) > RangeToStop) {
        MoveToCar = false;
        if (agent)
            agent->SetEnabled(false);
    }
    // The player's own input wins over the walk.
    if (IsMovePushed()) {
        MoveToCar = false;
        if (agent)
            agent->SetEnabled(false);
        interactions->RemoveObstacles();
    }
    // Handled in this same step, so the hero answers to the stick at once instead of losing a
    // step.
    if (!MoveToCar) {
        ProceedCameraMove();
        return;
    }
    const Vector3 target = GetCarToMovePosition();
    Vector3 steering = target;
    // The agent only finds the way: its next steering point gives a direction, and the animation
    // controller does the moving. Without an agent the hero heads straight for the target.
    if (agent) {
        agent->SetEnabled(true);
        agent->SetDestination(target);
        steering = agent->SteeringTarget();
    }
    Vector3 offset;
    // DistanceForDoor is compared with a squared distance, so a value of 4 means two units. The
    // door must also be clear for the entry to begin here.
    if (DistanceSquared(at, target) <= DistanceForDoor && interactions->IsAbleToInteractWithVehicle() &&
        !vehicle->IsDoorBlockedOffset(BlockedLayerMask, GetObject(), offset, true)) {
        if (agent)
            agent->SetEnabled(false);
        MoveToCar = false;
        interactions->InteractionWithVehicle();
        move = {};
        return;
    }
    // Only the horizontal part counts, so a target above or below does not shorten the walk. A
    // result shorter than fakeRunningVector.x, as when the averaged directions cancel out, is
    // replaced by that fixed vector so that the hero keeps going.
    move = SmoothVelocityVector(Normalized(Horizontal(steering - at)));
    if (Length(move) < fakeRunningVector.x)
        move = fakeRunningVector;
}

// A stick that is fading out after release does not count as a push. A sprint does, even with the
// stick at rest, because ProceedStamina has already set the forward input for it.
bool Player::IsMovePushed() const
{
    return LengthSquared(inputs.moveInput) > 0 && (inputs.sprint || !moveLetGo);
}

// The place is worked out again only after CarToMoveUpdateTime and kept in between, so it can
// trail a moving vehicle by that long. With nothing to walk to, the hero's own position is
// returned.
Vector3 Player::GetCarToMovePosition()
{
    if (!CarToMove)
        return Position();
    const float now = Time::SinceSceneLoad();
    if (now < CarToMoveTime)
        return CarToMovePosition;
    CarToMoveTime = now + CarToMoveUpdateTime;
    // The search reaches five agent radii: a radius of 0.5 gives 2.5 units. When no walkable point
    // lies that near, the raw position is used.
    const float reach = 5 * (agent ? agent->radius : 0.5f);
    const std::optional<NavHit> hit =
        NavMesh::SamplePosition(CarToMove->Position(), reach, agent ? agent->areaMask : allNavAreas);
    CarToMovePosition = hit ? hit->position : CarToMove->Position();
    return CarToMovePosition;
}

// A running mean of the latest horizontal directions, so that a new corner of the path turns the
// hero over several steps. Seven samples of (1, 0) and three of (0, 1) give (0.7, 0.3), which
// comes out as about (0.92, 0, 0.39).
Vector3 Player::SmoothVelocityVector(Vector3 v)
{
    velocityFilter.push_back({v.x, v.z});
    if (static_cast<int>(velocityFilter.size()) > SteeringSamples)
        velocityFilter.pop_front();
    Vector2 sum{0, 0};
    for (Vector2 sample : velocityFilter)
        sum += sample;
    // The list can't be empty here, since a sample has just been added.
    sum /= static_cast<float>(velocityFilter.size());
    return Normalized(Vector3{sum.x, 0, sum.y});
}

// Picks the state by fixed priority: sprint, aim, crouch, the fly toggle, then the resting state.
// After a toggle, needToSwitchDefMoveState bars the first three until a step gets to the end, so
// the new resting state takes hold before any of them can cover it.
void Player::DecideMoveState(bool aimFlag)
{
    const bool aim = attackState.Aim || aimFlag;
    // A sprint gives way while the fly input is on; otherwise the toggle below could not be
    // reached during one.
    if (inputs.sprint && !inputs.fly && !needToSwitchDefMoveState) {
        if (defMoveState == MoveState::Fly)
            state = MoveState::FlySprint;
        else if (animController && animController->AnimOnGround)
            state = MoveState::Sprint;
        else
            state = MoveState::Default;
        return;
    }
    if (aim && !needToSwitchDefMoveState) {
        state = IsFlying() ? MoveState::FlyAim : MoveState::Aim;
        return;
    }
    if (inputs.crouch && !needToSwitchDefMoveState) {
        state = MoveState::Crouch;
        return;
    }
    if (animController && animController->UseSuperFly && inputs.fly && animController->CanStartSuperFly()) {
        const float now = Time::SinceSceneLoad();
        // A toggle taken at 10.0 s makes the fly input count for nothing until after 10.3 s, so
        // one press does not switch flight on and off again.
        if (now - moveStateSwitchTime > FlyToggleDelay) {
            if (defMoveState == MoveState::Fly)
                ResetMoveState();
            else
                defMoveState = MoveState::Fly;
            needToSwitchDefMoveState = true;
            moveStateSwitchTime = now;
        }
        // `state` keeps its old value while the fly input lasts; the change shows on the first
        // step without it.
        return;
    }
    needToSwitchDefMoveState = false;
    state = defMoveState;
}

void Player::ApplyMoveStateCamera(MoveState previous)
{
    const Ref<EffectManager> effects = EffectManager::Instance();
    switch (state) {
    case MoveState::Default:
        SetCameraConfigMode("Default");
        break;
    case MoveState::Crouch:
        SetCameraConfigMode("Crouch");
        break;
    case MoveState::Sprint:
        SetCameraConfigMode("Sprint");
        if (effects)
            if (const Ref<CameraEffect> shake = effects->Create(CameraEffects::Type::SprintShake)) {
                // The shake has no end of its own: it is stopped below when the state leaves
                // Sprint, and in ReplaceOnRagdoll when the hero is knocked down.
                shake->Loop = true;
                shake->Play();
            }
        break;
    case MoveState::Fly:
        SetCameraConfigMode("SuperFly");
        break;
    case MoveState::FlySprint:
        SetCameraConfigMode("SuperFlySprint");
        break;
    case MoveState::Aim:
    case MoveState::FlyAim:
        // The move state does not tell a gun from bare hands, so the attack record decides which
        // aiming view is used.
        SetCameraConfigMode(attackState.RangedAttackState != RangedAttackState::None ? "Aim" : "MeleeAim");
        break;
    }
    if (previous == MoveState::Sprint && effects)
        if (const Ref<CameraEffect> shake = effects->Create(CameraEffects::Type::SprintShake))
            shake->Stop();
}

void Player::SetCameraConfigMode(std::string_view name) const
{
    if (const Ref<CameraMode> mode = CurrentCameraMode())
        mode->SetCameraConfigMode(std::string(name));
}

// Keeps the effect on the water surface straight below or above the hero, also while he flies over
// water. It stops as soon as there is no water or no sensor to give the surface height.
void Player::ProceedWaterEffect()
{
    if (!WaterEffect)
        return;
    const Ref<SurfaceSensor> sensor = animController ? animController->Sensor() : Ref<SurfaceSensor>{};
    const bool wet = IsInWater || (IsFlying() && sensor && sensor->AboveWater());
    if (!wet || !sensor) {
        WaterEffect->Stop();
        return;
    }
    const Ref<RigidBody> body = MainRigidbody();
    const Vector3 at = body ? body->Position() : Position();
    WaterEffect->GetObject().SetPosition({at.x, sensor->CurrWaterSurfaceHeight(), at.z});
    WaterEffect->Play();
}

// Damage grows with the square of the vertical speed above the threshold, scaled so that a mass of
// 75 counts once. With a threshold of 10, a landing at 14 costs 4 * 4 = 16, and twice the mass
// costs 32. Sideways speed plays no part, and water takes the fall without harm.
void Player::OnFallImpact(Vector3 velocity)
{
    const float speed = std::abs(velocity.y);
    if (speed > FallVelocityTreshhold && !IsInWater) {
        const Ref<RigidBody> body = MainRigidbody();
        // Without a body the mass of 75 makes the factor 1.
        const float mass = body ? body->Mass() : 75;
        const float excess = speed - FallVelocityTreshhold;
        OnHit(DamageType::Collision, {}, excess * excess * mass / 75, body ? body->Position() : Position(),
              GetObject().Up(), 0);
        // A lethal fall has already made its own ragdoll: only a survivor is knocked down.
        if (!Dead && !RDCollInvul())
            Human::ReplaceOnRagdoll(true, false);
    }
    if (Time::SinceSceneLoad() > QuietLandingTime)
        PlayFallEffect(speed);
}

// This kind of landing costs no health. A speed that reaches TriggerSpeed after weighting by
// TriggerSpeedMults gives the camera effect and the explosion; a slower one, or one in water,
// gives neither.
void Player::OnFallImpactSuperhero(Vector3 velocity)
{
    if (Time::SinceSceneLoad() < QuietSuperLandingTime)
        return;
    const float speed = Length(velocity * TriggerSpeedMults);
    if (speed < TriggerSpeed || IsInWater)
        return;
    PlayFallEffect(speed);
    LandingExplosion();
}

void Player::PlayFallEffect(float impactVelocity) const
{
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects)
        return;
    if (const Ref<Fall> fall = effects->Create<Fall>()) {
        fall->ImpactVelocity = impactVelocity;
        fall->Play();
    }
}

void Player::LandingExplosion()
{
    if (!LandingExplosionPrefab || !UseSuperLandingExplosion || !PoolManager::HasInstance())
        return;
    const Ref<RigidBody> body = MainRigidbody();
    const Vector3 at = body ? body->Position() : Position();
    // The height comes from the sensor's ground surface, so the blast sits on the ground and not
    // at the body's centre. Without a sensor the body's own height is used.
    const float ground =
        animController && animController->Sensor() ? animController->Sensor()->CurrGroundSurfaceHeight() : at.y;
    const Vector3 place{at.x + LandingExplosionOffset.x, ground + LandingExplosionOffset.y,
                        at.z + LandingExplosionOffset.z};
    if (const Ref<Explosion> explosion = PoolManager::Instance()->GetFromPool<Explosion>(LandingExplosionPrefab, place))
        explosion->Init(this, {GetObject()});
}

void Player::Footsteps()
{
    if (!AudioSource)
        return;
    if (IsFlying()) {
        // The flight sounds come from the default form's player, so the other forms need none of
        // their own; this object's list serves only when there is no default player.
        const Ref<PlayerManager> players = PlayerManager::Instance();
        const Ref<Player> original = players ? players->DefaulPlayer() : Ref<Player>{};
        const std::vector<Ref<AudioClip>>& sounds = original ? original->FlySounds : FlySounds;
        if (!AudioSource->IsPlaying() && !sounds.empty()) {
            AudioSource->SetClip(sounds[Random::Range(0, static_cast<int>(sounds.size()))]);
            AudioSource->Play();
            FlyingSound = true;
        }
        const float pace = animController ? std::max(std::abs(animController->GetForwardAmount()),
                                                     std::abs(animController->GetStrafeAmount()))
                                          : 0;
        const float top = animController ? animController->MaxHigh : 100;
        // Comes down to height divided by MaxHigh: at 60 of 100 it is 0.6. With a pace of 1 the
        // pitch is then 1 + 0.75 * 0.36 = 1.27 and the volume 1.36 times the sound setting.
        const float height = 1 - (top - (rigidbody ? rigidbody->Position().y : Position().y)) / top;
        AudioSource->pitch = pace + 0.75f * height * height;
        AudioSource->volume = (pace + height * height) * SoundManager::Instance().GetSoundValue();
        return;
    }
    // Flight has changed the pitch and volume of the source that footsteps share, so both are put
    // back before the base class uses it.
    if (FlyingSound) {
        AudioSource->Stop();
        AudioSource->pitch = 1;
        AudioSource->volume = SoundManager::Instance().GetSoundValue();
        FlyingSound = false;
    }
    Human::Footsteps();
}

void Player::ReplaceOnRagdoll(bool canWakeUp, Ref<Object>& initRagdoll, bool isDrowning)
{
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        if (const Ref<CameraEffect> shake = effects->Create(CameraEffects::Type::SprintShake))
            shake->Stop();
    // Flight is dropped before the swap unless KeepFlyingAfterRagdoll is set, so that the hero
    // gets up walking and not flying.
    if (!animController || !animController->KeepFlyingAfterRagdoll)
        ResetMoveState();
    Human::ReplaceOnRagdoll(canWakeUp, initRagdoll, isDrowning);
}

// Decides which hits reach the base class. Small dynamic objects never do, nor does anything while
// swimming, and with superhero landings only the big dynamic layer passes.
void Player::OnCollisionEnter(const Collision& collision)
{
    const int layer = collision.OtherObject().Layer();
    // Static, so the layer's name is looked up once and not at each contact.
    static const int smallDynamic = Layers::Number("SmallDynamic");
    if (layer == smallDynamic || IsSwiming)
        return;
    if (animController && animController->useSuperheroLandings && layer != bigDynamicLayerNumber)
        return;
    Human::OnCollisionEnter(collision);
}

// Contact knocks the hero down only in animation states that ask for it, and not while he is dead,
// a transformer or covered by RDCollInvul.
void Player::OnCollisionSpecific(const Collision& /*col*/)
{
    if (IsTransformer || !animController || !animController->NeedCollisionCheckInCurrentState())
        return;
    if (!Dead && !RDCollInvul())
        Human::ReplaceOnRagdoll(true, false);
}

void Player::VelocityCheck()
{
    if (animController && animController->NeedSpeedCheckInCurrentState())
        Human::VelocityCheck();
}

void Player::OnDie()
{
    // Several hits can arrive after the fatal one; the flag lets the death run once.
    if (!Dead)
        OnDieAction(false);
}

// In a vehicle DieInCar takes over, and neither the base death nor PlayerDieManager is called from
// here. A transformer is shut down in both cases, and Resurrect starts it again.
void Player::OnDieAction(bool notDie)
{
    if (notDie)
        return;
    Dead = true;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->inVehicle) {
        interactions->DieInCar();
    } else {
        Human::OnDie();
        if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance())
            deaths->OnPlayerDie();
    }
    if (const Ref<Game::Transformer> robot = GetComponent<Game::Transformer>())
        robot->DeInit();
}

// A hero who dies standing gets a ragdoll that can't wake up. One who already lies as a ragdoll
// keeps it, and that one is closed off, so there are never two.
void Player::OnDieSpecific()
{
    if (!currentRagdoll) {
        Human::ReplaceOnRagdoll(false, IsSwiming);
        return;
    }
    if (const Ref<Game::RagdollWakeUper> wakeUper = currentRagdoll->GetComponentInChildren<Game::RagdollWakeUper>())
        wakeUper->DeInitRagdoll(true, false, false);
}

// Does nothing without a current ragdoll, so PlayerManager can call it before each change of form
// without asking first.
void Player::ResetRagdoll()
{
    if (!currentRagdoll)
        return;
    if (const Ref<Game::RagdollWakeUper> wakeUper = currentRagdoll->GetComponentInChildren<Game::RagdollWakeUper>())
        wakeUper->DeInitRagdoll(Dead, false, true);
}

// Puts back the on-foot parts that seats, ragdolls and death switch off, then refills health and
// stamina and returns camera, map and controls to the hero. It does not depend on which of them
// had been switched off.
void Player::Resurrect(bool reg)
{
    HitEntity::Resurrect(reg);
    ClearCurrentRagdoll();
    // A JumpOut still waiting for its animation would otherwise go on later and could turn the
    // revived hero into a ragdoll.
    StopAllRoutines();
    MoveToCar = false;
    GetObject().SetActive(true);
    // The hero may still be attached to the vehicle he died in; without a parent he no longer
    // moves with it.
    GetObject().SetParent({});
    if (collider)
        collider->SetEnabled(true);
    // The body is made dynamic first, since a kinematic one does not take velocities; zeroing them
    // then removes the motion left from the fall.
    if (const Ref<RigidBody> body = MainRigidbody()) {
        body->SetKinematic(false);
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    if (CharacterSensor)
        CharacterSensor->GetObject().SetActive(true);
    SetEnabled(true);
    Dead = false;
    Health.Setup();
    stats.stamina.Setup();
    CheckReloadOnWakeUp();
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        animator->SetEnabled(true);
        animator->Rebind();
    }
    if (animController) {
        animController->SetEnabled(true);
        animController->CancelRope();
        animController->Reset();
        animController->ClimbEnd();
    }
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) {
        // The camera may still be following the ragdoll's hips, as JumpOut leaves it.
        cameras->SetCameraTarget(GetObject());
        cameras->ResetCameraMode();
        if (cameras->ActivateModeOnStart)
            cameras->ActivateModeOnStart->SetCameraConfigMode("Default");
        if (const Ref<CameraMode> mode = cameras->GetCurrentCameraMode())
            mode->Reset();
    }
    if (const Ref<MiniMap> map = MiniMap::Instance())
        map->SetTarget(GetObject());
    if (TrafficManager::HasInstance())
        TrafficManager::Instance()->ResetTransformersSpawnTime();
    // Flight does not outlast death: the resting state and the control panel both go back to
    // walking.
    ResetMoveState();
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    if (animController) {
        if (animController->Sensor())
            animController->Sensor()->Reset();
        animController->ResetCollisionNormal();
    }
    if (const Ref<Game::Transformer> robot = GetComponent<Game::Transformer>()) {
        // Counterpart of DeInit in OnDieAction; a transformer comes back as a robot whatever form
        // it died in.
        robot->Init(TransformerForm::Robot);
        if (animController)
            animController->ExitAnimEnd();
    }
}

void Player::AddAmmoForCurrentWeapon()
{
    if (WeaponController() && weaponController->CurrentWeapon())
        if (const Ref<AmmoManager> ammo = AmmoManager::Instance())
            ammo->AddAmmo(weaponController->CurrentWeapon()->AmmoType);
}

bool Player::CheckIsPlayerWeapon(const Ref<Weapon>& weapon)
{
    return WeaponController() && weaponController->CheckIsThisWeaponControllerWeapon(weapon);
}

void Player::ShowWeapon()
{
    if (WeaponController())
        weaponController->ShowWeapon();
}

void Player::LostCurrentWeapon()
{
    if (GameManager::ShowDebugs)
        Log::Info("Need implement this function in weapon controlle");
}

void Player::BakeRootModelOnPose(Object& newPose)
{
    if (rootModel)
        CopyTransformRecurse(newPose, *rootModel);
}

// Keeps the heading and drops pitch and roll, so the hero stands upright: angles of (30, 90, 10)
// become (0, 90, 0).
void Player::ResetRotation()
{
    GetObject().SetEulerAngles({0, GetObject().EulerAngles().y, 0});
}

// Switches the on-foot parts off on the way in and on again on the way out, then takes one of
// three ways: thrown out at once, seated at once, or an animation started by the controller.
// `isInOut` is true for getting in. Nothing happens without a vehicle.
void Player::GetInOutVehicle(bool isInOut, bool force, Ref<DrivableVehicle> vehicle, bool crash)
{
    if (!vehicle)
        return;
    const bool out = !isInOut;
    // The on-foot crosshair has nothing to aim from a seat: it goes with the hero into the vehicle and back out.
    if (const Ref<TargetManager> targets = TargetManager::Instance())
        targets->HideCrosshair = isInOut;
    if (animController)
        animController->SetEnabled(out);
    if (collider)
        collider->SetEnabled(out);
    if (dontGoThroughThings)
        dontGoThroughThings->SetEnabled(out);
    if (CharacterSensor)
        CharacterSensor->GetObject().SetActive(out);
    // A kinematic body is not pushed about by physics while the vehicle carries the hero. A
    // transformer's body is left as it is.
    if (!IsTransformer)
        if (const Ref<RigidBody> body = MainRigidbody())
            body->SetKinematic(isInOut);
    if (isInOut) {
        SetEnabled(false);
        if (WaterEffect)
            WaterEffect->Stop();
        if (WeaponController())
            weaponController->HideWeapon();
    } else {
        if (const Ref<Animator> animator = GetComponent<Animator>())
            animator->SetEnabled(true);
        // The weapon is shown at once only when no exit animation will play; during one the hands
        // are still busy.
        if ((!vehicle->HasExitAnimation() || crash) && WeaponController())
            weaponController->ShowWeapon();
    }
    Vector3 offset{};
    // The door test must stay first in this condition: it fills `offset`, which both the forced
    // exit and the choice of side below use. Behind `crash` it would be skipped in a crash, and
    // the offset would stay zero.
    if (out && (vehicle->IsDoorBlockedOffset(BlockedLayerMask, GetObject(), offset, false) || crash ||
                !vehicle->HasExitAnimation())) {
        ForcedOutOfTheVehicle(offset, vehicle);
        vehicle->ResetDriver();
    } else if (isInOut && (MoveToCarTimer >= MoveToCarTimeout || !vehicle->HasEnterAnimation() ||
                           Angle(vehicle->GetObject().Up(), {0, 1, 0}) > CriticalAngleUpVehicle)) {
        // Reached when the walk ran out of time, when there is no entry animation, or when the
        // vehicle leans more than CriticalAngleUpVehicle from upright. The timer is cleared
        // afterwards so that the next entry is not taken for a late one too.
        EnterToVehicleInstantly(vehicle);
        MoveToCarTimer = 0;
    } else {
        vehicle->AnimateGetInOut = true;
        const Ref<RigidBody> body = MainRigidbody();
        // On the way in the offset is still zero, so the side is simply the one where the hero
        // stands. On the way out it includes the shift from the door test.
        const bool toLeft = vehicle->PointOnTheLeft((body ? body->Position() : Position()) + offset);
        if (out && !IsTransformer && body)
            body->MovePosition(vehicle->GetExitPosition(toLeft));
        if (animController)
            animController->GetInOutVehicle(vehicle->GetInOutType(), isInOut, force, toLeft, false, false);
        if (out)
            vehicle->ResetDriver();
    }
    CheckReloadOnWakeUp();
    PlayerGetInOutVehicleEvent(isInOut);
}

// Seats the hero without an animation. He is put at the first entry point, then his skeleton is
// matched to the driver's in one go; a transformer is not moved.
void Player::EnterToVehicleInstantly(Ref<DrivableVehicle> vehicle)
{
    vehicle->AnimateGetInOut = false;
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetEnabled(false);
    const auto& points = vehicle->VehiclePoints.EnterFromPositions;
    if (!IsTransformer && !points.empty() && points.front())
        if (const Ref<RigidBody> body = MainRigidbody())
            body->GetObject().SetPose(points.front()->Position(), noRotation);
    // A vehicle that drives the player's animations itself needs no pose set from here.
    if (vehicle->IsControlsPlayerAnimations() || !animController)
        return;
    animController->SetGetInTrigger(vehicle);
    if (animController->MainAnimator)
        animController->MainAnimator->SetEnabled(false);
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->CharacterHips() && interactions->DriverHips()) {
        // A blend of 1 is the whole way: the hips reach the seat and the bones take the driver's
        // pose at once, where the usual TweakingTic of 0.2 spreads this over many frames.
        interactions->MoveCharacterToSitPosition(*interactions->CharacterHips(), *interactions->DriverHips(), 1);
        interactions->TweakingSkeleton(*interactions->CharacterHips(), *interactions->DriverHips(), 1);
    }
}

// The way out without an animation: the hero is detached, gets his physics back and is put beside
// the vehicle, at the offset found by the door test.
void Player::ForcedOutOfTheVehicle(Vector3 offset, Ref<DrivableVehicle> vehicle)
{
    GetObject().SetParent({});
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->Rebind();
    vehicle->AnimateGetInOut = false;
    SetEnabled(true);
    if (const Ref<RigidBody> body = MainRigidbody()) {
        body->SetKinematic(false);
        body->MovePosition(vehicle->Position() + offset);
    }
    if (animController) {
        // Start and end follow each other directly, so the controller goes through both halves of
        // an exit although no animation plays.
        animController->ExitAnimStart();
        animController->ExitAnimEnd();
    }
}

// Transformers take no part in this. The driver is cleared from the vehicle here, without waiting
// for the routine to run its course.
void Player::JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll,
                                bool /*lookOnVehicleFirst*/, bool jumpInAir, bool revertYRotateOnFinish,
                                Ref<DrivableVehicle> vehicle)
{
    if (IsTransformer)
        return;
    StartRoutine(JumpOut(canWakeUp, animationTimeLength, isReplaceOnRagdoll, jumpInAir, revertYRotateOnFinish));
    if (vehicle)
        vehicle->ResetDriver();
}

// Runs over several steps: it starts the animation, moves the body to the jump-out point one step
// later, waits for the animation's length and only then gives the hero his physics and controls
// back. Resurrect can cut it short at either wait.
Routine Player::JumpOut(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool jumpInAir,
                        bool revertYRotateOnFinish)
{
    if (animController) {
        animController->tweakStart = false;
        animController->SetEnabled(true);
        animController->ExitAnimStart();
    }
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetEnabled(true);
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // Read before the first wait, so the place of the jump and the push at the end belong to the
    // vehicle being left even if LastDrivableVehicle changes meanwhile.
    const Ref<DrivableVehicle> vehicle = interactions ? interactions->LastDrivableVehicle : Ref<DrivableVehicle>{};
    if (animController && vehicle)
        animController->GetInOutVehicle(vehicle->GetInOutType(), false, false, true, true, jumpInAir);
    co_await NextStep();
    const Ref<RigidBody> body = MainRigidbody();
    // A hero who died in the meantime is left where he is.
    if (vehicle && vehicle->VehiclePoints.JumpOutPosition && !Dead && body)
        body->MovePosition(vehicle->VehiclePoints.JumpOutPosition->Position());
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->SetCameraTarget(GetObject());
    co_await Seconds(animationTimeLength);
    // Parent, collider and physics change only after the wait, so that collisions don't disturb
    // the hero while the animation carries him out.
    GetObject().SetParent({});
    if (collider)
        collider->SetEnabled(true);
    if (body)
        body->SetKinematic(false);
    SetEnabled(true);
    if (CharacterSensor)
        CharacterSensor->GetObject().SetActive(true);
    if (animController)
        animController->ExitAnimEnd();
    if (isReplaceOnRagdoll) {
        Human::ReplaceOnRagdoll(canWakeUp, false);
        const Ref<Object> hips = GetRagdollHips();
        if (const Ref<CameraManager> cameras = CameraManager::Instance(); cameras && hips)
            cameras->SetCameraTarget(hips);
        const Ref<RigidBody> hipsBody = hips ? hips->GetComponent<RigidBody>() : Ref<RigidBody>{};
        const Ref<RigidBody> vehicleBody = vehicle ? vehicle->MainRigidbody() : Ref<RigidBody>{};
        // The ragdoll carries on with the vehicle's motion. VelocityChange leaves mass out of it:
        // a vehicle moving at (0, 0, 10) adds (0, 0.2, 30) to the velocity of the hips.
        if (hipsBody && vehicleBody)
            hipsBody->AddForce(vehicleBody->Velocity() * 3.0f + Vector3{0, 0.2f, 0}, ForceMode::VelocityChange);
    }
    if (revertYRotateOnFinish && body) {
        body->MoveRotation(LookRotation(-GetObject().Forward()));
        if (cam)
            cam->SetForward(GetObject().Forward());
    }
    if (dontGoThroughThings)
        dontGoThroughThings->SetEnabled(true);
    ResetRotation();
}

// Getting in takes a driver status from the pool, fixes it to the vehicle and makes it the
// CurrentDriver, which PlayerManager::PlayerAsTarget then offers as the target. Getting out gives
// the object back to the pool.
void Player::ProceedDriverStatus(Ref<DrivableVehicle> vehicle, bool isGettingIn, float delayedActivateTime)
{
    if (!isGettingIn) {
        // The field is not emptied here: the handler registered below does that, so it also
        // happens when the pool takes the object back for another reason.
        if (initiatedDriverStatusGO && PoolManager::HasInstance())
            PoolManager::Instance()->ReturnToPool(initiatedDriverStatusGO);
        return;
    }
    if (!DriverStatusPrefab || !vehicle || !PoolManager::HasInstance())
        return;
    PoolManager& pools = *PoolManager::Instance();
    const Ref<Object> box = pools.GetFromPool(DriverStatusPrefab);
    if (!box)
        return;
    const Ref<DrivableVehicle> owner = vehicle;
    // The vehicle is captured because the subscription has to be removed from the same one it was
    // made for. It may be gone by then, hence the test.
    pools.AddBeforeReturnEvent(box, this, [this, owner] {
        if (owner && InitiatedDriverStatus)
            InitiatedDriverStatus->DamageEvent.Remove(owner.Get(), &DrivableVehicle::OnDriverStatusDamageEvent);
        initiatedDriverStatusGO = {};
    });
    // Attached first, so that the position and angles from VehicleSpecific are set relative to the
    // vehicle.
    box->SetParent(vehicle->GetObject(), Keep::LocalPose);
    if (const Ref<VehicleSpecific> specific = vehicle->VehicleSpecificPrefab) {
        box->SetLocalPosition(specific->PlayerDriverStatusPosition);
        box->SetLocalEulerAngles(specific->PlayerDriverStatusRotation);
    }
    initiatedDriverStatusGO = box;
    InitiatedDriverStatus = box->GetComponent<DriverStatus>();
    if (!InitiatedDriverStatus)
        return;
    // Hits on the driver status are reported to the vehicle until the object goes back to the
    // pool.
    InitiatedDriverStatus->DamageEvent.Add(vehicle.Get(), &DrivableVehicle::OnDriverStatusDamageEvent);
    InitiatedDriverStatus->Init(GetObject(), vehicle->DriverIsVulnerable());
    vehicle->CurrentDriver = InitiatedDriverStatus;
    // With a delay the status starts inactive, so it is not in play until the time has passed.
    if (delayedActivateTime > 0) {
        box->SetActive(false);
        CallAfter(delayedActivateTime, [this] { DelayedDriverStatusActivator(); });
    }
}

// The hero may have left the seat during the delay; the field is then empty and nothing is
// switched on.
void Player::DelayedDriverStatusActivator()
{
    if (initiatedDriverStatusGO)
        initiatedDriverStatusGO->SetActive(true);
}

} // namespace Game
