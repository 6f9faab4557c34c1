/*
 * Sorts what a pass draws into a solid and a see-through list, and turns runs of items with equal
 * keys into instanced draw calls. Add splits a shape into sections, the draw methods put their
 * list in order, and Draw uploads the instances in that same order, so that a run is addressed by
 * its first index and its length. The items hold pointers to meshes, materials and overrides,
 * which must stay valid from Add until the last draw. Drawing reorders the lists, and DrawShadows
 * also rewrites keys.
 */
#include "platform/render/pipeline/draw_list.h"

#include "platform/base/guard.h"

namespace Platform {
namespace {

// Keys compare the address of the overrides and not their contents, so everything without
// overrides has to point at this one object to share a call.
const ShaderValues noOverrides;

} // namespace

void DrawList::Clear()
{
    solid.clear();
    seeThrough.clear();
}

void DrawList::Add(Renderer& renderer, const Viewpoint& viewpoint, float distance, float presence)
{
    Guarded(&renderer, [&] {
        const Shape shape = renderer.ShapeFor(viewpoint);
        if (!shape.mesh)
            return;
        const ShaderValues& overrides = renderer.overrides.Entries().empty() ? noOverrides : renderer.overrides;
        for (std::size_t section = 0; section < shape.mesh->SectionCount(); ++section)
            AddSection(shape, section, renderer.MaterialFor(section), overrides, renderer.sortingOrder, distance,
                       presence);
    });
}

void DrawList::Add(const Shape& shape, const Material& material)
{
    AddSection(shape, 0, material, noOverrides, 0, 0, 1);
}

void DrawList::AddSection(const Shape& shape, std::size_t section, const Material& material,
                          const ShaderValues& overrides, int order, float distance, float presence)
{
    if (shape.mesh->Revision() == 0 || shape.mesh->SectionAt(section).count == 0)
        return;
    const Blend blend = GraphicsDevice::BlendOf(material, overrides);
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding of the
    // triangles. Such copies need the other front face and cannot share a call with the rest.
    const bool mirrored = glm::determinant(glm::mat3(shape.toWorld)) < 0;
    (blend == Blend::Opaque || blend == Blend::Cutout ? solid : seeThrough)
        .push_back({.key = {shape.mesh, section, &material, &overrides, presence < 1, mirrored},
                    .instance = {glm::mat3x4(glm::transpose(shape.toWorld)), presence},
                    .order = order + material.order,
                    .distance = distance});
}

bool DrawList::AnyTakesShadows() const
{
    const auto takesShadows = [](const Item& item) { return GraphicsDevice::TakesShadows(*item.key.material); };
    return std::ranges::any_of(solid, takesShadows) || std::ranges::any_of(seeThrough, takesShadows);
}

/// Near things first, so that what they hide is never shaded; the copies of a mesh all go with the nearest one.
void DrawList::GroupSolid()
{
    std::ranges::stable_sort(solid, {}, [](const Item& item) { return std::pair(item.order, item.distance); });
    // A key's number is the map's size before it went in, so the first gets 0. Nearest first, the
    // keys A, B, A get 0, 1, 0 and end up as A, A, B. The numbers replace the sorting order in the
    // items.
    std::map<Key, int> turns;
    for (Item& item : solid)
        item.order = turns.try_emplace(item.key, static_cast<int>(turns.size())).first->second;
    std::ranges::stable_sort(solid, {}, &Item::order);
}

int DrawList::DrawSolid(GraphicsDevice& device, bool shadows)
{
    GroupSolid();
    return DrawShaded(device, solid, shadows);
}

int DrawList::DrawSeeThrough(GraphicsDevice& device, bool shadows)
{
    // Farthest first within an order, as blending needs what lies behind to be there already.
    // Equal keys are not gathered here; they merge only where they happen to be neighbours.
    std::ranges::stable_sort(seeThrough, {}, [](const Item& item) { return std::pair(item.order, -item.distance); });
    return DrawShaded(device, seeThrough, shadows);
}

int DrawList::DrawShadows(GraphicsDevice& device)
{
    // Only a cutout's texture shows in a shadow, so the other copies of a mesh share a call whatever their overrides.
    for (Item& item : solid) {
        if (item.key.material->blend != Blend::Cutout)
            item.key.overrides = &noOverrides;
    }
    GroupSolid();
    return Draw(device, solid, [&](const Key& key) { return device.UseForShadow(*key.material, *key.overrides); });
}

int DrawList::DrawShaded(GraphicsDevice& device, std::span<const Item> items, bool shadows)
{
    return Draw(device, items, [&](const Key& key) {
        return device.Use(*key.material, *key.overrides,
                          Features().Set(Feature::Fading, key.fading).Set(Feature::Shadows, shadows));
    });
}

int DrawList::Draw(GraphicsDevice& device, std::span<const Item> items, const std::function<bool(const Key&)>& use)
{
    if (items.empty())
        return 0;
    instances.clear();
    for (const Item& item : items)
        instances.push_back(item.instance);
    device.SetInstances(instances);

    int triangles = 0;
    // Keys A, A, B give the runs 0 to 2 and 2 to 3. An item equals itself, so each run has at
    // least one and the loop moves on.
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        const Key& key = items[first].key;
        while (end < items.size() && items[end].key == key)
            ++end;
        // A run that cannot be used is skipped, but its instances were uploaded, so the indices of
        // later runs still hold.
        if (use(key))
            triangles += device.Draw(*key.mesh, key.section, first, end - first, key.mirrored);
    }
    return triangles;
}

} // namespace Platform
