#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// Cuts a box out of the navigation meshes while it is enabled, so that paths lead round it. The hole follows the
/// object.
class NavMeshObstacle : public Component {
public:
    static void Describe(TypeInfo<NavMeshObstacle>& type);

    Vector3 center;  ///< in the object's space
    Vector3 size{1}; ///< in the object's space

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Two opposite corners of the box in the world, which tell whether it has moved, turned or grown.
    std::array<Vector3, 2> Corners() const;
    void Carve();

    std::array<Vector3, 2> carvedCorners;
    float carvedTime = 0;
};

} // namespace Platform
