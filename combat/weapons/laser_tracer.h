#pragma once

#include "core/game.h"

namespace Platform {
class LineRenderer;
} // namespace Platform

namespace Game {

class RangedWeapon;
class Weapon;

/// A jagged beam from the muzzle of the ranged weapon beside it to the end of its last ray, shown for a moment after
/// each ray.
class LaserTracer : public Component {
public:
    static constexpr float UnknownEndLength = 100; ///< units drawn when the ray's end is not known

    static void Describe(TypeInfo<LaserTracer>& type);

    virtual void ShootLaser();
    void AttackEvent(Ref<Weapon> weapon);
    /// Builds one beam from `muzzle`, taking a line from the pool when the slot is empty.
    void LineFromMuzzle(const Ref<Object>& muzzle, Ref<LineRenderer>& slot);

    int PointCount() const;

    Ref<LineRenderer> LaserPrefab;
    float SegmentLength = 5;   ///< units between jitter points
    float LaserScatter = 0.2f; ///< units a point may stray sideways
    float LifeTime = 0.5f;     ///< seconds a beam stays

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    /// Hides the line once the beam is older than `LifeTime`.
    void Fade(const Ref<LineRenderer>& line) const;
    static void Release(Ref<LineRenderer>& slot);

    Ref<RangedWeapon> currentRangedWeapon;
    Ref<LineRenderer> currentLaser;
    float lastLaserTime = 0;
};

/// Heat vision's beams: one from each eye along the same ray.
class FireEyesTracer : public LaserTracer {
public:
    static void Describe(TypeInfo<FireEyesTracer>& type);

    void ShootLaser() override;

private:
    void OnFrame() override;
    void OnDisable() override;

    Ref<LineRenderer> secondLaser;
};

} // namespace Game
