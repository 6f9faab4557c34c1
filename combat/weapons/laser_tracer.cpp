/*
 * Draws a jagged line from a weapon's muzzle along its last shot and blanks it once its life is
 * over. The weapon's after-attack event leads to the virtual ShootLaser, which passes a muzzle and
 * a line slot to LineFromMuzzle, so the two-eyed tracer adds a second beam without subscribing
 * again. Both beams share one time stamp. A line stays in its slot between shots and goes back to
 * the pool only on disable.
 */
#include "combat/weapons/laser_tracer.h"

#include "combat/weapons/fire_eyes.h"
#include "core/pools/pool_manager.h"
#include "platform/math/random.h"
#include "platform/render/effects/line_renderer.h"

namespace Game {

REGISTER_CLASS(LaserTracer, Component);
REGISTER_CLASS(FireEyesTracer, LaserTracer);

namespace {
/// Below this squared length a recorded ray end counts as none.
constexpr float noEndSquared = 1e-10f;
} // namespace

void LaserTracer::Describe(TypeInfo<LaserTracer>& type)
{
    type.Field("LaserPrefab", &LaserTracer::LaserPrefab)
        .Field("SegmentLength", &LaserTracer::SegmentLength)
        .Field("LaserScatter", &LaserTracer::LaserScatter)
        .Field("LifeTime", &LaserTracer::LifeTime)
        .Property("PointCount", &LaserTracer::PointCount);
}

void LaserTracer::OnCreate()
{
    currentRangedWeapon = GetObject().GetComponent<RangedWeapon>();
    if (currentRangedWeapon)
        currentRangedWeapon->AfterAttackEvent.Add(this, &LaserTracer::AttackEvent);
}

void LaserTracer::AttackEvent(Ref<Weapon> /*weapon*/)
{
    ShootLaser();
    lastLaserTime = Time::Now();
}

void LaserTracer::ShootLaser()
{
    if (IsActiveAndEnabled() && currentRangedWeapon)
        LineFromMuzzle(currentRangedWeapon->Muzzle, currentLaser);
}

void LaserTracer::LineFromMuzzle(const Ref<Object>& muzzle, Ref<LineRenderer>& slot)
{
    if (!muzzle || !currentRangedWeapon)
        return;
    const Vector3 dir = Normalized(currentRangedWeapon->LastHitDirectionVector);
    // The slot is filled once and then reused, so repeated shots redraw the same line instead of
    // taking more from the pool.
    if (!slot && LaserPrefab && PoolManager::HasInstance())
        slot = PoolManager::Instance()->GetFromPool(LaserPrefab);
    if (!slot)
        return;
    const Vector3 from = muzzle->Position();
    const Vector3 end = currentRangedWeapon->LastHitPosition;
    // An end almost at the world origin counts as unknown, and the beam then gets the fixed
    // length.
    const float length = LengthSquared(end) < noEndSquared ? UnknownEndLength : Distance(from, end);
    std::vector<Vector3>& points = slot->points;
    points.clear();
    points.push_back(from);
    const auto jitter = [&] { return Random::Range(-LaserScatter, LaserScatter); };
    // With 5 units a segment, a length of 12 gives points at 0, 5, 10 and 12. A length of 10 gives
    // 0, 5 and 10, because the strict comparison keeps a jittered point off the end.
    for (int k = 1; k < length / SegmentLength; ++k)
        points.push_back(from + dir * (k * SegmentLength) + muzzle->Right() * jitter() + muzzle->Up() * jitter());
    points.push_back(from + dir * length);
}

int LaserTracer::PointCount() const
{
    return currentLaser ? static_cast<int>(currentLaser->points.size()) : 0;
}

void LaserTracer::Fade(const Ref<LineRenderer>& line) const
{
    // Only the points go; the line itself stays in the slot for the next shot.
    if (line && Time::Now() - lastLaserTime > LifeTime)
        line->points.clear();
}

void LaserTracer::OnFrame()
{
    Fade(currentLaser);
}

void LaserTracer::Release(Ref<LineRenderer>& slot)
{
    if (!slot)
        return;
    // Emptied before it is returned, so the pool does not get a line that still holds this beam.
    slot->points.clear();
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(slot);
    slot = nullptr;
}

void LaserTracer::OnDisable()
{
    Release(currentLaser);
}

void FireEyesTracer::Describe(TypeInfo<FireEyesTracer>& type)
{
    type.Property("SecondPointCount", [](FireEyesTracer& tracer) {
        return tracer.secondLaser ? static_cast<int>(tracer.secondLaser->points.size()) : 0;
    });
}

void FireEyesTracer::ShootLaser()
{
    if (!IsActiveAndEnabled())
        return;
    const Ref<FireEyes> eyes = currentRangedWeapon.As<FireEyes>();
    if (!eyes)
        return;
    LaserTracer::ShootLaser();
    // Runs after the base beam and reads the same last hit direction, so the two beams are
    // parallel.
    LineFromMuzzle(eyes->SecondMuzzle, secondLaser);
}

void FireEyesTracer::OnFrame()
{
    if (!secondLaser)
        return;
    LaserTracer::OnFrame();
    Fade(secondLaser);
}

void FireEyesTracer::OnDisable()
{
    if (!secondLaser)
        return;
    LaserTracer::OnDisable();
    Release(secondLaser);
}

} // namespace Game
