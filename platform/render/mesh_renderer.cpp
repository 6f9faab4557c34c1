/*
 * Supplies the bounds and shape of rigid and of bone-driven meshes. A rigid mesh is drawn as it is
 * with its object's matrix. A skinned one is first bound: Bind matches joints to objects by name,
 * measures how far each joint reaches and copies the mesh; after that, Pose refreshes the joint
 * matrices and bends the copy into world space when a bone has moved. WorldBounds and Pose both
 * call Bind first, so a newly assigned mesh is picked up at its next use.
 */
#include "platform/render/mesh_renderer.h"

namespace Platform {
namespace {

void CollectByName(const Object& parent, std::unordered_map<std::string, Ref<Object>>& found)
{
    for (const std::unique_ptr<Object>& child : parent.OwnedChildren()) {
        // The first object of a name wins, parents before their children; later ones of that name
        // are ignored.
        found.try_emplace(child->Name(), child.get());
        CollectByName(*child, found);
    }
}

void Skin(const Mesh& source, const std::vector<Matrix4>& palette, std::vector<Vertex>& posed)
{
    for (std::size_t i = 0; i < posed.size(); ++i) {
        // Weights must come with the used ones first, as the loop stops at the first zero: 0.7,
        // 0.3, 0, 0 blends two joints.
        const auto& [joints, weights] = source.skin[i];
        Matrix4 blend = palette[joints[0]] * weights[0];
        for (std::size_t k = 1; k < joints.size() && weights[k] > 0; ++k)
            blend += palette[joints[k]] * weights[k];
        // Reads the source and not the last pose, so that poses do not pile up.
        posed[i].position = MultiplyPoint(blend, source.vertices[i].position);
        posed[i].normal = MultiplyVector(blend, source.vertices[i].normal);
    }
}

} // namespace

REGISTER_CLASS(MeshRenderer, Renderer);
REGISTER_CLASS(SkinnedMeshRenderer, Renderer);

MeshRenderer::MeshRenderer()
{
    castsShadows = true;
}

void MeshRenderer::Describe(TypeInfo<MeshRenderer>& type)
{
    type.Field("mesh", &MeshRenderer::mesh);
}

Bounds MeshRenderer::WorldBounds()
{
    if (!mesh)
        return {Position()};
    const std::tuple now{mesh.Identity(), mesh->Revision(), GetObject().PoseVersion()};
    // Stores the new key and compares the old one in one step; the box is transformed again only
    // if the mesh, its content or the pose has changed.
    if (std::exchange(measuredFor, now) != now)
        bounds = mesh->LocalBounds().Transformed(GetObject().LocalToWorld());
    return bounds;
}

Shape MeshRenderer::ShapeFor(const Viewpoint&)
{
    return {mesh.Get(), GetObject().LocalToWorld()};
}

SkinnedMeshRenderer::SkinnedMeshRenderer()
{
    castsShadows = true;
}

void SkinnedMeshRenderer::Describe(TypeInfo<SkinnedMeshRenderer>& type)
{
    type.Field("mesh", &SkinnedMeshRenderer::mesh).Field("skeleton", &SkinnedMeshRenderer::skeleton);
}

void SkinnedMeshRenderer::OnCreate()
{
    Bind();
}

void SkinnedMeshRenderer::CollectBones()
{
    Ref<Object> top = skeleton ? skeleton : GetObject();
    // Without a given skeleton, climbs from this object until one has the first joint below it. If
    // none does, top ends up null and nothing is collected.
    while (!skeleton && top && !top->FindDescendant(mesh->joints.front().name))
        top = top->Parent();
    if (top) {
        bonesByName.try_emplace(top->Name(), top);
        CollectByName(*top, bonesByName);
    }
}

/// Returns whether there is a mesh with all its bones.
bool SkinnedMeshRenderer::Bind()
{
    if (!mesh)
        return false;
    if (mesh == boundMesh)
        return !bones.empty();
    // Remembered before the checks, so that a mesh that fails is reported once and not at each
    // use; the empty bones then mark the failure.
    boundMesh = mesh;
    bones.clear();
    if (mesh->skin.empty()) {
        Log::Error("{}: the mesh {} has no skin", LogName(), mesh->Name());
        return false;
    }

    // Collected once and kept, so another mesh finds its bones even after they have been moved
    // elsewhere.
    if (bonesByName.empty())
        CollectBones();
    for (const Joint& joint : mesh->joints) {
        const auto bone = bonesByName.find(joint.name);
        if (bone == bonesByName.end()) {
            Log::Error("{}: there is no bone named {}", LogName(), joint.name);
            bones.clear();
            return false;
        }
        bones.push_back(bone->second);
    }

    MeasureReaches();
    // No bone's matrix is all zero, so the first update sees a change and the copied vertices get
    // posed before they are drawn.
    palette.assign(bones.size(), Matrix4(0));
    posed.vertices = mesh->vertices;
    posed.indices = mesh->indices;
    posed.sections = mesh->sections;
    return true;
}

void SkinnedMeshRenderer::MeasureReaches()
{
    const Mesh& source = *mesh;
    // Joints that move no vertex keep -1, and the bounds and the palette pass over them.
    reaches.assign(bones.size(), -1);
    for (std::size_t i = 0; i < source.skin.size(); ++i) {
        const auto& [joints, weights] = source.skin[i];
        for (std::size_t k = 0; k < joints.size() && weights[k] > 0; ++k) {
            // Measured in the joint's own space, where the distance stays the same however the
            // bone moves, so once per mesh is enough.
            const Vector3 offset = MultiplyPoint(source.joints[joints[k]].inverseBind, source.vertices[i].position);
            reaches[joints[k]] = std::max(reaches[joints[k]], Length(offset));
        }
    }
}

Bounds SkinnedMeshRenderer::WorldBounds()
{
    // The replacement is in world space already, so its local bounds are the world's.
    if (standIn)
        return standIn->LocalBounds();
    if (!Bind())
        return {Position()};

    Vector3 min{infinity}, max{-infinity};
    for (std::size_t joint = 0; joint < bones.size(); ++joint) {
        const Object* bone = bones[joint].Get();
        if (!bone || reaches[joint] < 0)
            continue;
        const Vector3 scale = Abs(bone->Scale());
        // A reach of 0.5 under a scale of 1, 2, 1 becomes 1, so a bone at x = 3 covers 2 to 4.
        // With weights that add up to one, a vertex lies between its bones' spheres and thus
        // within the box, with no need to pose the mesh.
        const float reach = reaches[joint] * std::max({scale.x, scale.y, scale.z});
        min = Min(min, bone->Position() - reach);
        max = Max(max, bone->Position() + reach);
    }
    // With no usable bone, min is still infinite, and the box shrinks to the object's position.
    return IsFinite(min) ? Bounds::FromMinMax(min, max) : Bounds{Position()};
}

/// Returns whether a bone has moved. One that has been destroyed stays where it last was.
bool SkinnedMeshRenderer::UpdatePalette()
{
    bool moved = false;
    for (std::size_t joint = 0; joint < bones.size(); ++joint) {
        if (!bones[joint] || reaches[joint] < 0)
            continue;
        const Matrix4 now = bones[joint]->LocalToWorld() * mesh->joints[joint].inverseBind;
        // Uses |= because || would stop storing matrices after the first bone that moved.
        moved |= std::exchange(palette[joint], now) != now;
    }
    return moved;
}

const Mesh* SkinnedMeshRenderer::Pose()
{
    if (!Bind())
        return nullptr;
    // Bending every vertex is the costly part, so a still skeleton reuses the last pose.
    if (UpdatePalette()) {
        Skin(*mesh, palette, posed.vertices);
        posed.Commit();
    }
    return &posed;
}

Shape SkinnedMeshRenderer::ShapeFor(const Viewpoint&)
{
    // No matrix goes along, as both meshes are in world space. Even a replacement is drawn only
    // while a mesh is assigned.
    return {standIn && mesh ? standIn.Get() : Pose()};
}

} // namespace Platform
