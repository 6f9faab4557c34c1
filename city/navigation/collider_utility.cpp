/*
 * Turns the obstacles around a point into blocked angular sectors and finds the free sectors
 * between them. GetBorderInfo measures a collider by the corners of a box, and its list form
 * merges the results through SortBorderInfos and AddBorderInfo. Inverse then cuts the merged
 * sectors out of a starting sector with Subtract, and Contains tests a direction against such a
 * list. Every step rests on Within, whose exclusive edges keep sectors that merely touch apart.
 */
#include "city/navigation/collider_utility.h"

#include "platform/physics/collider.h"

namespace Game {
namespace {

float Reduced(float angle)
{
    return std::fmod(angle, 180.0f);
}

Vector3 Flat(Vector3 vector)
{
    return Normalized(Vector3(vector.x, 0, vector.z));
}

/// Both edges are exclusive; a left edge above the right one makes a sector across the seam.
bool Within(float leftAngle, float rightAngle, float angle)
{
    // With left 170 and right -170 this test fails, and the line below takes in 175 and -175 but
    // not 0. Equal edges also fall through and take in everything but that one angle.
    if (leftAngle < rightAngle)
        return leftAngle < angle && angle < rightAngle;
    return angle < rightAngle || angle > leftAngle;
}

} // namespace

bool BorderInfo::SectorContains(float comparedAngle) const
{
    return Within(Left.AngleNorm, Right.AngleNorm, Reduced(comparedAngle));
}

BorderInfoMeneger& BorderInfoMeneger::Instance()
{
    static BorderInfoMeneger instance;
    return instance;
}

bool BorderInfoMeneger::SectorContains(float leftAngle, float rightAngle, float comparedAngle) const
{
    return Within(Reduced(leftAngle), Reduced(rightAngle), Reduced(comparedAngle));
}

void BorderInfoMeneger::SortBorderInfos(std::vector<BorderInfo>& borders) const
{
    std::vector<BorderInfo> merged;
    for (const BorderInfo& border : borders)
        AddBorderInfo(border, merged);
    borders = std::move(merged);
}

// An entry that grows may reach another one, so it is compared again until a pass changes nothing.
// Adding (20, 50) to (0, 30) and (40, 70) first makes (0, 50); then the second entry grows to (0,
// 70) and the first is erased.
void BorderInfoMeneger::AddBorderInfo(BorderInfo addedBorder, std::vector<BorderInfo>& borders) const
{
    // `inList` is the place of the sector being added once it has grown into an entry of the list.
    int inList = -1;
    for (;;) {
        const BorderInfo added = inList >= 0 ? borders[inList] : addedBorder;
        int changed = -1;
        for (int index = 0; index < static_cast<int>(borders.size()) && changed < 0; ++index) {
            if (index == inList)
                continue;
            BorderInfo& entry = borders[index];
            const bool left = entry.SectorContains(added.Left.AngleNorm);
            const bool right = entry.SectorContains(added.Right.AngleNorm);
            if (left && right)
                continue;
            if (left)
                entry.Right = added.Right;
            else if (right)
                entry.Left = added.Left;
            else if (added.SectorContains(entry.Right.AngleNorm))
                entry = added;
            else
                continue;
            changed = index;
        }
        if (changed < 0) {
            if (inList < 0)
                borders.push_back(added);
            return;
        }
        // The changed entry now spans the sector that grew earlier, so the earlier one goes.
        // Erasing it shifts the later entries down by one.
        if (inList >= 0) {
            borders.erase(borders.begin() + inList);
            if (inList < changed)
                --changed;
        }
        inList = changed;
    }
}

std::vector<BorderInfo> BorderInfoMeneger::Subtract(BorderInfo minuend, const BorderInfo& subtrahend) const
{
    const bool left = minuend.SectorContains(subtrahend.Left.AngleNorm);
    const bool right = minuend.SectorContains(subtrahend.Right.AngleNorm);
    if (left && right)
        return {{minuend.Left, subtrahend.Left}, {subtrahend.Right, minuend.Right}};
    if (left) {
        minuend.Right = subtrahend.Left;
        return {minuend};
    }
    if (right) {
        minuend.Left = subtrahend.Right;
        return {minuend};
    }
    // With neither edge of the subtrahend inside it, the minuend counts as covered when its right
    // edge lies in the subtrahend: (20, 40) minus (0, 100) leaves nothing.
    if (subtrahend.SectorContains(minuend.Right.AngleNorm))
        return {};
    return {minuend};
}

namespace ColliderUtility {

float AngleOf(Vector3 direction)
{
    const Vector3 flat = Flat(direction);
    // The clamp keeps a rounding error past 1 from turning acos into NaN. acos yields only 0 to
    // 180, so the sign comes from z: (0, 0, -1) becomes -90.
    const float angle = Degrees(std::acos(std::clamp(flat.x, -1.0f, 1.0f)));
    return flat.z >= 0 ? angle : -angle;
}

BorderInfo GetBorderInfo(const Ref<Collider>& collider, Vector3 point)
{
    const Bounds bounds = collider->WorldBounds();
    const Vector3 extents = bounds.Extents();
    const Object& object = collider->GetObject();
    const Vector3 centre = Flat(bounds.center - point);
    BorderInfo border{.Left = {collider}, .Right = {collider}};
    float largest = -infinity;
    float smallest = infinity;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                const Vector3 corner =
                    object.Position() + object.Rotation() * Vector3(x * extents.x, y * extents.y, z * extents.z);
                const Vector3 towards = Flat(corner - point);
                const float between = Degrees(std::acos(std::clamp(Dot(centre, towards), -1.0f, 1.0f)));
                // Measuring from the centre direction spares a special case at the ±180 seam: a
                // box from 170 to -170 spans -10 to 10 here. The horizontal cross product gives
                // the sign.
                const float relative = centre.x * towards.z - centre.z * towards.x >= 0 ? between : -between;
                if (relative >= 0 && relative >= largest) {
                    largest = relative;
                    border.Right.Vertex = corner;
                }
                if (relative <= 0 && relative <= smallest) {
                    smallest = relative;
                    border.Left.Vertex = corner;
                }
            }
        }
    }
    border.Left.AngleNorm = AngleOf(border.Left.Vertex - point);
    border.Right.AngleNorm = AngleOf(border.Right.Vertex - point);
    return border;
}

std::vector<BorderInfo> GetBorderInfo(std::span<const Ref<Collider>> colliders, Vector3 point)
{
    std::vector<BorderInfo> borders;
    for (const Ref<Collider>& collider : colliders)
        if (collider)
            borders.push_back(GetBorderInfo(collider, point));
    BorderInfoMeneger::Instance().SortBorderInfos(borders);
    return borders;
}

std::vector<BorderInfo> Inverse(const std::vector<BorderInfo>& borderInfos)
{
    // No obstacles and a fully blocked circle both give an empty list, so a caller that must tell
    // them apart checks for obstacles first, as CheckDiractionIsFree does.
    if (borderInfos.empty())
        return {};
    // The start is everything outside the first sector. For (0, 30) and (90, 120) that is (30, 0)
    // across the seam; the first sector only touches its edges and cuts nothing, and the second
    // splits it into (30, 90) and (120, 0).
    std::vector<BorderInfo> free{{borderInfos.front().Right, borderInfos.front().Left}};
    for (const BorderInfo& blocked : borderInfos) {
        std::vector<BorderInfo> parts;
        for (const BorderInfo& sector : free)
            for (const BorderInfo& part : BorderInfoMeneger::Instance().Subtract(sector, blocked))
                parts.push_back(part);
        free = std::move(parts);
    }
    return free;
}

bool Contains(const std::vector<BorderInfo>& borderInfos, float angle)
{
    return std::ranges::any_of(borderInfos, [angle](const BorderInfo& border) { return border.SectorContains(angle); });
}

float GetMaxColliderRadius(const Component& component)
{
    float radius = 0;
    for (const Ref<Collider>& collider : component.GetObject().GetComponentsInChildren<Collider>()) {
        if (collider->IsTrigger())
            continue;
        const Vector3 extents = collider->WorldBounds().Extents();
        radius = std::max(radius, std::sqrt(extents.x * extents.x + extents.z * extents.z));
    }
    return radius;
}

} // namespace ColliderUtility
} // namespace Game
