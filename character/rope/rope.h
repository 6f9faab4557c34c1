#pragma once

#include "core/game.h"

#include <vector>

namespace Platform {
class LineRenderer;
} // namespace Platform

namespace Game {

/// A point of the rope's coil in cylindrical coordinates around the rope's axis.
struct CPoint {
    float r = 0;
    float phi = 0; ///< radians
    float z = 0;   ///< along the axis

    float x() const { return r * std::cos(phi); }
    float y() const { return r * std::sin(phi); }
    Vector3 ToVector3() const { return {x(), y(), z}; }
    void SetR(float radius) { r = std::max(radius, 0.f); }
    CPoint decreaseR(float progress) const { return {r * (1 - progress), phi, z}; }
};

/// Makes the coil that the rope unrolls as: a conical helix closing onto the axis, then a straight piece to the end.
class RopePointsMaker : public std::vector<CPoint> {
public:
    RopePointsMaker(float phiSpeed, float maxR, float maxL, float dz)
        : phiSpeed(phiSpeed), maxR(maxR), maxL(maxL), dz(dz)
    {
    }

    /// The coil for a rope of that length, in the rope's own frame (z along the rope).
    std::vector<Vector3> CreateCurve(float distance);
    /// The coil with every radius shrunk by the progress: 1 is a straight line.
    std::vector<Vector3> straighteningPoints(float progress) const;

    float phiSpeed;
    float maxR;
    float maxL;
    float dz;
    float curR = 0;
    float curPhi = 0;
    float curZ = 0;
    std::vector<Vector3> points;
};

/// Draws the hero's rope from the hand: a coil unrolling toward the target, then straightening into a line that
/// follows it, or, after a miss, flying out and vanishing.
class Rope : public Component {
public:
    enum class State { disabled, increasing, straightening, decreasing, dragDecreasing, fail };

    static void Describe(TypeInfo<Rope>& type);

    void ShootTarget(Vector3 point, float incTime, float strTime, bool useDelay = false);
    void ShootMovingTarget(Ref<Object> transform, Vector3 offset, float incTime, float strTime, bool useDelay = false);
    void ShootFail(Vector3 direction, float maxDistance, float incTime, float strTime, bool useDelay = false);
    void Disable();
    /// Fades the drawn rope out.
    void Decrease();
    void SetRopeExpandProgress(float n);

    Vector3 target() const;
    bool RopeEnabled() const;

    Ref<Object> HookPlaceholder;
    Ref<Object> Hook; ///< drawn at the rope's end
    State state = State::disabled;
    float increasingTime = 0.5f;
    float straighteningTime = 0.5f;
    float dragDecreasingTime = 0.1f;
    float startTime = 0;
    bool failShoot = false;
    Vector3 staticTarget;
    Ref<Object> movingTarget;
    Vector3 offset;
    Ref<LineRenderer> lr;
    RopePointsMaker maker{0.62831855f, 0.1f, 20, 0.1f};
    float t = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    void TakeLine();
    void ToHand();
    void Begin(float distance, float incTime, float strTime);
    /// Gives the line the shown part of `shape`, in the rope's frame.
    void Draw();

    std::vector<Vector3> shape;
    float progress = 1; ///< the visible fraction of the rope
};

} // namespace Game
