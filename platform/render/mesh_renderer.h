#pragma once

#include "platform/render/renderer.h"

namespace Platform {

/// Draws a mesh where its object is: {"mesh": "@models/x.glb#Door"} or "@shapes/cube" (see shapes.h).
/// Renderers with the same mesh and material and no overrides are drawn together.
class MeshRenderer : public Renderer {
public:
    MeshRenderer();

    static void Describe(TypeInfo<MeshRenderer>& type);

    Bounds WorldBounds() override;
    Shape ShapeFor(const Viewpoint& viewpoint) override;

    Ref<Mesh> mesh;

private:
    Bounds bounds;
    std::tuple<std::uint64_t, unsigned, std::uint32_t> measuredFor; ///< the mesh, its revision and the pose
};

/// Draws a mesh bent by bones. The bones are found by name below `skeleton` when it is created, and followed wherever
/// they are moved later. Assigning another mesh on the same skeleton swaps a garment.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer();

    static void Describe(TypeInfo<SkinnedMeshRenderer>& type);

    Bounds WorldBounds() override;
    Shape ShapeFor(const Viewpoint& viewpoint) override;

    /// The mesh as the bones hold it now, in world space. Null without a mesh or without its bones.
    const Mesh* Pose();
    /// Draws `replacement`, which is in world space, in place of the pose; empty goes back to the pose.
    void ShowInstead(Ref<Mesh> replacement) { standIn = replacement; }

    Ref<Mesh> mesh;
    Ref<Object> skeleton; ///< by default the nearest object above it that has the mesh's first joint below it

protected:
    void OnCreate() override;

private:
    bool Bind();
    void CollectBones();
    void MeasureReaches();
    bool UpdatePalette();

    std::unordered_map<std::string, Ref<Object>> bonesByName;
    std::vector<Ref<Object>> bones; ///< for each joint of the bound mesh
    Ref<Mesh> boundMesh;
    Ref<Mesh> standIn;
    std::vector<float> reaches; ///< from each joint to the farthest vertex that it moves; negative if it moves none
    std::vector<Matrix4> palette;
    Mesh posed;
};

} // namespace Platform
