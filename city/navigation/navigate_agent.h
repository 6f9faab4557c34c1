#pragma once

#include "city/navigation/collider_utility.h"
#include "core/toolkit/normal_random.h"
#include "platform/navmesh/nav_path.h"
#include "platform/physics/contact.h"

namespace Platform {
class Animator;
}

#include <functional>
#include <optional>

/// Makes the routine that a holder launches; two are equal when they call the same operation on the same object.
class EnumeratorCreater {
public:
    EnumeratorCreater() = default;
    template <class Owner>
    EnumeratorCreater(Owner* owner, Platform::Routine (Owner::*operation)())
        : object(owner), operation(operation), make([owner, operation] { return (owner->*operation)(); })
    {
    }

    explicit operator bool() const { return static_cast<bool>(make); }
    bool operator==(const EnumeratorCreater& other) const
    {
        return object == other.object && operation == other.operation;
    }
    Platform::Routine operator()() const { return make(); }

private:
    const void* object = nullptr;
    Platform::ErasedPointer operation;
    std::function<Platform::Routine()> make;
};

using CoroutineConverter = std::function<Platform::RoutineHandle(Platform::Routine)>;
using CoroutineAction = std::function<void(const Platform::RoutineHandle&)>;

/// Holds the one routine that runs for its owner: setting another stops the one held before. A stopped routine cannot
/// be resumed where it stood, so `Continue` starts the held routine anew from its creator.
class CoroutineSetuper {
public:
    CoroutineSetuper(CoroutineConverter converter, CoroutineAction breaker);
    /// Launches and halts through the component's own routines.
    explicit CoroutineSetuper(Platform::Component& owner);

    void SetCoroutine(const EnumeratorCreater& creater, bool launch);
    void SetCoroutine(Platform::Routine enumerator, bool launch);
    void SetCoroutine(const Platform::RoutineHandle& running);
    /// Forgets creator and routine, and stops the one running.
    void Reset();
    /// Stops the running routine; what made it stays.
    void Stop();
    void Continue();

    const EnumeratorCreater& CurrentCreater() const { return _currentCreater; }
    bool HasEnumerator() const { return _currentEnumerator.has_value(); }
    const Platform::RoutineHandle& CurrentCoroutine() const { return _currentCoroutine; }
    bool IsRunning() const { return _currentCoroutine.IsRunning(); }

    CoroutineConverter Converter;
    CoroutineAction Breaker;

private:
    void Launch(Platform::Routine routine);

    EnumeratorCreater _currentCreater;
    std::optional<Platform::Routine> _currentEnumerator;
    Platform::RoutineHandle _currentCoroutine;
};

namespace Game::Tavrin::AI {

/// Keeps a path over the navigation mesh to a point or to a moving target, and offers what a mover steers by: the
/// next corner, the distance left and whether it has arrived. It moves nothing itself. One of three routines runs at
/// a time: following a target, wandering to random points nearby, or stepping aside from a moving obstacle met in its
/// trigger.
class NavigateAgent : public Component, public TriggerListener {
public:
    static constexpr float ObstaclePreventionTime = 0.2f;
    static constexpr float ObstacleStoppingDistance = 0.3f;
    static constexpr float SampleDistance = 10; ///< how far off the mesh a destination may lie

    using TargetVelocityFunction = std::function<Vector3()>;

    static void Describe(TypeInfo<NavigateAgent>& type);

    bool SetDestination(Vector3 position);
    void FollowTarget(Ref<Object> target, float radiusFollow = 0, TargetVelocityFunction targetVelocityFunction = {});
    Ref<Object> Target() const { return m_destinationTarget; }
    void SetTarget(Ref<Object> target) { FollowTarget(std::move(target)); }
    void SetWalkPath();
    void Stop();
    bool SetPath(const NavPath* path);
    void Warp(Vector3 position);
    int GetCornersNonAlloc(std::span<Vector3> results) const;

    void AddIgnoreCollider(const Ref<Collider>& collider);
    void AddIgnoreColliders(std::span<const Ref<Collider>> colliders);
    void RemoveIgnoreCollider(const Ref<Collider>& collider);
    void RemoveIgnoreColliders(std::span<const Ref<Collider>> colliders);
    bool LayerIsDynamicObstacle(int layer) const;
    bool LayerIsDynamicObstacle(LayerMask layers) const;
    bool ColliderIsTarget(const Collider& collider) const;

    NavPathStatus PathStatus() const { return m_path.status; }
    const NavPath& Path() const { return m_path; }
    Vector3 SteeringTarget() const;
    float SteeringDistance();
    float RemainingDistance();
    bool HasReachedDestination();
    bool HasPath() const { return m_cornersCount > 1; }
    int CornersCount() const { return m_cornersCount; }
    bool HasDestination() const { return m_hasDestination; }
    Vector3 Destination() const;
    bool IsOnNavMesh() const { return true; }
    void OnNavMesh(Vector3) const {}
    void RotationToTarget(Vector3) const {}
    bool FreeWayAhead() const { return !collisionBordersNotContains; }
    /// The free sectors around it found at the last test.
    const std::vector<BorderInfo>& FreeCollisionBorders() const { return freeCollisionBorders; }
    bool CheckDiractionIsFree(Vector3 direction);

    int AgentTypeID() const { return m_agentType; }
    void SetAgentTypeID(int type);
    NavAreaMask AreaMask() const { return m_areaMask; }
    void SetAreaMask(NavAreaMask mask);
    float AngularSpeed() const { return m_angularSpeed; }
    float StoppingDistance() const { return m_stoppingDistance; }
    void SetStoppingDistance(float distance) { m_stoppingDistance = distance; }
    float MaxSpeed() const { return _maxSpeed; }
    float RadiusFollow() const { return _radiusFollow; }
    void SetRadiusFollow(float radius) { _radiusFollow = std::max(radius, 0.0f); }
    Vector3 TargetVelocity() const { return _targetVelocity; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Event<NavAreaMask, NavAreaMask> OnAreaMaskUpdate;
    Event<int, int> OnAgentTypeUpdate;
    Event<> OnPathWillPass;

    float MaxDistanceWalkTarget = 10;
    float MinDistanceWalkTarget = 2;
    LayerMask dynamicObstacleMask;
    bool IgnoreDynamiceObstacle = false;
    float DiractionAngle = 0; ///< radians added to the next wander pick, then cleared
    bool forcedUpdate = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;

private:
    struct QueryFilter {
        NavAreaMask areaMask = allNavAreas;
        int agentTypeID = 0;
    };

    const QueryFilter& Filter();
    void TakeCorners();
    void PickWanderTarget();
    CoroutineSetuper& Routines();
    Routine Follow();
    Routine Wander();
    Routine AvoidObstacle();
    void LaunchMovement();

    int m_agentType = 0;
    NavAreaMask m_areaMask = allNavAreas;
    float m_angularSpeed = 70;
    float m_stoppingDistance = 0.1f;
    float _maxSpeed = 3.5f;
    std::vector<Vector3> m_corners = std::vector<Vector3>(10);
    int m_cornersCount = 0;
    NavPath m_path;
    QueryFilter m_queryFilter;
    bool m_hasQueryFilter = false;
    float m_remainingDistance = -1;
    float m_steeringDistance = -1;
    bool m_hasDestination = false;
    Vector3 m_destinationPosition;
    Ref<Object> m_destinationTarget;
    std::optional<CoroutineSetuper> m_currentCoroutine;
    Game::NormalRandom::GausParam defaultAngleGausParam{std::numbers::pi_v<float> / 2, 0, -std::numbers::pi_v<float>,
                                                        std::numbers::pi_v<float>};
    Game::NormalRandom::GausParam angleGausParam = defaultAngleGausParam;
    Game::NormalRandom::GausParam distanceGausParam;
    std::vector<Ref<Collider>> ignoreColliders;
    std::vector<Ref<Collider>> dynamicColliders;
    std::vector<Ref<Collider>> collisionCollisers;
    float collisionBordersUpdateTime = -1;
    std::vector<BorderInfo> freeCollisionBorders;
    bool collisionBordersNotContains = false;
    float defaultStoppingDistance = 0.1f;
    float _radiusFollow = 0;
    TargetVelocityFunction _targetVelocityFunction;
    Vector3 _targetVelocity;
};

/// Moves a character along its agent's path: towards the next corner at the agent's speed, turning at its turning
/// speed. It can start the agent wandering, or following someone, as the scene asks.
class NavigateAgentMover : public Component {
public:
    static void Describe(TypeInfo<NavigateAgentMover>& type);

    Ref<NavigateAgent> Agent;
    bool WanderOnStart = false;
    Ref<Object> FollowOnStart;
    float FollowRadius = 2;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Animator> animator;
};

} // namespace Game::Tavrin::AI
