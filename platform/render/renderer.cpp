/*
 * Keeps the list of enabled renderers that views draw from, and answers which material a section
 * uses and how much of a renderer shows at a distance. Each renderer remembers its slot in the
 * list, which lets it leave without a search; the order of All therefore changes as renderers come
 * and go.
 */
#include "platform/render/renderer.h"

#include "platform/base/immortal.h"
#include "platform/render/pipeline/stock_asset.h"

namespace Platform {
namespace {

/// The share of a fade distance over which a thing dissolves.
constexpr float fadeBand = 0.15f;

std::vector<Renderer*>& EnabledRenderers()
{
    return Immortal<std::vector<Renderer*>>();
}

} // namespace

REGISTER_CLASS(DistanceFade, Component);
REGISTER_CLASS(Renderer, Component);

void DistanceFade::Describe(TypeInfo<DistanceFade>& type)
{
    type.Field("distance", &DistanceFade::distance);
}

void Codec<MaterialList>::Read(MaterialList& target, const Value& value, const Resolver& resolver)
{
    // A lone material may stand in place of a list and becomes a list of one. Write puts out a
    // list in either case.
    if (value.IsList())
        Codec<std::vector<Ref<Material>>>::Read(target, value, resolver);
    else
        target.assign(1, FromValue<Ref<Material>>(value, resolver));
}

Value Codec<MaterialList>::Write(const MaterialList& source)
{
    return Codec<std::vector<Ref<Material>>>::Write(source);
}

void Renderer::Describe(TypeInfo<Renderer>& type)
{
    type.Field("materials", &Renderer::materials)
        .Field("values", &Renderer::overrides)
        .Field("castsShadows", &Renderer::castsShadows)
        .Field("minDistance", &Renderer::minDistance)
        .Field("maxDistance", &Renderer::maxDistance)
        .Field("fadeDistance", &Renderer::fadeDistance)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Property("SharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
}

const std::vector<Renderer*>& Renderer::All()
{
    return EnabledRenderers();
}

Ref<Material> Renderer::SharedMaterial() const
{
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material)
{
    // Makes room for a first material if there is none, and keeps those of the other sections.
    materials.resize(std::max<std::size_t>(materials.size(), 1));
    materials.front() = material;
}

Material& Renderer::MaterialFor(std::size_t section) const
{
    // Sections beyond the end of the list reuse its last material, and an empty list or a null
    // entry gives the default.
    Material* material = materials.empty() ? nullptr : materials[std::min(section, materials.size() - 1)].Get();
    return material ? *material : DefaultMaterial();
}

Material& Renderer::DefaultMaterial() const
{
    static StockAsset<Material> lit("materials/lit");
    return *lit;
}

float Renderer::PresenceAt(float distance) const
{
    // The near limit is inclusive and the far one exclusive, so two detail levels that meet at 50
    // never both show there.
    if (distance < minDistance || (maxDistance > 0 && distance >= maxDistance))
        return 0;
    // The renderer's own fade distance wins over that of its group.
    const float limit = fadeDistance > 0 || !groupFade ? fadeDistance : groupFade->distance;
    // With a limit of 100 the fade runs over the last 15 units: 1 up to 85, 0.5 at 92.5 and 0 from
    // 100 on.
    return limit > 0 ? Clamp01((limit - distance) / (limit * fadeBand)) : 1;
}

void Renderer::OnEnable()
{
    groupFade = GetComponentInParent<DistanceFade>();
    slot = EnabledRenderers().size();
    EnabledRenderers().push_back(this);
}

void Renderer::OnDisable()
{
    if (!slot)
        return;
    std::vector<Renderer*>& renderers = EnabledRenderers();
    // The last renderer moves into the freed slot. If that is this one, it is written onto itself,
    // which is why its own slot is cleared only at the end.
    renderers.back()->slot = slot;
    renderers[*slot] = renderers.back();
    renderers.pop_back();
    slot.reset();
}

void Renderer::OnParentChanged()
{
    // A disabled renderer needs no update, since OnEnable looks up the group again.
    if (slot)
        groupFade = GetComponentInParent<DistanceFade>();
}

} // namespace Platform
