#pragma once

#include "core/game.h"

namespace Platform {
class Collider;
}

namespace Game {

/// One edge of an angular sector around a point: the corner of an obstacle that makes it, and its angle.
struct SideInfo {
    Ref<Collider> BaseCollider;
    Vector3 Vertex;
    float AngleNorm = 0; ///< degrees from +x towards +z, in (-180, 180]
};

/// A sector from its `Left` edge counter-clockwise to its `Right` edge; it crosses the seam at ±180 when its left
/// angle is the larger. Both edges are outside it.
struct BorderInfo {
    /// ±180 counts as 0.
    bool SectorContains(float comparedAngle) const;

    SideInfo Left;
    SideInfo Right;
};

/// The list operations on sectors; it holds no state.
class BorderInfoMeneger {
public:
    static BorderInfoMeneger& Instance();

    /// Merges the overlapping sectors.
    void SortBorderInfos(std::vector<BorderInfo>& borders) const;
    void AddBorderInfo(BorderInfo addedBorder, std::vector<BorderInfo>& borders) const;
    /// The parts of the minuend outside the subtrahend.
    std::vector<BorderInfo> Subtract(BorderInfo minuend, const BorderInfo& subtrahend) const;
    /// The same test on three bare angles, each of them reduced as the compared angle is.
    bool SectorContains(float leftAngle, float rightAngle, float comparedAngle) const;
};

/// Which horizontal directions around a point the obstacles block, as angular sectors.
namespace ColliderUtility {

/// The angle of a horizontal direction, from +x towards +z.
float AngleOf(Vector3 direction);
BorderInfo GetBorderInfo(const Ref<Collider>& collider, Vector3 point);
std::vector<BorderInfo> GetBorderInfo(std::span<const Ref<Collider>> colliders, Vector3 point);
/// The free sectors: the complement of the given ones.
std::vector<BorderInfo> Inverse(const std::vector<BorderInfo>& borderInfos);
bool Contains(const std::vector<BorderInfo>& borderInfos, float angle);
/// The largest horizontal half-diagonal of the solid colliders below, 0 without any.
float GetMaxColliderRadius(const Component& component);

} // namespace ColliderUtility

} // namespace Game
