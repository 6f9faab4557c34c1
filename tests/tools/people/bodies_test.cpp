/*
 * Bakes the figures of the cast into meshes and checks their skinning, normals, texture
 * coordinates, triangle counts and filled slots. A group function gives roles, a role's make()
 * gives its figure, and Bake gives one mesh for each slot.
 */
#include "tools/content/people/cast/cast.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace Content {
namespace {

constexpr int smallTexture = 64;

bool IsSound(const Vertex& vertex)
{
    // The dot product with a vector of ones is the sum of the four weights.
    const bool weighted = std::abs(glm::dot(vertex.weights, Vector4(1)) - 1) < 0.001f;
    return weighted && std::abs(Length(vertex.normal) - 1) < 0.01f && vertex.uv == glm::clamp(vertex.uv, 0.0f, 1.0f);
}

/// A mirrored limb that kept its bones would follow the other side of the body.
bool FollowsItsOwnSide(const Vertex& vertex)
{
    for (int i = 0; i < 4; ++i) {
        // The product is negative only if bone and vertex lie on opposite sides of x = 0. A bone
        // at 0.1 may hold a vertex at -0.02 (-0.002) but not one at -0.04 (-0.004).
        if (vertex.weights[i] > 0.4f && RestPosition(Bone(vertex.joints[i])).x * vertex.position.x < -0.003f)
            return false;
    }
    return true;
}

TEST(Bodies, AreSoundlySkinnedAndWithinTheBudget)
{
    for (const auto group : {HeroSuits, Townsfolk, Giants, Robots}) {
        for (const Role& role : group()) {
            SCOPED_TRACE(role.name);
            size_t triangles = 0;
            for (const auto& [slot, mesh] : role.make().Bake(smallTexture).parts) {
                EXPECT_TRUE(std::ranges::all_of(mesh.vertices, IsSound)) << NameOf(slot);
                EXPECT_TRUE(std::ranges::all_of(mesh.vertices, FollowsItsOwnSide)) << NameOf(slot);
                triangles += mesh.TriangleCount();
            }
            EXPECT_LT(triangles, group == Townsfolk ? 2100u : 3000u);
        }
    }
}

TEST(Bodies, EverySuitFillsEverySlot)
{
    for (const Role& suit : HeroSuits()) {
        const Figure::Baked baked = suit.make().Bake(smallTexture);
        for (int slot = 0; slot <= int(Slot::Cloak); ++slot)
            EXPECT_GT(baked.Joined({Slot(slot)}).TriangleCount(), 0u) << suit.name << " " << NameOf(Slot(slot));
    }
}

} // namespace
} // namespace Content
