#pragma once

#include "platform/model/mesh.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Platform {

/// Where a picture is taken from, for shapes that turn to face it.
struct Viewpoint {
    Vector3 position;
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    bool orthographic = false;

    Vector3 DirectionTo(const Vector3& point) const { return orthographic ? forward : Normalized(point - position); }
};

/// A mesh and where it stands.
struct Shape {
    const Mesh* mesh = nullptr;
    Matrix4 toWorld{1};
};

/// Makes every renderer at or below its object dissolve as it nears `distance` from the camera.
/// People, cars and props carry one, so that they never pop in or out.
class DistanceFade : public Component {
public:
    static void Describe(TypeInfo<DistanceFade>& type);

    float distance = 80;
};

/// In data a list, or a single material.
struct MaterialList : std::vector<Ref<Material>> {
    using vector::vector;
    using vector::operator=;
};

template <>
struct Codec<MaterialList> : PlainCodec<MaterialList> {
    static void Read(MaterialList& target, const Value& value, const Resolver& resolver);
    static Value Write(const MaterialList& source);
};

/// Something that cameras draw while it is enabled.
class Renderer : public Component {
public:
    static void Describe(TypeInfo<Renderer>& type);

    /// The enabled renderers, in no order.
    static const std::vector<Renderer*>& All();

    /// The first material: changing it changes everything that shares it. To change one renderer use `overrides`.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);

    virtual Bounds WorldBounds() = 0;
    /// What to draw. Only asked of renderers in view, and may be asked several times a frame.
    virtual Shape ShapeFor(const Viewpoint& viewpoint) = 0;
    /// What a section of the mesh is drawn with.
    Material& MaterialFor(std::size_t section) const;
    /// 1 where it is drawn whole, falling to 0 where it is too near or too far to be drawn at all.
    float PresenceAt(float distance) const;

    MaterialList materials;    ///< one for each section of the mesh; the last serves any further ones
    ShaderValues overrides;    ///< in data, "values": parameters for this renderer alone
    bool castsShadows = false; ///< true by default for meshes
    float minDistance = 0;     ///< levels of detail: drawn from here...
    float maxDistance = 0;     ///< ...to here, measured to the nearest point of the bounds; 0 is no limit
    float fadeDistance = 0;    ///< as a DistanceFade, for this renderer alone
    int sortingOrder = 0;      ///< added to the material's order

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    virtual Material& DefaultMaterial() const;

private:
    Ref<DistanceFade> groupFade;
    std::optional<std::size_t> slot; ///< in All()
};

} // namespace Platform
