// A triangle mesh being modelled. Its operations chain, and meshes add up:
//
//     Mesh lamp = Cylinder(0.1f, 4).Paint(Palette::slate);
//     lamp += Sphere(0.3f).Paint(Palette::yellow, Finish::lamp).Move({0, 4, 0});
#pragma once

#include "platform/math/math.h"
#include "tools/content/modelling/palette.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Content {

using Platform::Bounds;
using Platform::Color;
using Platform::Matrix4;
using Platform::Quaternion;
using Platform::RandomGenerator;
using Platform::Rect;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Vector4;

/// How a surface takes light. Each is 0..1.
struct Finish {
    float paint = 0; ///< takes on its renderer's paint colour, as a car body or a shirt does
    float glow = 0;  ///< shines by itself
    float gloss = 0; ///< reflects sun and sky
    float sway = 0;  ///< moves in the wind; on cloth, how free it hangs

    bool operator==(const Finish&) const = default;

    static const Finish metal, glass, lamp, bodywork;
};

inline constexpr Finish Finish::metal{.gloss = 0.4f};
inline constexpr Finish Finish::glass{.gloss = 1};
inline constexpr Finish Finish::lamp{.glow = 1};
inline constexpr Finish Finish::bodywork{.paint = 1, .gloss = 0.6f};

struct Vertex {
    Vector3 position;
    Vector3 normal = Platform::Axis::up;
    Vector2 uv; ///< from the picture's bottom left
    Color color = Color::white;
    Finish finish;
    std::array<std::uint8_t, 4> joints{}; ///< places in the model's list of joints
    Vector4 weights{1, 0, 0, 0};
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; ///< three a triangle a, b, c, with Cross(b - a, c - a) pointing out

    Mesh& operator+=(const Mesh& other);
    /// Adds a flat convex face whose corners run clockwise as seen from outside, and works out its normal.
    Mesh& AddFace(std::vector<Vertex> corners);

    Mesh& Move(Vector3 offset);
    /// Euler angles in degrees, about the origin.
    Mesh& Turn(Vector3 degrees);
    Mesh& Scale(Vector3 factors);
    Mesh& Scale(float factor) { return Scale(Vector3(factor)); }
    Mesh& Transform(const Matrix4& matrix);
    /// Adds the mirror image across x = 0.
    Mesh& Mirror();
    /// Makes `count` of it, each `step` further on.
    Mesh& Repeat(int count, Vector3 step);
    /// Makes `count` of it, evenly round an axis through the origin.
    Mesh& RepeatAround(int count, Vector3 axis = Platform::Axis::up);
    /// Moves every vertex, and shades anew.
    Mesh& Deform(const std::function<Vector3(Vector3)>& move);
    /// Scales the top by `topScale` in x and z, and leaves the bottom as it is.
    Mesh& Taper(Vector2 topScale);
    /// Turns it inside out.
    Mesh& Flip();
    /// Adds the back of every face.
    Mesh& DoubleSided();
    /// Drops the triangles for which `unwanted(centre, normal)` holds, such as those that nobody can see.
    Mesh& RemoveFaces(const std::function<bool(Vector3, Vector3)>& unwanted);

    Mesh& Paint(Color color, Finish finish = {});
    /// Paints the triangles for which `chosen(centre, normal)` holds, with a hard edge to the others.
    Mesh& PaintFaces(const std::function<bool(Vector3, Vector3)>& chosen, Color color, Finish finish = {});
    /// Blends from one colour at the bottom to another at the top.
    Mesh& PaintGradient(Color bottom, Color top);
    /// Works out normals: edges sharper than `creaseDegrees` stay hard, the others are rounded over. 0 gives facets.
    Mesh& Shade(float creaseDegrees = 50);
    /// Joins vertices that are equal in everything, and drops unused ones.
    Mesh& Weld();

    /// Makes the whole mesh follow one joint.
    Mesh& Bind(int joint);
    /// Passes from one joint at `from` smoothly to another at `to`, as skin does over an elbow.
    Mesh& BindBetween(int fromJoint, Vector3 from, int toJoint, Vector3 to);

    Bounds Extent() const;
    size_t TriangleCount() const { return indices.size() / 3; }
};

inline Mesh operator+(Mesh first, const Mesh& second)
{
    return first += second;
}

} // namespace Content
