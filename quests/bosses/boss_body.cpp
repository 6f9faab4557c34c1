/*
 * Carries out a boss's orders to walk, turn and attack. An attack runs from Atack, which hands the
 * weapon's clip and a delegate to the animation controller, through the clip's action event and
 * back to ActionHandler, where the weapon spawns a shot and starts it with Init. The animation
 * controller's busy and dead state is shared: it gates new attacks and also halts the agent and
 * the turning. The links to the agent and the animation controller must be set before orders
 * arrive, since the order methods use them unchecked.
 */
#include "quests/bosses/boss_body.h"

#include "character/health/hit_entity.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navmesh/navmesh_agent.h"
#include "quests/bosses/boss_manager.h"
#include "quests/bosses/state_controller.h"

namespace Game {

REGISTER_CLASS(BossAnimationController, Component);
REGISTER_CLASS(BossMovment, Component);
REGISTER_CLASS(BossWeapon, Component);
REGISTER_CLASS(Smash, BossWeapon);
REGISTER_CLASS(BossShooting, Component);
REGISTER_CLASS(ShotWeapon, Component);
REGISTER_CLASS(RocketShot, ShotWeapon);
REGISTER_CLASS(SmashShot, ShotWeapon);
REGISTER_CLASS(LaserRingShot, ShotWeapon);

namespace {

// These names must match the parameters of the animator graph: the first is set as a float, the
// other two as bools.
const ParameterId velocityParameter("Velocity");
const ParameterId doActionParameter("DoAction");
const ParameterId dieParameter("Die");

// Falls back to a default Vector3 when there is no interactions manager.
Vector3 PlayerPosition()
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions ? interactions->GetPlayerPosition() : Vector3();
}

} // namespace

// The animator.

void BossAnimationController::Describe(TypeInfo<BossAnimationController>& type)
{
    // StartAction, Action and EndAction are called by the clips, so these strings have to stay
    // equal to the event names the clips carry.
    type.Field("m_MainAnimator", &BossAnimationController::m_MainAnimator)
        .Method("StartAction", &BossAnimationController::StartAction)
        .Method("Action", &BossAnimationController::Action)
        .Method("EndAction", &BossAnimationController::EndAction)
        .Method("SetDie", &BossAnimationController::SetDie)
        .Property("CanPlayAction", &BossAnimationController::CanPlayAction)
        .Property("IsDead", &BossAnimationController::IsDead);
}

void BossAnimationController::OnCreate()
{
    // Each copy plays its own clips in the action slot: the replacement is the animator's own, never the graph's.
    if (!m_MainAnimator)
        m_MainAnimator = GetComponent<Animator>();
}

// A state whose normalized time has reached 1 has run through and no longer counts as playing.
bool BossAnimationController::AnimatorIsPlaying() const
{
    return m_MainAnimator && m_MainAnimator->CurrentState().normalizedTime < 1;
}

bool BossAnimationController::AnimatorIsPlaying(std::string_view stateName) const
{
    return AnimatorIsPlaying() && m_MainAnimator->CurrentState().IsName(stateName);
}

// Three tests cover the whole life of an action. m_Action holds from PlayAction to the clip's
// EndAction event, which bridges the frames before the animator enters the action state; the state
// test covers the clip's tail after that event; the delegate test holds until the shot has been
// released. A clip that lacks either event therefore keeps the boss busy.
bool BossAnimationController::CanPlayAction() const
{
    return !ActionIsPlaying() && !m_Action && !ActionDelegate;
}

// Does not test whether another action is running and would overwrite its delegate, so callers ask
// CanPlayAction first, as Atack does.
void BossAnimationController::PlayAction(Ref<AnimationClip> clip, std::function<void()> actionDelegate)
{
    m_Action = true;
    if (m_MainAnimator)
        m_MainAnimator->ReplaceClip(ActionAnimationClipName, clip);
    ActionDelegate = std::move(actionDelegate);
}

void BossAnimationController::StartAction()
{
    Log::Info("StartAction");
}

void BossAnimationController::Action()
{
    Log::Info("Action");
    // The member is emptied before the call, so a second Action event in the same clip fires
    // nothing.
    if (const std::function<void()> fire = std::exchange(ActionDelegate, nullptr))
        fire();
}

void BossAnimationController::EndAction()
{
    m_Action = false;
    Log::Info("EndAction");
}

// The setters and clip events only change fields; the animator learns of them here, once a frame.
void BossAnimationController::OnFrame()
{
    if (!m_MainAnimator)
        return;
    m_MainAnimator->SetFloat(velocityParameter, m_Speed);
    m_MainAnimator->SetBool(doActionParameter, m_Action);
    m_MainAnimator->SetBool(dieParameter, m_Die);
}

// Movement.

void BossMovment::Describe(TypeInfo<BossMovment>& type)
{
    type.Field("m_BossAnimationController", &BossMovment::m_BossAnimationController)
        .Field("m_NavMeshAgent", &BossMovment::m_NavMeshAgent)
        .Field("m_SpeedModifier", &BossMovment::m_SpeedModifier);
}

float BossMovment::remainingDistance() const
{
    return m_NavMeshAgent->RemainingDistance();
}

float BossMovment::stoppingDistance() const
{
    return m_NavMeshAgent->stoppingDistance;
}

bool BossMovment::pathPending() const
{
    return m_NavMeshAgent->PathPending();
}

void BossMovment::SetDestination(Vector3 position)
{
    if (m_BossAnimationController->CanPlayAction() || !m_BossAnimationController->IsDead())
        m_NavMeshAgent->SetDestination(position);
}

// A running action or death stops the agent even when stopMove is false. The result is stored, not
// tracked: after an action ends the agent stays stopped until this is called again.
void BossMovment::Stoping(bool stopMove)
{
    m_NavMeshAgent->isStopped =
        stopMove || !m_BossAnimationController->CanPlayAction() || m_BossAnimationController->IsDead();
}

// With actionControl an action under way blocks the turn; without it the boss may keep turning
// through its own attack. Death blocks both.
bool BossMovment::MayTurn(bool actionControl) const
{
    return !m_BossAnimationController->IsDead() && (!actionControl || m_BossAnimationController->CanPlayAction());
}

// The limit is per call, with no time factor applied here. At speed 0.1 a target 1.57 radians
// aside is faced after 16 calls.
void BossMovment::RotateToTarget(Vector3 target, float speed, bool actionControl)
{
    if (!MayTurn(actionControl))
        return;
    Object& body = GetObject();
    Vector3 toTarget = target - body.Position();
    // Dropping the height from both vectors keeps the boss upright when the target stands above or
    // below it.
    toTarget.y = 0;
    const Vector3 forward = body.Forward();
    const Vector3 turned = Platform::RotateTowards(Vector3(forward.x, 0, forward.z), toTarget, speed, 0);
    // A zero vector has no heading to build a rotation from, so the old rotation stays.
    if (Length(turned) > 0)
        body.SetRotation(LookRotation(turned, Vector3(0, 1, 0)));
}

void BossMovment::Rotate(float x, float y, float z, bool actionControl)
{
    if (MayTurn(actionControl))
        GetObject().Rotate(Vector3(x, y, z));
}

void BossMovment::SetActiveAgent(bool value)
{
    m_NavMeshAgent->SetEnabled(value);
}

// Uses the velocity the agent wants; the animation controller passes the result on as its velocity
// parameter.
void BossMovment::OnFrame()
{
    if (m_NavMeshAgent && m_BossAnimationController)
        m_BossAnimationController->m_Speed = Length(m_NavMeshAgent->DesiredVelocity()) * m_SpeedModifier;
}

// Weapons.

void BossWeapon::Describe(TypeInfo<BossWeapon>& type)
{
    type.Field("weaponAnimationClip", &BossWeapon::weaponAnimationClip)
        .Field("weaponShotClip", &BossWeapon::weaponShotClip);
}

void Smash::Describe(TypeInfo<Smash>& type)
{
    type.Field("reloadTime", &Smash::reloadTime)
        .Field("m_ShotPosition", &Smash::m_ShotPosition)
        .Field("m_ShotPrefab", &Smash::m_ShotPrefab)
        .Property("IsReady", &Smash::IsReady);
}

// lastShotTime holds the moment the reload ends. A shot at 10 with a reload of 1 stores 11, and
// the weapon is ready once the time is past 11; the initial -1 makes it ready from the start.
bool Smash::IsReady() const
{
    return Time::Now() > lastShotTime;
}

void Smash::Shot(float damageMul, Ref<BossManager> bossManager)
{
    if (!IsReady())
        return;
    // The reload starts before the checks below, so it is spent even when nothing can be spawned.
    lastShotTime = Time::Now() + reloadTime;
    if (!bossManager || !m_ShotPrefab)
        return;
    const Vector3 muzzle = m_ShotPosition ? m_ShotPosition->Position() : Position();
    // The copy must be placed at the muzzle before Init, because shots read their own position
    // there.
    const Ref<ShotWeapon> shot = Instantiate(m_ShotPrefab, {.position = muzzle, .rotation = Quaternion()});
    shot->Init(damageMul, bossManager);
}

void BossShooting::Describe(TypeInfo<BossShooting>& type)
{
    type.Field("m_AnimationController", &BossShooting::m_AnimationController)
        .Field("manager", &BossShooting::manager)
        .Field("weapons", &BossShooting::weapons)
        .Field("m_ShootingAudio", &BossShooting::m_ShootingAudio)
        .Method("Atack", &BossShooting::Atack)
        .Property("WeaponIndex", &BossShooting::m_WeaponIndex);
}

// Safe to ask repeatedly: a bad index, an empty slot, a busy boss or a reloading weapon leaves
// everything as it was. The sound clip is not tested until ActionHandler, so a weapon without one
// plays its animation but fires nothing.
void BossShooting::Atack(int weaponIndex)
{
    if (weaponIndex < 0 || weaponIndex >= static_cast<int>(weapons.size()) || !weapons[weaponIndex])
        return;
    const BossWeapon& weapon = *weapons[weaponIndex];
    if (!m_AnimationController->CanPlayAction() || !weapon.IsReady() || !weapon.weaponAnimationClip)
        return;
    // Only a starting action takes the index: a state that changes while a clip runs must not retarget its shot.
    m_WeaponIndex = weaponIndex;
    m_AnimationController->PlayAction(weapon.weaponAnimationClip, [self = Ref<BossShooting>(this)] {
        if (self)
            self->ActionHandler();
    });
}

// Runs at the clip's action point, well after Atack made its checks, so the weapon and its
// readiness are tested again.
void BossShooting::ActionHandler()
{
    Log::Info("ActionHandler !!!");
    const Ref<BossWeapon> weapon = weapons.at(m_WeaponIndex);
    if (!weapon || !weapon->weaponShotClip || !weapon->IsReady())
        return;
    if (m_ShootingAudio)
        m_ShootingAudio->PlayOneShot(weapon->weaponShotClip);
    weapon->Shot(1, manager);
}

// Shots.

void ShotWeapon::Describe(TypeInfo<ShotWeapon>& type)
{
    type.Field("m_MaxLifeTime", &ShotWeapon::m_MaxLifeTime).Field("dmgType", &ShotWeapon::dmgType);
}

// Exploding does not remove a shot's object; this timer does.
void ShotWeapon::OnStart()
{
    Destroy(Ref<Object>(&GetObject()), m_MaxLifeTime);
}

void ShotWeapon::HurtPlayerWithin(float radius, float damage) const
{
    const Vector3 player = PlayerPosition();
    // The edge is outside and damage does not fall off: with radius 5 and damage 300, a player 4.9
    // away takes 300 and one exactly 5 away takes none.
    if (Distance(player, Position()) >= radius)
        return;
    // The hit carries no owner, so the player's side cannot trace it to the boss.
    if (const Ref<HitEntity> target = PlayerManager::Instance() ? PlayerManager::Instance()->PlayerAsTarget() : nullptr)
        target->OnHit(dmgType, nullptr, damage, player, Vector3(), 0);
}

void RocketShot::Describe(TypeInfo<RocketShot>& type)
{
    type.Field("m_Damage", &RocketShot::m_Damage)
        .Field("m_FlySpeed", &RocketShot::m_FlySpeed)
        .Field("m_ExplosionRadius", &RocketShot::m_ExplosionRadius)
        .Field("m_DetectionRadius", &RocketShot::m_DetectionRadius)
        .Field("m_Explotion", &RocketShot::m_Explotion)
        .Field("m_Model", &RocketShot::m_Model)
        .Field("m_Xoffset", &RocketShot::m_Xoffset)
        .Field("m_Yoffset", &RocketShot::m_Yoffset)
        .Field("m_Zoffset", &RocketShot::m_Zoffset)
        .Property("IsActive", &RocketShot::IsActive);
}

// The multiplier is applied to the copy's own damage, so a second Init would apply it again.
void RocketShot::Init(float damageMul, Ref<BossManager>)
{
    m_Damage *= damageMul;
    Cast();
}

// The target point is fixed here; the rocket does not follow a player who moves on.
void RocketShot::Cast()
{
    startPosition = currentPosition = Position();
    endPosition = PlayerPosition();
    if (endPosition != startPosition)
        GetObject().LookAt(endPosition);
    distance = Distance(startPosition, endPosition);
    active = true;
}

void RocketShot::OnStep()
{
    if (!active)
        return;
    const float stepLength = Time::step * m_FlySpeed;
    const Vector3 left = endPosition - currentPosition;
    // A last step that would overshoot lands exactly on the end point. With a step of 0.02 seconds
    // and speed 15, that is when under 0.3 units are left.
    currentPosition = Length(left) < stepLength ? endPosition : currentPosition + Normalized(left) * stepLength;
    const float remaining = Distance(currentPosition, endPosition);
    // A rocket launched where the player already stands has no flight to measure: it has arrived.
    const float progress = distance > 0 ? 1 - remaining / distance : 1;
    // The curves bend only the visible position. currentPosition stays on the straight line, so
    // offsets never add up; with 5 of 20 units left they are read at 0.75.
    GetObject().SetPosition(currentPosition + Vector3(m_Xoffset.Evaluate(progress), m_Yoffset.Evaluate(progress),
                                                      m_Zoffset.Evaluate(progress)));
    // Arrival is measured on the straight line, but nearness to the player from the bent position
    // just set.
    if (remaining < arrivalDistance || Distance(PlayerPosition(), Position()) < m_DetectionRadius)
        Explode();
}

void RocketShot::Explode()
{
    // Cleared first, so later steps return early and the rocket explodes once.
    active = false;
    if (m_Explotion)
        m_Explotion->SetActive(true);
    if (m_Model)
        m_Model->SetActive(false);
    HurtPlayerWithin(m_ExplosionRadius, m_Damage);
}

void SmashShot::Describe(TypeInfo<SmashShot>& type)
{
    type.Field("m_Damage", &SmashShot::m_Damage).Field("m_ExplosionRadius", &SmashShot::m_ExplosionRadius);
}

// The damage is dealt at once, from where the copy was spawned.
void SmashShot::Init(float damageMul, Ref<BossManager>)
{
    m_Damage *= damageMul;
    HurtPlayerWithin(m_ExplosionRadius, m_Damage);
}

void LaserRingShot::Describe(TypeInfo<LaserRingShot>& type)
{
    type.Field("countShot", &LaserRingShot::countShot).Field("m_ShotPrefab", &LaserRingShot::m_ShotPrefab);
}

void LaserRingShot::Init(float damageMul, Ref<BossManager> manager)
{
    StartRoutine(Volley(damageMul, manager));
}

// Both parameters are taken by value because the coroutine needs them after each wait, when the
// caller's own are gone. With the defaults, shots leave at 0, 0.5, 1, 1.5 and 2 seconds.
Routine LaserRingShot::Volley(float damageMul, Ref<BossManager> manager)
{
    // A boss that falls mid-volley fires no more.
    while (manager && countShot > 0 && !(manager->m_HitEntity && manager->m_HitEntity->IsDead())) {
        const Ref<StateController> brain = manager->m_StateController;
        // Read anew for each shot, so the volley follows a moving boss.
        const Vector3 from = brain && brain->eyes ? brain->eyes->Position() : manager->Position();
        if (m_ShotPrefab) {
            const Ref<ShotWeapon> shot = Instantiate(m_ShotPrefab, {.position = from, .rotation = Quaternion()});
            shot->Init(damageMul, manager);
        }
        // Counts down the field itself, and does so even without a prefab, so the loop ends and a
        // finished volley cannot be repeated.
        --countShot;
        co_await Seconds(interval);
    }
}

} // namespace Game
