#pragma once

#include "platform/navmesh/nav_path.h"
#include "platform/scene/component.h"

namespace Platform {

/// A place some way along an agent's path.
struct PathSample {
    NavHit hit;
    bool breaksOff = false; ///< the path ends sooner, short of the destination; one that has arrived does not break off
};

/// Keeps a path from its object to a destination, and says which way to go. With `movesObject` it walks the object
/// there too. Disabling it forgets the destination and lifts a stop. See docs/navmesh.md.
class NavMeshAgent : public Component {
public:
    static void Describe(TypeInfo<NavMeshAgent>& type);

    /// Heads for the point of the mesh nearest to `point`, and returns whether there is a path. Off the mesh, or before
    /// one has loaded, the path is pending until it can be found. A disabled agent ignores this.
    bool SetDestination(Vector3 point);
    /// Follows a path found earlier; false for an invalid one.
    bool SetPath(const NavPath& newPath);
    void ResetPath();
    /// A path from here, without following it.
    NavPath CalculatePath(Vector3 point) const;

    bool IsOnNavMesh() const;
    bool HasPath() const { return path.IsValid(); }
    bool PathPending() const { return destination && !HasPath(); }
    NavPathStatus PathStatus() const { return path.status; }
    /// Where the path ends; the agent's own position without one.
    Vector3 Destination() const;
    /// Along the path; infinite while one is pending, and 0 without a destination.
    float RemainingDistance() const;

    /// The next corner; the agent's own position without a path.
    Vector3 SteeringTarget() const;
    /// Towards the steering target at `speed`; zero when stopped or within the stopping distance.
    Vector3 DesiredVelocity() const;
    /// How it is moving its object.
    Vector3 Velocity() const { return velocity; }
    /// The place `distance` metres along the path, or its end if that comes first.
    PathSample SamplePathPosition(float distance) const;

    bool movesObject = false;
    bool turnsObject = true;    ///< to face the way it moves it
    float speed = 3.5f;         ///< metres a second
    float acceleration = 8;     ///< metres a second, each second
    float angularSpeed = 120;   ///< degrees a second
    float stoppingDistance = 0; ///< metres
    float radius = 0.5f;        ///< metres; how near counts as having reached a corner
    NavAreaMask areaMask = allNavAreas;
    bool isStopped = false; ///< it keeps its path, and its steering target

private:
    friend class AgentSystem;

    void OnEnable() override;
    void OnDisable() override;

    void Update();
    void Plan();
    void FollowObject();
    void Walk(float seconds);

    std::optional<Vector3> destination;
    NavPath path; ///< its first corner is where the agent is
    Vector3 velocity;
    int plannedVersion = 0;
    float plannedTime = 0;
};

} // namespace Platform
