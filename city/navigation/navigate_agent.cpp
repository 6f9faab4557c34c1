/*
 * Plans where a character walks and then walks it there, with CoroutineSetuper making sure that
 * one behaviour routine at a time is in charge. Follow, Wander and AvoidObstacle choose
 * destinations; SetDestination turns each into a path whose corners are copied to m_corners, the
 * state that the distance and arrival queries read. OnStep keeps the first corner on the agent and
 * replans or ends the path as corners are reached. The trigger callbacks maintain the obstacle
 * lists, and OnTriggerStay switches to AvoidObstacle when the way to the next corner is blocked;
 * LaunchMovement hands control back. NavigateAgentMover reads the agent each frame and moves its
 * own object.
 */
#include "city/navigation/navigate_agent.h"

#include "platform/animation/animator.h"
#include "platform/navmesh/navmesh.h"
#include "platform/physics/collider.h"

// CoroutineSetuper

CoroutineSetuper::CoroutineSetuper(CoroutineConverter converter, CoroutineAction breaker)
    : Converter(std::move(converter)), Breaker(std::move(breaker))
{
}

// The launcher keeps a reference to the owner, so this holder must not outlive it. NavigateAgent
// meets that by keeping the holder as a member.
CoroutineSetuper::CoroutineSetuper(Platform::Component& owner)
    : CoroutineSetuper([&owner](Platform::Routine routine) { return owner.StartRoutine(std::move(routine)); },
                       [](const Platform::RoutineHandle& running) { running.Stop(); })
{
}

void CoroutineSetuper::SetCoroutine(const EnumeratorCreater& creater, bool launch)
{
    // Asking again for the operation that already runs leaves it undisturbed, so repeated calls do
    // not restart it from its beginning.
    if (creater == _currentCreater && _currentCoroutine.IsRunning())
        return;
    // Reset clears the creator as well, so the new one can be stored only after it. With launch
    // false it waits there for Continue.
    Reset();
    _currentCreater = creater;
    if (launch && _currentCreater)
        Launch(_currentCreater());
}

void CoroutineSetuper::SetCoroutine(Platform::Routine enumerator, bool launch)
{
    // A routine given directly can run only once: launched here it leaves nothing for Continue to
    // start again, while an unlaunched one is held until Continue.
    Reset();
    if (launch)
        Launch(std::move(enumerator));
    else
        _currentEnumerator.emplace(std::move(enumerator));
}

void CoroutineSetuper::SetCoroutine(const Platform::RoutineHandle& running)
{
    // Without this test, handing in the handle already held would make Reset stop the very routine
    // that is to be kept.
    if (running == _currentCoroutine)
        return;
    Reset();
    _currentCoroutine = running;
}

void CoroutineSetuper::Reset()
{
    _currentCreater = {};
    _currentEnumerator.reset();
    Stop();
}

void CoroutineSetuper::Stop()
{
    // A routine that has already ended is not passed to the breaker. The handle is dropped in
    // either case, so without a breaker a running routine goes on but is no longer tracked here.
    if (_currentCoroutine.IsRunning() && Breaker)
        Breaker(_currentCoroutine);
    _currentCoroutine = {};
}

void CoroutineSetuper::Continue()
{
    if (_currentCoroutine.IsRunning())
        return;
    if (_currentEnumerator) {
        Platform::Routine held = std::move(*_currentEnumerator);
        // Moving out of an optional leaves it engaged, so it is emptied by hand; otherwise the
        // next Continue would launch a moved-from routine.
        _currentEnumerator.reset();
        Launch(std::move(held));
    } else if (_currentCreater) {
        Launch(_currentCreater());
    }
}

void CoroutineSetuper::Launch(Platform::Routine routine)
{
    if (Converter)
        _currentCoroutine = Converter(std::move(routine));
}

namespace Game::Tavrin::AI {

REGISTER_CLASS(NavigateAgent, Component);
REGISTER_CLASS(NavigateAgentMover, Component);

namespace {

// Unlike the Flat in collider_utility.cpp this one keeps the length, which lets callers check for
// a zero vector before they take a direction from it.
Vector3 Flat(Vector3 vector)
{
    return {vector.x, 0, vector.z};
}

} // namespace

void NavigateAgent::Describe(TypeInfo<NavigateAgent>& type)
{
    // FollowTarget is bound through a lambda because default arguments are not part of a member
    // pointer's type; the lambda leaves the velocity callback at its default.
    type.Field("m_agentType", &NavigateAgent::m_agentType)
        .Field("m_areaMask", &NavigateAgent::m_areaMask)
        .Field("m_angularSpeed", &NavigateAgent::m_angularSpeed)
        .Field("m_stoppingDistance", &NavigateAgent::m_stoppingDistance)
        .Field("MaxDistanceWalkTarget", &NavigateAgent::MaxDistanceWalkTarget)
        .Field("MinDistanceWalkTarget", &NavigateAgent::MinDistanceWalkTarget)
        .Field("dynamicObstacleMask", &NavigateAgent::dynamicObstacleMask)
        .Field("_maxSpeed", &NavigateAgent::_maxSpeed)
        .Field("IgnoreDynamiceObstacle", &NavigateAgent::IgnoreDynamiceObstacle)
        .Method("SetDestination", &NavigateAgent::SetDestination)
        .Method("SetWalkPath", &NavigateAgent::SetWalkPath)
        .Method("Stop", &NavigateAgent::Stop)
        .Method("Warp", &NavigateAgent::Warp)
        .Method("FollowTarget",
                [](NavigateAgent& agent, Ref<Object> target, float radius) { agent.FollowTarget(target, radius); })
        .Property("Target", &NavigateAgent::Target, &NavigateAgent::SetTarget)
        .Property("AreaMask", &NavigateAgent::AreaMask, &NavigateAgent::SetAreaMask)
        .Property("AgentTypeID", &NavigateAgent::AgentTypeID, &NavigateAgent::SetAgentTypeID)
        .Property("StoppingDistance", &NavigateAgent::StoppingDistance, &NavigateAgent::SetStoppingDistance)
        .Property("RadiusFollow", &NavigateAgent::RadiusFollow, &NavigateAgent::SetRadiusFollow)
        .Property("SteeringTarget", &NavigateAgent::SteeringTarget)
        .Property("RemainingDistance", &NavigateAgent::RemainingDistance)
        .Property("HasReachedDestination", &NavigateAgent::HasReachedDestination)
        .Property("HasPath", &NavigateAgent::HasPath)
        .Property("HasDestination", &NavigateAgent::HasDestination)
        .Property("Destination", &NavigateAgent::Destination)
        .Property("CornersCount", &NavigateAgent::CornersCount)
        .Property("ObstaclesInTrigger",
                  [](NavigateAgent& agent) { return static_cast<int>(agent.collisionCollisers.size()); })
        .Property("FreeWayAhead", &NavigateAgent::FreeWayAhead);
}

void NavigateAgent::OnCreate()
{
    defaultStoppingDistance = m_stoppingDistance;
}

void NavigateAgent::OnEnable()
{
    // Follow and AvoidObstacle overwrite the stopping distance while they run, and OnDisable can
    // cut them off midway. Each enabling therefore returns to the value saved at creation, which
    // also drops one set through SetStoppingDistance.
    m_stoppingDistance = defaultStoppingDistance;
}

void NavigateAgent::OnDisable()
{
    if (m_currentCoroutine)
        m_currentCoroutine->Stop();
}

CoroutineSetuper& NavigateAgent::Routines()
{
    // The holder is made on first use. OnDisable and Stop test for it instead of calling this,
    // since without a holder there is nothing to halt.
    if (!m_currentCoroutine)
        m_currentCoroutine.emplace(*this);
    return *m_currentCoroutine;
}

const NavigateAgent::QueryFilter& NavigateAgent::Filter()
{
    if (!m_hasQueryFilter) {
        m_queryFilter = {m_areaMask, m_agentType};
        m_hasQueryFilter = true;
    }
    return m_queryFilter;
}

void NavigateAgent::SetAreaMask(NavAreaMask mask)
{
    if (mask == m_areaMask)
        return;
    const NavAreaMask old = m_areaMask;
    m_areaMask = mask;
    // Filter rebuilds its cached copy only when this flag is down, so a change of mask must clear
    // it. The present path stays as it is; the new mask counts from the next SetDestination.
    m_hasQueryFilter = false;
    Filter();
    OnAreaMaskUpdate(old, mask);
}

void NavigateAgent::SetAgentTypeID(int type)
{
    if (type == m_agentType)
        return;
    const int old = m_agentType;
    m_agentType = type;
    m_hasQueryFilter = false;
    Filter();
    OnAgentTypeUpdate(old, type);
}

// The result is true even when no path was found, so callers learn the outcome from PathStatus.
// The position is remembered as requested, not as moved onto the mesh.
bool NavigateAgent::SetDestination(Vector3 position)
{
    const QueryFilter& filter = Filter();
    m_path = NavMesh::CalculatePath(Position(), position, filter.areaMask);
    if (!m_path.IsValid()) {
        if (const std::optional<NavHit> near = NavMesh::SamplePosition(position, SampleDistance, filter.areaMask))
            m_path = NavMesh::CalculatePath(Position(), near->position, filter.areaMask);
    }
    m_hasDestination = true;
    m_destinationPosition = position;
    TakeCorners();
    return true;
}

void NavigateAgent::TakeCorners()
{
    // The buffer grows by doubling and stays larger than the corner count: 10 corners bring it
    // from 10 to 20 slots. It must never start empty, as doubling zero would loop forever. Slots
    // from m_cornersCount on hold leftovers from longer paths.
    while (m_path.corners.size() >= m_corners.size())
        m_corners.resize(m_corners.size() * 2);
    std::ranges::copy(m_path.corners, m_corners.begin());
    m_cornersCount = static_cast<int>(m_path.corners.size());
}

bool NavigateAgent::SetPath(const NavPath* path)
{
    // A null path changes nothing and still returns true. A given one replaces the corners but
    // leaves the destination alone.
    if (path) {
        m_path = *path;
        TakeCorners();
    }
    return true;
}

void NavigateAgent::Warp(Vector3 position)
{
    // Only the object moves. The path is kept, and the next OnStep puts its first corner at the
    // new place.
    GetObject().SetPosition(position);
}

int NavigateAgent::GetCornersNonAlloc(std::span<Vector3> results) const
{
    // A short span receives the first corners only: room for 4 out of 7 copies 4 and returns 4.
    const int count = std::min(static_cast<int>(results.size()), m_cornersCount);
    std::copy_n(m_corners.begin(), count, results.begin());
    return count;
}

Vector3 NavigateAgent::SteeringTarget() const
{
    // Corner 0 is the agent's own place, so corner 1 is the next to walk to. Without a path the
    // agent's position is returned, which makes the steering distance 0.
    return m_cornersCount >= 2 ? m_corners[1] : Position();
}

float NavigateAgent::SteeringDistance()
{
    m_steeringDistance = Distance(SteeringTarget(), Position());
    return m_steeringDistance;
}

float NavigateAgent::RemainingDistance()
{
    // Infinity stands for having no usable path, so a comparison with the stopping distance cannot
    // mistake it for arrival.
    if (m_cornersCount < 2 || !m_path.IsValid()) {
        m_remainingDistance = infinity;
        return m_remainingDistance;
    }
    float sum = 0;
    // The length is measured along the corners: (0, 0, 0), (3, 0, 0), (3, 0, 4) gives 3 + 4 = 7,
    // not the 5 of the straight line.
    for (int corner = 1; corner < m_cornersCount; ++corner)
        sum += Distance(m_corners[corner - 1], m_corners[corner]);
    m_remainingDistance = sum;
    return sum;
}

bool NavigateAgent::HasReachedDestination()
{
    // No corners counts as arrived, both after OnStep has ended a path and before one was ever
    // set. Wander relies on this to pick its first target.
    if (m_cornersCount == 0)
        return true;
    const float remaining = RemainingDistance();
    // A path that is not complete ends short of the goal, so being within the stopping distance of
    // its end is not enough; it has to be walked down to a remaining length of 0.
    if (std::isfinite(remaining) && m_path.status == NavPathStatus::Complete && remaining <= m_stoppingDistance)
        return true;
    return remaining == 0;
}

Vector3 NavigateAgent::Destination() const
{
    if (!m_hasDestination)
        return Position();
    return m_destinationTarget ? m_destinationTarget->Position() : m_destinationPosition;
}

void NavigateAgent::OnStep()
{
    if (m_cornersCount > 0)
        m_corners[0] = Position();
    if (SteeringDistance() >= m_stoppingDistance)
        return;
    // With corners still to come, a fresh path from here drops the one just reached. On the last
    // stretch the path ends instead, and the corners are cleared before the event so that a
    // listener may set a new destination without losing it.
    if (m_hasDestination && m_cornersCount > 2) {
        SetDestination(Destination());
    } else if (m_cornersCount >= 2) {
        m_path.ClearCorners();
        m_cornersCount = 0;
        OnPathWillPass();
    }
}

void NavigateAgent::FollowTarget(Ref<Object> target, float radiusFollow, TargetVelocityFunction targetVelocityFunction)
{
    m_destinationTarget = std::move(target);
    _targetVelocity = {};
    _targetVelocityFunction =
        targetVelocityFunction ? std::move(targetVelocityFunction) : [this] { return _targetVelocity; };
    // The radius is stored before the launch because Follow copies it into the stopping distance
    // when it starts. On an inactive object the target and radius are kept, but no routine is
    // launched.
    SetRadiusFollow(radiusFollow);
    if (!GetObject().IsActive())
        return;
    const EnumeratorCreater follow(this, &NavigateAgent::Follow);
    if (m_destinationTarget) {
        m_hasDestination = true;
        Routines().SetCoroutine(follow, true);
    } else {
        m_hasDestination = false;
        // Losing the target halts Follow only; a wandering or avoiding agent carries on.
        if (Routines().CurrentCreater() == follow)
            Routines().Stop();
    }
}

Routine NavigateAgent::Follow()
{
    constexpr float followTime = 0.1f;
    constexpr float epsilon = 0.05f;
    float timer = followTime; // the first pass sets a path at once
    Vector3 lastTargetPosition = m_destinationTarget ? m_destinationTarget->Position() : Position();
    m_stoppingDistance = _radiusFollow;
    while (m_destinationTarget) {
        const Vector3 targetPosition = m_destinationTarget->Position();
        // This is the displacement since the previous pass, not divided by time. It is zero on the
        // first pass, because the last position starts as the target's own.
        _targetVelocity = targetPosition - lastTargetPosition;
        lastTargetPosition = targetPosition;
        if (timer >= followTime) {
            timer = 0;
            if (Distance(targetPosition, m_destinationPosition) < epsilon ||
                Distance(Position(), targetPosition) > m_stoppingDistance)
                SetDestination(targetPosition);
        }
        co_await NextStep();
        timer += Time::step;
    }
}

void NavigateAgent::SetWalkPath()
{
    Routines().SetCoroutine(EnumeratorCreater(this, &NavigateAgent::Wander), true);
}

void NavigateAgent::Stop()
{
    // The routine ends but the corners stay, so a mover can still walk the present path to its
    // end.
    if (m_currentCoroutine)
        m_currentCoroutine->Stop();
}

void NavigateAgent::PickWanderTarget()
{
    const float angle = NormalRandom::Range(angleGausParam, 10) + DiractionAngle;
    // The limits are public and may change, so the parameters are rebuilt for each pick. With the
    // defaults 2 and 10 they are 8 * 0.125 = 1, 10, 2 and 10.
    distanceGausParam = {(MaxDistanceWalkTarget - MinDistanceWalkTarget) * 0.125f, MaxDistanceWalkTarget,
                         MinDistanceWalkTarget, MaxDistanceWalkTarget};
    const float distance = NormalRandom::Range(distanceGausParam, 10);
    // The angle counts from the agent's forward towards its right.
    const Object& self = GetObject();
    // An angle of 0 leads straight ahead and pi / 2 straight to the right, as sine weighs the
    // right axis and cosine the forward one.
    const Vector3 candidate =
        Position() + self.Right() * (std::sin(angle) * distance) + self.Forward() * (std::cos(angle) * distance);
    // When no mesh point is found near the candidate, the previous path and destination stay in
    // place.
    if (const std::optional<NavHit> point = NavMesh::SamplePosition(candidate, MaxDistanceWalkTarget, m_areaMask))
        SetDestination(point->position);
}

Routine NavigateAgent::Wander()
{
    while (true) {
        if (HasReachedDestination() || forcedUpdate) {
            angleGausParam = defaultAngleGausParam;
            const float deadline = Time::Unscaled() + Time::step / 2;
            // At least one pick is made. Each further try doubles the deviation, from pi / 2 to pi
            // to 2 pi, to look in wider directions, and the deadline of half a step keeps a spot
            // with few complete paths from holding up the frame.
            do {
                PickWanderTarget();
                angleGausParam.Deviation *= 2;
            } while (m_path.status != NavPathStatus::Complete && Time::Unscaled() < deadline);
            // Both requests serve one round of picks. They are cleared after the loop so that
            // every try in the round still uses the same direction offset.
            forcedUpdate = false;
            DiractionAngle = 0;
        }
        co_await NextFrame();
    }
}

void NavigateAgent::LaunchMovement()
{
    // The routine that ran before AvoidObstacle is not remembered; the presence of a target alone
    // decides.
    if (m_destinationTarget)
        Routines().SetCoroutine(EnumeratorCreater(this, &NavigateAgent::Follow), true);
    else
        Routines().SetCoroutine(EnumeratorCreater(this, &NavigateAgent::Wander), true);
}

Routine NavigateAgent::AvoidObstacle()
{
    float timer = 0;
    const float savedStoppingDistance = m_stoppingDistance;
    m_stoppingDistance = ObstacleStoppingDistance;
    while (true) {
        // Boxed in on every side it stands and waits for the way to clear.
        if (!freeCollisionBorders.empty()) {
            // This reference points into a list that CheckDiractionIsFree replaces, so it must not
            // be used beyond a co_await.
            const BorderInfo& free =
                freeCollisionBorders[Random::Range(0, static_cast<int>(freeCollisionBorders.size()))];
            const float left = free.Left.AngleNorm;
            const float right = free.Right.AngleNorm;
            // A sector across the seam gets its right edge raised by a full turn: from 170 to -170
            // the width is 190 - 170 = 20, where plain subtraction would give -340.
            const float width = (right > left ? right : right + 360) - left;
            const float angle = Radians(left + Random::Range(0.0f, width) / 2);
            // Angles run from +x towards +z.
            SetDestination(Position() + Vector3(std::cos(angle), 0, std::sin(angle)));
        }
        while (timer < ObstaclePreventionTime && !HasReachedDestination()) {
            co_await NextStep();
            timer += Time::step;
        }
        // Time beyond the limit carries over to the next round, so 0.21 leaves about 0.01. An
        // early arrival starts again from 0.
        timer = timer > ObstaclePreventionTime ? timer - ObstaclePreventionTime : 0;
        co_await NextStep();
        if (dynamicColliders.empty() || HasReachedDestination()) {
            // The distance is restored before the launch, since Follow sets its own when it starts
            // and a later restore would overwrite that. Launching also stops this very routine
            // through Reset, so nothing but the return may come after it.
            m_stoppingDistance = savedStoppingDistance;
            LaunchMovement();
            co_return;
        }
    }
}

bool NavigateAgent::CheckDiractionIsFree(Vector3 direction)
{
    // Several colliders can report in the same step, so the sectors are computed once and reused
    // until the clock has passed one step beyond that moment. The initial -1 makes the first call
    // compute them.
    if (Time::Now() > collisionBordersUpdateTime) {
        freeCollisionBorders = ColliderUtility::Inverse(ColliderUtility::GetBorderInfo(collisionCollisers, Position()));
        collisionBordersUpdateTime = Time::Now() + Time::step;
    }
    direction = Flat(direction);
    bool free = true;
    // A zero direction has no angle and counts as free. The check for obstacles is needed because
    // Inverse returns an empty list without them, which Contains would read as blocked.
    if (Length(direction) > 0 && !collisionCollisers.empty())
        free = ColliderUtility::Contains(freeCollisionBorders, ColliderUtility::AngleOf(direction));
    collisionBordersNotContains = !free;
    return free;
}

void NavigateAgent::OnTriggerEnter(Collider& other)
{
    if (!IsEnabled() || IgnoreDynamiceObstacle || other.IsTrigger() ||
        !LayerIsDynamicObstacle(other.GetObject().Layer()))
        return;
    const Ref<Collider> collider(&other);
    // Two lists are kept: dynamicColliders has the accepted obstacles inside the trigger, ignored
    // or not, and collisionCollisers those that can block the way. The searches keep a collider
    // from being entered twice.
    if (std::ranges::find(dynamicColliders, collider) == dynamicColliders.end())
        dynamicColliders.push_back(collider);
    if (std::ranges::find(ignoreColliders, collider) == ignoreColliders.end() &&
        std::ranges::find(collisionCollisers, collider) == collisionCollisers.end())
        collisionCollisers.push_back(collider);
}

void NavigateAgent::OnTriggerExit(Collider& other)
{
    if (!LayerIsDynamicObstacle(other.GetObject().Layer()))
        return;
    const Ref<Collider> collider(&other);
    std::erase(dynamicColliders, collider);
    std::erase(collisionCollisers, collider);
}

void NavigateAgent::OnTriggerStay(Collider& /*other*/)
{
    const EnumeratorCreater avoid(this, &NavigateAgent::AvoidObstacle);
    // While avoidance is running the sector test is skipped; AvoidObstacle decides by itself when
    // to end.
    if (collisionCollisers.empty() || (Routines().CurrentCreater() == avoid && Routines().IsRunning()))
        return;
    if (!CheckDiractionIsFree(SteeringTarget() - Position()))
        Routines().SetCoroutine(avoid, true);
}

void NavigateAgent::AddIgnoreCollider(const Ref<Collider>& collider)
{
    if (!collider)
        return;
    if (std::ranges::find(ignoreColliders, collider) == ignoreColliders.end())
        ignoreColliders.push_back(collider);
    // It stays in dynamicColliders, so RemoveIgnoreCollider can make it block again if it is still
    // inside the trigger.
    std::erase(collisionCollisers, collider);
}

void NavigateAgent::AddIgnoreColliders(std::span<const Ref<Collider>> colliders)
{
    for (const Ref<Collider>& collider : colliders)
        if (collider && !collider->IsTrigger())
            AddIgnoreCollider(collider);
}

void NavigateAgent::RemoveIgnoreCollider(const Ref<Collider>& collider)
{
    std::erase(ignoreColliders, collider);
    if (std::ranges::find(dynamicColliders, collider) != dynamicColliders.end() &&
        std::ranges::find(collisionCollisers, collider) == collisionCollisers.end())
        collisionCollisers.push_back(collider);
}

void NavigateAgent::RemoveIgnoreColliders(std::span<const Ref<Collider>> colliders)
{
    for (const Ref<Collider>& collider : colliders)
        RemoveIgnoreCollider(collider);
}

bool NavigateAgent::LayerIsDynamicObstacle(int layer) const
{
    return LayerIsDynamicObstacle(LayerMask::OfLayer(layer));
}

bool NavigateAgent::LayerIsDynamicObstacle(LayerMask layers) const
{
    // Every given layer has to be in the obstacle mask: layers 101 against mask 110 leave 100 and
    // fail. An empty set of layers passes.
    return (layers & dynamicObstacleMask) == layers;
}

bool NavigateAgent::ColliderIsTarget(const Collider& collider) const
{
    if (!m_destinationTarget)
        return false;
    // The target may be the object that carries the collider or the one that carries its body, so
    // both are compared by identity.
    return &collider.GetObject() == m_destinationTarget.Get() || &collider.BodyObject() == m_destinationTarget.Get();
}

// NavigateAgentMover

void NavigateAgentMover::Describe(TypeInfo<NavigateAgentMover>& type)
{
    type.Field("Agent", &NavigateAgentMover::Agent)
        .Field("WanderOnStart", &NavigateAgentMover::WanderOnStart)
        .Field("FollowOnStart", &NavigateAgentMover::FollowOnStart)
        .Field("FollowRadius", &NavigateAgentMover::FollowRadius);
}

void NavigateAgentMover::OnStart()
{
    animator = GetComponent<Animator>();
    if (!Agent)
        return;
    // A target to follow takes precedence over wandering when the scene sets both.
    if (FollowOnStart)
        Agent->FollowTarget(FollowOnStart, FollowRadius);
    else if (WanderOnStart)
        Agent->SetWalkPath();
}

void NavigateAgentMover::OnFrame()
{
    Object& self = GetObject();
    const Vector3 toCorner = Agent ? Agent->SteeringTarget() - self.Position() : Vector3{};
    const float distance = Length(toCorner);
    // Within its stopping distance of the goal it stands, as the agent counts it arrived.
    const bool walks =
        Agent && Agent->HasPath() && distance > 1e-3f && Agent->RemainingDistance() > Agent->StoppingDistance();
    // The animator is told before the early return, so that the walk flag is cleared when the
    // character stops.
    if (animator)
        animator->SetBool("Walk", walks);
    if (!walks)
        return;
    // The step is capped at the corner so that it is not overshot: at speed 3.5 and a frame of
    // 0.02 it is 0.07, but only 0.05 when the corner is that near.
    const float step = std::min(distance, Agent->MaxSpeed() * Time::Delta());
    self.SetPosition(self.Position() + toCorner / distance * step);
    // Movement follows the slope, but the heading is flattened to keep the character upright. A
    // corner straight above or below gives no heading, so the rotation stays.
    if (const Vector3 heading = Flat(toCorner); Length(heading) > 1e-4f) {
        const Quaternion wanted = LookRotation(Normalized(heading));
        const float angle = Angle(self.Rotation(), wanted);
        const float turn = Agent->AngularSpeed() * Time::Delta();
        // The share of the remaining angle limits the turn: 1.4 allowed out of 14 gives a Slerp of
        // 0.1. An angle of 0 takes the first branch and is never divided by.
        self.SetRotation(angle <= turn ? wanted : Slerp(self.Rotation(), wanted, turn / angle));
    }
}

} // namespace Game::Tavrin::AI
