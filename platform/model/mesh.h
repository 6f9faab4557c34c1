#pragma once

#include "platform/data/asset.h"
#include "platform/math/math.h"
#include "platform/model/bitmap.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// Clamps each channel to 0..1.
Rgba ToRgba(const Color& color);

/// What a surface is like besides its colour, 0 to 255 each. It lets one material draw a whole car or person.
struct Finish {
    std::uint8_t paint = 0; ///< takes the renderer's "_ColorTint"
    std::uint8_t glow = 0;  ///< shines by itself
    std::uint8_t gloss = 0; ///< mirrors sun and sky
    std::uint8_t sway = 0;  ///< moves in the wind, or hangs free in a cloth
};

struct Vertex {
    Vector3 position;
    Vector3 normal{0, 1, 0};
    Vector2 uv; ///< (0, 0) is the bottom left of the texture
    Rgba color;
    Finish finish;
};

/// The joints that move one vertex, heaviest first.
struct SkinWeights {
    std::array<std::uint16_t, 4> joints{};
    std::array<float, 4> weights{};
};

struct Joint {
    std::string name;
    Matrix4 inverseBind{1};
};

/// Triangles in memory. Seen from its front a triangle runs clockwise: Cross(b - a, c - a) points out of it.
/// Fill or edit the fields, then call Commit.
class Mesh : public Asset {
public:
    /// A run of indices drawn with one material.
    struct Section {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// The renderer's copy of a mesh, which lives as long as the mesh does.
    struct DeviceCopy {
        virtual ~DeviceCopy() = default;
    };

    static void Describe(TypeInfo<Mesh>& type);

    void Clear();
    /// Adds two triangles, with the corners given clockwise.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Gives each vertex the mean normal of its triangles.
    void ComputeNormals();
    /// Checks the indices, measures the bounds and has renderers show the new shape.
    void Commit();

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    const Bounds& LocalBounds() const { return bounds; }
    /// Grows with every Commit.
    unsigned Revision() const { return revision; }
    std::size_t SectionCount() const { return std::max<std::size_t>(sections.size(), 1); }
    Section SectionAt(std::size_t index) const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; ///< three to a triangle
    std::vector<Section> sections;      ///< empty means one that holds everything
    std::vector<SkinWeights> skin;      ///< one for each vertex, or none
    std::vector<Joint> joints;

    mutable std::unique_ptr<DeviceCopy> deviceCopy;

private:
    void Check() const;

    Bounds bounds;
    unsigned revision = 0;
};

} // namespace Platform
