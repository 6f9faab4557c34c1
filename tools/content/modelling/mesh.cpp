/*
 * Builds and edits triangle meshes in place, each operation returning the mesh so that calls
 * chain. Most edits touch either the shared vertices or the index triples; work on single faces
 * first splits the mesh so that no two triangles share a vertex, and then welds equal vertices
 * again. Deform and Taper end in Shade, which works out all normals afresh, so normals set by hand
 * do not survive them. Winding and normals must agree, which is why mirroring and flipping handle
 * both.
 */
#include "tools/content/modelling/mesh.h"

#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>

using namespace Platform;

namespace Content {
namespace {

/// Positions closer than about a tenth of a millimetre count as one when shading.
using Spot = std::tuple<int, int, int>;

Spot SpotOf(Vector3 position)
{
    // Whole numbers can serve as map keys: 0.5 and 0.50001 become 4096 and 4096.08, and both round
    // to 4096.
    const Vector3 scaled = position * 8192.0f;
    return {RoundToInt(scaled.x), RoundToInt(scaled.y), RoundToInt(scaled.z)};
}

struct Triangle {
    std::array<Vector3, 3> corners;

    Triangle(const Mesh& mesh, size_t firstIndex)
    {
        for (size_t i = 0; i < 3; ++i)
            corners[i] = mesh.vertices[mesh.indices[firstIndex + i]].position;
    }

    Vector3 Center() const { return (corners[0] + corners[1] + corners[2]) / 3.0f; }
    Vector3 AreaVector() const { return Cross(corners[1] - corners[0], corners[2] - corners[0]); }
    bool HasArea() const { return LengthSquared(AreaVector()) > 1e-18f; }
    // A triangle without area gets a zero normal instead of a division by zero, and Shade knows it
    // by that.
    Vector3 Normal() const { return HasArea() ? glm::normalize(AreaVector()) : Axis::zero; }
    float AngleAt(size_t i) const
    {
        return Angle(corners[(i + 1) % 3] - corners[i], corners[(i + 2) % 3] - corners[i]);
    }
};

void ReverseWinding(Mesh& mesh)
{
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

/// Gives every corner of every triangle a vertex of its own.
void Separate(Mesh& mesh)
{
    // Afterwards index i is simply i, and triangle t owns vertices 3t to 3t + 2. PaintFaces and
    // Shade count on this.
    std::vector<Vertex> corners;
    corners.reserve(mesh.indices.size());
    for (std::uint32_t& index : mesh.indices) {
        corners.push_back(mesh.vertices[index]);
        index = static_cast<std::uint32_t>(corners.size() - 1);
    }
    mesh.vertices = std::move(corners);
}

} // namespace

Mesh& Mesh::operator+=(const Mesh& other)
{
    // Taken before the vertices are added, as the other mesh's indices have to skip those already
    // here.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices)
        indices.push_back(base + index);
    return *this;
}

Mesh& Mesh::AddFace(std::vector<Vertex> corners)
{
    const auto base = static_cast<std::uint32_t>(vertices.size());
    Vector3 area;
    // A fan from the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4. Summing the cross
    // products gives the normal of the whole face, so one sliver cannot spoil it.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        area += Cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
        indices.insert(indices.end(), {base, base + i - 1, base + i});
    }
    for (Vertex& corner : corners) {
        corner.normal = area == Axis::zero ? Axis::up : glm::normalize(area);
        vertices.push_back(corner);
    }
    return *this;
}

Mesh& Mesh::Move(Vector3 offset)
{
    for (Vertex& vertex : vertices)
        vertex.position += offset;
    return *this;
}

Mesh& Mesh::Turn(Vector3 degrees)
{
    return Transform(Compose(Axis::zero, Euler(degrees)));
}

Mesh& Mesh::Scale(Vector3 factors)
{
    return Transform(Compose(Axis::zero, noRotation, factors));
}

Mesh& Mesh::Transform(const Matrix4& matrix)
{
    // The inverse transpose keeps normals upright under uneven scaling. Scaling x by 2 turns a
    // slope along (1, -1, 0) into (2, -1, 0), and its normal (1, 1, 0) into (0.5, 1, 0), still at
    // right angles. A scale factor of 0 has no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = MultiplyPoint(matrix, vertex.position);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
    }
    // A mirroring matrix turns triangles inside out, so their winding is turned back.
    if (glm::determinant(glm::mat3(matrix)) < 0)
        ReverseWinding(*this);
    return *this;
}

Mesh& Mesh::Mirror()
{
    // Adds a copy, because += must not insert from the very vector it is growing.
    return *this += Mesh(*this).Scale({-1, 1, 1});
}

Mesh& Mesh::Repeat(int count, Vector3 step)
{
    Mesh copy = *this;
    for (int i = 1; i < count; ++i)
        *this += copy.Move(step);
    return *this;
}

Mesh& Mesh::RepeatAround(int count, Vector3 axis)
{
    // Each copy is turned from the original, so rounding does not build up. A count of 4 adds
    // turns of 90, 180 and 270 degrees.
    const Mesh original = *this;
    for (int i = 1; i < count; ++i)
        *this += Mesh(original).Transform(Compose(Axis::zero, AngleAxis(360.0f * i / count, axis)));
    return *this;
}

Mesh& Mesh::Deform(const std::function<Vector3(Vector3)>& move)
{
    for (Vertex& vertex : vertices)
        vertex.position = move(vertex.position);
    return Shade();
}

Mesh& Mesh::Taper(Vector2 topScale)
{
    // Measured before any point moves. Scaling is about the box's centre line, not the origin:
    // with topScale 0.5, points halfway up are scaled by 0.75.
    const Bounds box = Extent();
    return Deform([&](Vector3 point) {
        const Vector2 scale = Lerp(Vector2(1), topScale, InverseLerp(box.Min().y, box.Max().y, point.y));
        return box.center + (point - box.center) * Vector3(scale.x, 1, scale.y);
    });
}

Mesh& Mesh::Flip()
{
    ReverseWinding(*this);
    for (Vertex& vertex : vertices)
        vertex.normal = -vertex.normal;
    return *this;
}

Mesh& Mesh::DoubleSided()
{
    return *this += Mesh(*this).Flip();
}

Mesh& Mesh::RemoveFaces(const std::function<bool(Vector3, Vector3)>& unwanted)
{
    std::vector<std::uint32_t> kept;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Triangle triangle(*this, i);
        if (!unwanted(triangle.Center(), triangle.Normal()))
            kept.insert(kept.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    indices = std::move(kept);
    return Weld();
}

Mesh& Mesh::Paint(Color color, Finish finish)
{
    for (Vertex& vertex : vertices) {
        vertex.color = color;
        vertex.finish = finish;
    }
    return *this;
}

Mesh& Mesh::PaintFaces(const std::function<bool(Vector3, Vector3)>& chosen, Color color, Finish finish)
{
    // Without this, colour would spill through shared vertices into triangles that were not
    // chosen.
    Separate(*this);
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Triangle triangle(*this, i);
        if (!chosen(triangle.Center(), triangle.Normal()))
            continue;
        for (Vertex& vertex : std::span(vertices).subspan(i, 3)) {
            vertex.color = color;
            vertex.finish = finish;
        }
    }
    return Weld();
}

Mesh& Mesh::PaintGradient(Color bottom, Color top)
{
    const Bounds box = Extent();
    for (Vertex& vertex : vertices)
        vertex.color = Lerp(bottom, top, InverseLerp(box.Min().y, box.Max().y, vertex.position.y));
    return *this;
}

Mesh& Mesh::Shade(float creaseDegrees)
{
    // Has to go first: a triangle with a zero normal agrees with no face, not even itself, and
    // would leave its corners without a normal.
    RemoveFaces([](Vector3, Vector3 normal) { return normal == Axis::zero; });
    Separate(*this);

    // Weighing by area keeps large faces flat, and puts the rounding into the narrow bevels between them.
    std::vector<Vector3> faceNormals;
    std::vector<float> weights;
    // Grouped by position alone, so a seam in colour or uv does not show in the shading.
    std::map<Spot, std::vector<size_t>> cornersAt;
    for (size_t corner = 0; corner < vertices.size(); ++corner) {
        const Triangle triangle(*this, corner - corner % 3);
        faceNormals.push_back(triangle.Normal());
        weights.push_back(Length(triangle.AreaVector()) * (triangle.AngleAt(corner % 3) + 1));
        cornersAt[SpotOf(vertices[corner].position)].push_back(corner);
    }

    // At 50 degrees the limit is about 0.643, so a cube's faces, whose product is 0, stay hard.
    // The slack lets faces in one plane still agree at 0 degrees despite rounding.
    const float leastAgreement = std::cos(Radians(creaseDegrees)) - 1e-4f;
    for (const auto& [spot, corners] : cornersAt) {
        for (const size_t corner : corners) {
            Vector3 sum;
            for (const size_t other : corners) {
                if (Dot(faceNormals[corner], faceNormals[other]) >= leastAgreement)
                    sum += faceNormals[other] * weights[other];
            }
            // Normals that cancel out leave no direction, so the corner falls back on its own
            // face.
            vertices[corner].normal = LengthSquared(sum) > 1e-30f ? glm::normalize(sum) : faceNormals[corner];
        }
    }
    return Weld();
}

Mesh& Mesh::Weld()
{
    static_assert(sizeof(Vertex) == 21 * sizeof(float), "vertices are compared as bytes, so they have no padding");
    // The keys are views into `vertices`, so that vector must stay untouched until the loop is
    // done; the survivors gather in `unique`. Comparing bytes keeps 0 and -0 apart.
    std::unordered_map<std::string_view, std::uint32_t> known;
    std::vector<Vertex> unique;
    for (std::uint32_t& index : indices) {
        const std::string_view bytes(reinterpret_cast<const char*>(&vertices[index]), sizeof(Vertex));
        const auto [entry, isNew] = known.try_emplace(bytes, static_cast<std::uint32_t>(unique.size()));
        if (isNew)
            unique.push_back(vertices[index]);
        index = entry->second;
    }
    vertices = std::move(unique);
    return *this;
}

Mesh& Mesh::Bind(int joint)
{
    for (Vertex& vertex : vertices) {
        vertex.joints = {static_cast<std::uint8_t>(joint)};
        vertex.weights = {1, 0, 0, 0};
    }
    return *this;
}

Mesh& Mesh::BindBetween(int fromJoint, Vector3 from, int toJoint, Vector3 to)
{
    for (Vertex& vertex : vertices) {
        // The share follows the position along the line between the two points: about 0.16 a
        // quarter of the way, 0.5 at the middle. The points must differ, or this divides by zero.
        const float share = SmoothStep(0, 1, Dot(vertex.position - from, to - from) / DistanceSquared(from, to));
        vertex.joints = {static_cast<std::uint8_t>(fromJoint), static_cast<std::uint8_t>(toJoint)};
        vertex.weights = {1 - share, share, 0, 0};
    }
    return *this;
}

Bounds Mesh::Extent() const
{
    // Starting from the first vertex needs one to exist, so an empty mesh gives default bounds.
    if (vertices.empty())
        return {};
    Vector3 min = vertices.front().position;
    Vector3 max = min;
    for (const Vertex& vertex : vertices) {
        min = Min(min, vertex.position);
        max = Max(max, vertex.position);
    }
    return Bounds::FromMinMax(min, max);
}

} // namespace Content
