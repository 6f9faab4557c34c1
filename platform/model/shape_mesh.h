#pragma once

#include "platform/model/mesh.h"

namespace Platform {

/// The plain white meshes "@shapes/cube", "sphere", "cylinder", "quad" and "plane", centred on the origin.
class ShapeMesh : public Mesh {
public:
    enum class Form {
        Cube,     ///< 1 wide
        Sphere,   ///< 1 across
        Cylinder, ///< 1 across and 1 high
        Quad,     ///< 1 x 1, upright, seen from -Z
        Plane,    ///< 10 x 10, level; its picture is upright for someone who looks along -Z
    };

    static void Describe(TypeInfo<ShapeMesh>& type);

    Form form = Form::Cube;

private:
    void OnLoad() override;

    void AddFace(Vector3 center, Vector3 right, Vector3 up);
    /// Turns a line of points, given from bottom to top with x as the radius, about the vertical.
    void AddLathe(const std::vector<Vertex>& profile);
};

} // namespace Platform
