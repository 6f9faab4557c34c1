/*
 * Keeps the path of each enabled agent up to date and, if asked, walks its object along it.
 * Enabling an agent puts it on a shared list that the navigation phase runs through; there the
 * path is first fitted to the object's present place or searched anew, and only then used for
 * walking. Corner 0 is where the agent is and corner 1 is what it steers for. Each search is
 * stamped with the world's version and the time, which decide when the next one is due.
 */
#include "platform/navmesh/navmesh_agent.h"

#include "platform/base/guard.h"
#include "platform/base/immortal.h"
#include "platform/navmesh/nav_world.h"
#include "platform/navmesh/navmesh.h"
#include "platform/scene/frame.h"

namespace Platform {

REGISTER_CLASS(NavMeshAgent, Component);

/// Updates the enabled agents after game code has moved their objects.
class AgentSystem {
public:
    static std::vector<Ref<NavMeshAgent>>& Agents() { return Immortal<AgentSystem>().agents; }

    static void Run()
    {
        for (const Ref<NavMeshAgent>& agent : Agents()) // no game code runs here, so the list stays as it is
            Guarded(agent, [&] { agent->Update(); });
    }

private:
    std::vector<Ref<NavMeshAgent>> agents;
};

namespace {

const PhaseHook updateAgents(Phase::Navigation, &AgentSystem::Run);

constexpr Vector3 destinationReach{20, 120, 20}; ///< a quarry may be swimming, or flying high above the streets
constexpr float replanPeriod = 0.3f;             ///< seconds at least between searches that nobody asked for
constexpr float arrivalTolerance = 0.01f;        ///< metres

} // namespace

void NavMeshAgent::Describe(TypeInfo<NavMeshAgent>& type)
{
    type.Field("movesObject", &NavMeshAgent::movesObject)
        .Field("turnsObject", &NavMeshAgent::turnsObject)
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Method("SetDestination", &NavMeshAgent::SetDestination)
        .Property("IsOnNavMesh", &NavMeshAgent::IsOnNavMesh)
        .Property("PathStatus", &NavMeshAgent::PathStatus)
        .Property("RemainingDistance", &NavMeshAgent::RemainingDistance);
}

void NavMeshAgent::OnEnable()
{
    AgentSystem::Agents().push_back(this);
}

void NavMeshAgent::OnDisable()
{
    std::erase(AgentSystem::Agents(), this);
    ResetPath();
    velocity = {};
    isStopped = false;
}

bool NavMeshAgent::SetDestination(Vector3 point)
{
    if (!IsActiveAndEnabled())
        return false;
    // Callers repeat their destination every frame, and the path to it is kept up to date anyway.
    if (std::exchange(destination, point) != point)
        Plan();
    return HasPath();
}

bool NavMeshAgent::SetPath(const NavPath& newPath)
{
    // Steering reads corner 1, so a path of a single corner is refused.
    if (!IsActiveAndEnabled() || !newPath.IsValid() || newPath.corners.size() < 2)
        return false;
    path = newPath;
    // Taking the last corner as the destination lets a later replan lead to the same place.
    destination = path.corners.back();
    plannedVersion = NavWorld::Instance().Version();
    plannedTime = Time::Now();
    return true;
}

void NavMeshAgent::ResetPath()
{
    destination.reset();
    path.ClearCorners();
}

NavPath NavMeshAgent::CalculatePath(Vector3 point) const
{
    return NavMesh::CalculatePath(Position(), point, areaMask);
}

bool NavMeshAgent::IsOnNavMesh() const
{
    return IsActiveAndEnabled() && NavWorld::Instance().Locate(Position(), NavWorld::footing, areaMask);
}

Vector3 NavMeshAgent::Destination() const
{
    return HasPath() ? path.corners.back() : Position();
}

float NavMeshAgent::RemainingDistance() const
{
    return PathPending() ? infinity : path.Length();
}

Vector3 NavMeshAgent::SteeringTarget() const
{
    return HasPath() ? path.corners[1] : Position();
}

Vector3 NavMeshAgent::DesiredVelocity() const
{
    const float left = path.Length() - stoppingDistance;
    if (isStopped || !HasPath() || left <= arrivalTolerance)
        return {};
    // The speed from which the agent can just stop in the distance left, v = sqrt(2as). At an
    // acceleration of 8 with 0.25 m left that is 2 m/s; a speed of 3.5 is held until about 0.77 m
    // remain.
    const float brakingSpeed = movesObject ? std::sqrt(2 * acceleration * left) : speed;
    return Normalized(path.corners[1] - path.corners[0]) * std::min(speed, brakingSpeed);
}

PathSample NavMeshAgent::SamplePathPosition(float distance) const
{
    PathSample sample{.hit = {.position = HasPath() ? path.corners.front() : Position()}};
    // Walks from corner to corner until the distance is used up. With stretches of 3 m and 5 m and
    // a distance of 4, it takes 3 m of the first and 1 m of the second.
    for (size_t corner = 1; corner < path.corners.size() && sample.hit.distance < distance; ++corner) {
        const float stretch =
            std::min(Distance(sample.hit.position, path.corners[corner]), distance - sample.hit.distance);
        sample.hit.position = MoveTowards(sample.hit.position, path.corners[corner], stretch);
        sample.hit.distance += stretch;
    }
    sample.breaksOff = destination && path.status != NavPathStatus::Complete && path.Length() < distance;
    if (const auto ground = NavWorld::Instance().Locate(sample.hit.position, NavWorld::footing, allNavAreas))
        sample.hit.area = ground->spot.hit.area;
    return sample;
}

void NavMeshAgent::Update()
{
    if (Time::Delta() <= 0)
        return;
    if (destination)
        FollowObject();
    if (movesObject)
        Walk(Time::Delta());
}

void NavMeshAgent::Plan()
{
    path = NavWorld::Instance().FindPath(Position(), *destination, destinationReach, areaMask);
    plannedVersion = NavWorld::Instance().Version();
    // Stamped even when no path was found, so that a failed search is also retried only after the
    // replan period.
    plannedTime = Time::Now();
}

/// Drops the corners that the object has got past, and plans anew when the way ahead is no longer straight.
void NavMeshAgent::FollowObject()
{
    const auto here = NavWorld::Instance().Locate(Position(), NavWorld::footing, areaMask);
    bool isOnCourse = HasPath() && plannedVersion == NavWorld::Instance().Version();
    if (HasPath()) {
        std::vector<Vector3>& corners = path.corners;
        // Moving the first corner along with the object keeps the path's length equal to what is
        // still ahead.
        corners[0] = here ? here->spot.hit.position : Position();
        const auto isInSight = [&](Vector3 corner, NavAreaMask areas) {
            return here && here->graph->IsClear(here->spot, corner, areas);
        };
        // Corners are not skipped across water, so a path that leads round it is not shortened
        // into a swim. The check on the next corner below uses the full mask, so a path that does
        // cross water stays on course.
        const NavAreaMask land = areaMask & ~MaskOf(NavArea::Water);
        // Two corners are always left, so the last one, the path's end, is never dropped.
        while (corners.size() > 2 && (Distance(corners[0], corners[1]) < radius || isInSight(corners[2], land)))
            corners.erase(corners.begin() + 1);
        isOnCourse = isOnCourse && isInSight(corners[1], areaMask);
    }
    // Off the mesh there is no start to search from, so the old path is kept until the object is
    // back on it.
    if (here && !isOnCourse && Time::Now() >= plannedTime + replanPeriod)
        Plan();
}

void NavMeshAgent::Walk(float seconds)
{
    velocity = MoveTowards(velocity, DesiredVelocity(), acceleration * seconds);
    // With a path, the stride is cut to what remains, so the agent can't overshoot the end.
    // Without one there is no limit, and the velocity runs down at the agent's acceleration.
    const float left = HasPath() ? path.Length() : infinity;
    const Vector3 stride = ClampLength(velocity * seconds, left);
    if (left <= arrivalTolerance)
        velocity = {};

    // The step is put back onto the mesh, which also gives the object its height on slopes. Where
    // no mesh is within reach, the object stays where it is.
    const auto next = NavWorld::Instance().Locate(Position() + stride, NavWorld::footing, areaMask);
    if (!next)
        return;
    Object& self = GetObject();
    if (!Approximately(next->spot.hit.position, self.Position()))
        self.SetPosition(next->spot.hit.position);
    if (HasPath())
        path.corners[0] = next->spot.hit.position;
    // Only the level part of the stride counts, so the object doesn't pitch on a slope; a stride
    // too short to give a direction leaves the rotation alone.
    if (turnsObject && Length(Horizontal(stride)) > negligibleLength)
        self.SetRotation(RotateTowards(self.Rotation(), LookRotation(Horizontal(stride)), angularSpeed * seconds));
}

} // namespace Platform
