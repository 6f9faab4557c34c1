/*
 * Builds the geometry of one simple form while the mesh loads. `OnLoad` chooses by `form`: flat
 * sides go through `AddFace`, round bodies are a side view that `AddLathe` spins about the
 * vertical. `Commit` comes last, when the whole form is in place.
 */
#include "platform/model/shape_mesh.h"

namespace Platform {
namespace {

constexpr std::uint32_t lathedSides = 20;

std::vector<Vertex> SphereProfile()
{
    constexpr int rings = 10;
    std::vector<Vertex> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float height = static_cast<float>(ring) / rings;
        const Vector3 outwards{std::sin(height * pi), -std::cos(height * pi), 0};
        profile.push_back({outwards / 2.0f, outwards, {0, height}});
    }
    return profile;
}

// Both rims are listed twice, once for the flat end and once for the wall, so that the light
// breaks sharply there. The strip between such twins has no area.
std::vector<Vertex> CylinderProfile()
{
    return {{{0, -0.5f, 0}, Axis::down},         {{0.5f, -0.5f, 0}, Axis::down},
            {{0.5f, -0.5f, 0}, Axis::right},     {{0.5f, 0.5f, 0}, Axis::right, {0, 1}},
            {{0.5f, 0.5f, 0}, Axis::up, {0, 1}}, {{0, 0.5f, 0}, Axis::up, {0, 1}}};
}

} // namespace

REGISTER_CLASS(ShapeMesh, Mesh);

void ShapeMesh::Describe(TypeInfo<ShapeMesh>& type)
{
    type.Field("form", &ShapeMesh::form);
}

void ShapeMesh::OnLoad()
{
    switch (form) {
    case Form::Cube:
        for (const Vector3& side : {Axis::left, Axis::right, Axis::down, Axis::up, Axis::back, Axis::forward}) {
            // The top and bottom need another `up`, since the cross product with a parallel one
            // would be zero.
            const Vector3 up = side.y == 0 ? Axis::up : Axis::forward;
            AddFace(side / 2.0f, Cross(side, up) / 2.0f, up / 2.0f);
        }
        break;
    case Form::Sphere:
        AddLathe(SphereProfile());
        break;
    case Form::Cylinder:
        AddLathe(CylinderProfile());
        break;
    case Form::Quad:
        AddFace(Axis::zero, Axis::right / 2.0f, Axis::up / 2.0f);
        break;
    case Form::Plane:
        AddFace(Axis::zero, Axis::left * 5.0f, Axis::back * 5.0f);
        break;
    }
    Commit();
}

void ShapeMesh::AddFace(Vector3 center, Vector3 right, Vector3 up)
{
    const Vector3 normal = Normalized(Cross(up, right));
    AddQuad({center - right - up, normal, {0, 0}}, {center - right + up, normal, {0, 1}},
            {center + right + up, normal, {1, 1}}, {center + right - up, normal, {1, 0}});
}

void ShapeMesh::AddLathe(const std::vector<Vertex>& profile)
{
    const auto rows = static_cast<std::uint32_t>(profile.size());
    // The last column repeats the first at u = 1, or the picture would run backwards across the
    // seam. A sphere gets 21 columns of 11 points.
    for (std::uint32_t side = 0; side <= lathedSides; ++side) {
        const float around = static_cast<float>(side) / lathedSides;
        const Quaternion turn = Euler(0, -360 * around, 0);
        for (const Vertex& point : profile)
            vertices.push_back({turn * point.position, turn * point.normal, {around, point.uv.y}});
    }
    for (std::uint32_t side = 0; side < lathedSides; ++side)
        for (std::uint32_t row = 0; row + 1 < rows; ++row) {
            // Counts from vertex 0, so `vertices` must be empty before the lathe.
            const std::uint32_t here = side * rows + row;
            const std::uint32_t next = here + rows;
            indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
        }
}

} // namespace Platform
