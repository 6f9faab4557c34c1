/*
 * Turns a shot into a line that unrolls as a coil, straightens and then tracks its target. The
 * maker builds the coil once per shot and keeps it in cylindrical form; Begin stores the result in
 * shape, and OnFrame steps through the states, changing shape or progress before Draw hands the
 * visible part to the line. The points are in the object's own frame with z toward the target, so
 * the object has to sit at the hand and face the end first.
 */
#include "character/rope/rope.h"

#include "platform/render/effects/line_renderer.h"

namespace Game {
namespace {

float Now()
{
    return Time::SinceSceneLoad();
}

} // namespace

std::vector<Vector3> RopePointsMaker::CreateCurve(float distance)
{
    const float length = std::min(maxL, distance);
    // Slope of the cone: with maxR 0.1 and maxL 20 it is about 0.005, so a rope of length 5 starts
    // its coil near radius 0.025 and narrows toward the axis.
    const float k = std::tan(maxR / maxL);
    const float quotient = length / dz;
    // A zero dz gives a non-finite quotient, which must not be cast to int, so it yields no coil.
    // Distance 5 with dz 0.1 gives 50 steps and 52 points; distance 30 is cut to length 20, giving
    // 200 steps and a straight piece from z 20 to 30.
    const int count = std::isfinite(quotient) ? std::max(static_cast<int>(quotient), 0) : 0;
    clear();
    curR = curPhi = curZ = 0;
    push_back({});
    for (int i = 0; i < count; ++i) {
        curPhi += phiSpeed;
        curZ += dz;
        curR = curR < 0 ? 0 : k * (length - curZ);
        push_back({curR, curPhi, curZ});
    }
    push_back({0, 0, distance});
    points.clear();
    for (const CPoint& point : *this)
        points.push_back(point.ToVector3());
    return points;
}

std::vector<Vector3> RopePointsMaker::straighteningPoints(float progress) const
{
    std::vector<Vector3> result;
    result.reserve(size());
    // Works from the coil kept by the last CreateCurve and leaves it unchanged, so progress is
    // measured from the full radius and not from the previous frame's.
    for (const CPoint& point : *this)
        result.push_back(point.decreaseR(progress).ToVector3());
    return result;
}

REGISTER_CLASS(Rope, Component);

void Rope::Describe(TypeInfo<Rope>& type)
{
    type.Field("HookPlaceholder", &Rope::HookPlaceholder)
        .Field("Hook", &Rope::Hook)
        .Field("dragDecreasingTime", &Rope::dragDecreasingTime)
        .Property("State", [](Rope& rope) { return static_cast<int>(rope.state); })
        .Property("RopeEnabled", &Rope::RopeEnabled)
        .Property("target", &Rope::target)
        .Property("failShoot", [](Rope& rope) { return rope.failShoot; })
        .Method("Disable", &Rope::Disable);
}

void Rope::OnStart()
{
    state = State::disabled;
    TakeLine();
    if (lr)
        lr->SetEnabled(false);
    if (Hook)
        Hook->SetActive(false);
}

void Rope::TakeLine()
{
    if (!lr) {
        lr = GetComponent<LineRenderer>();
        // Draw supplies points in the rope's own frame, so the line must not read them as world
        // positions.
        if (lr)
            lr->worldSpace = false;
    }
}

Vector3 Rope::target() const
{
    return movingTarget ? movingTarget->Position() + offset : staticTarget;
}

bool Rope::RopeEnabled() const
{
    return lr && lr->IsEnabled();
}

void Rope::ToHand()
{
    if (HookPlaceholder)
        GetObject().SetPosition(HookPlaceholder->Position());
}

void Rope::ShootTarget(Vector3 point, float incTime, float strTime, bool)
{
    ToHand();
    GetObject().LookAt(point);
    movingTarget = {};
    const float distance = Distance(GetObject().Position(), point);
    if (distance <= 1)
        return;
    staticTarget = point;
    failShoot = false;
    Begin(distance, incTime, strTime);
}

void Rope::ShootMovingTarget(Ref<Object> transform, Vector3 shift, float incTime, float strTime, bool)
{
    if (!transform)
        return;
    // Moving to the hand comes first, because both the direction and the distance are measured
    // from there.
    ToHand();
    GetObject().LookAt(transform->Position() + shift);
    movingTarget = transform;
    offset = shift;
    failShoot = false;
    Begin(Distance(GetObject().Position(), target()), incTime, strTime);
}

void Rope::ShootFail(Vector3 direction, float maxDistance, float incTime, float strTime, bool)
{
    ToHand();
    failShoot = true;
    GetObject().SetForward(direction);
    // The end stays that far ahead of the hand while the rope flies out.
    movingTarget = Ref<Object>(&GetObject());
    // With the rope itself as the moving target, target() gives a point maxDistance from wherever
    // the hand is now.
    offset = Normalized(direction) * maxDistance;
    Begin(maxDistance, incTime, strTime);
}

void Rope::Begin(float distance, float incTime, float strTime)
{
    TakeLine();
    increasingTime = incTime;
    straighteningTime = strTime;
    shape = maker.CreateCurve(distance);
    startTime = Now();
    // Progress must be back at 0 before Draw, or the first frame would show as much as the
    // previous shot left visible.
    SetRopeExpandProgress(0);
    state = State::increasing;
    if (lr)
        lr->SetEnabled(true);
    if (Hook)
        Hook->SetActive(true);
    Draw();
}

void Rope::Disable()
{
    state = State::disabled;
    if (lr)
        lr->SetEnabled(false);
    if (Hook)
        Hook->SetActive(false);
}

void Rope::Decrease()
{
    startTime = Now();
    state = State::dragDecreasing;
}

void Rope::SetRopeExpandProgress(float n)
{
    progress = Clamp01(n);
}

void Rope::Draw()
{
    if (!lr)
        return;
    // The shown part ends where the unrolled fraction does; at least the first segment, so it starts at the hand.
    if (shape.size() == 2) {
        lr->points = {shape[0], Lerp(shape[0], shape[1], progress)};
    } else {
        // With 52 points, progress 0.5 shows 26. The lower bound is capped by the size so that
        // clamp's limits stay in order for an empty shape.
        const size_t shown =
            std::clamp<size_t>(static_cast<size_t>(std::ceil(progress * static_cast<float>(shape.size()))),
                               std::min<size_t>(2, shape.size()), shape.size());
        lr->points.assign(shape.begin(), shape.begin() + static_cast<std::ptrdiff_t>(shown));
    }
    if (Hook && !lr->points.empty())
        Hook->SetPosition(GetObject().TransformPoint(lr->points.back()));
}

void Rope::OnFrame()
{
    if (state == State::disabled || state == State::fail)
        return;
    ToHand();
    // Read after ToHand, since a missed shot's end is relative to the rope's own position.
    const Vector3 end = target();
    if (LengthSquared(end - GetObject().Position()) > 1e-6f)
        GetObject().LookAt(end);
    const float now = Now();
    switch (state) {
    case State::increasing:
        t = Clamp01((now - startTime) / increasingTime);
        SetRopeExpandProgress(t);
        if (t >= 1)
            state = State::straightening;
        break;
    case State::straightening:
        // startTime still marks the shot, so the unrolling time is taken off: with both times 0.5,
        // 0.75 s after the shot gives t 0.5 and half the coil's radius.
        t = Clamp01((now - startTime - increasingTime) / straighteningTime);
        shape = maker.straighteningPoints(t);
        if (t >= 1) {
            state = failShoot ? State::dragDecreasing : State::decreasing;
            // The coil keeps the length measured at the shot; from here the end is taken from the
            // target's present position.
            shape = {Vector3{}, GetObject().InverseTransformPoint(end)};
        }
        break;
    // Holds a straight line to the target, rebuilt each frame, until another call changes the
    // state.
    case State::decreasing:
        shape = {Vector3{}, GetObject().InverseTransformPoint(end)};
        break;
    case State::dragDecreasing:
        t = Clamp01((now - startTime) / dragDecreasingTime);
        SetRopeExpandProgress(1 - t);
        if (t >= 1) {
            Disable();
            return;
        }
        break;
    default:
        break;
    }
    Draw();
}

} // namespace Game
