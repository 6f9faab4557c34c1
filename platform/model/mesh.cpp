/*
 * Builds and checks triangle meshes held as public vertex, index, section, skin and joint lists.
 * Callers edit the lists freely and then call Commit, which verifies that they agree and updates
 * the bounds and revision. ComputeNormals runs the same check first, because it follows the
 * indices directly.
 */
#include "platform/model/mesh.h"

namespace Platform {

REGISTER_CLASS(Mesh, Asset);

Rgba ToRgba(const Color& color)
{
    const glm::u8vec4 bytes = color.ToBytes();
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

void Mesh::Describe(TypeInfo<Mesh>& type)
{
    type.Property("TriangleCount", &Mesh::TriangleCount);
}

// Bounds and revision keep their old values until the next Commit.
void Mesh::Clear()
{
    vertices.clear();
    indices.clear();
    sections.clear();
    skin.clear();
    joints.clear();
}

// The triangles share the diagonal from a to c: after four existing vertices the indices are 4, 5,
// 6 and 4, 6, 7.
void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::ComputeNormals()
{
    Check();
    for (Vertex& vertex : vertices)
        vertex.normal = Axis::zero;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // The cross product is as long as twice the triangle's area, so larger triangles pull the
        // normal further their way.
        const Vector3 weighted = Cross(b.position - a.position, c.position - a.position);
        a.normal += weighted;
        b.normal += weighted;
        c.normal += weighted;
    }
    // Unused vertices and those whose triangles cancel out have no direction, and normalizing zero
    // would give NaN.
    for (Vertex& vertex : vertices)
        vertex.normal = vertex.normal == Axis::zero ? Axis::up : glm::normalize(vertex.normal);
}

void Mesh::Commit()
{
    Check();
    // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies
    // elsewhere.
    Vector3 min = vertices.empty() ? Axis::zero : vertices.front().position;
    Vector3 max = min;
    for (const Vertex& vertex : vertices) {
        min = Min(min, vertex.position);
        max = Max(max, vertex.position);
    }
    bounds = Bounds::FromMinMax(min, max);
    ++revision;
}

Mesh::Section Mesh::SectionAt(std::size_t index) const
{
    return sections.empty() ? Section{0, static_cast<std::uint32_t>(indices.size())} : sections.at(index);
}

void Mesh::Check() const
{
    if (indices.size() % 3 != 0)
        Fail("a mesh's {} indices do not make whole triangles", indices.size());
    // The maximum of an empty list is undefined, so emptiness is tested first.
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size())
        Fail("a mesh refers to a vertex beyond its {}", vertices.size());
    // The sum is widened so that two large 32-bit values cannot wrap and pass.
    for (const Section& section : sections)
        if (std::size_t{section.first} + section.count > indices.size())
            Fail("a section of a mesh reaches beyond its indices");
    if (!skin.empty() && skin.size() != vertices.size())
        Fail("a mesh has skin weights for only some of its vertices");
    // Slots without weight are checked as well. They hold joint 0, so a skin needs at least one
    // joint.
    for (const SkinWeights& weights : skin)
        if (std::ranges::max(weights.joints) >= joints.size())
            Fail("a mesh refers to a joint beyond its {}", joints.size());
}

} // namespace Platform
