#pragma once

#include "platform/data/value.h"

namespace Platform {

/// A set of layers. In data: a name, a list of names, "all", or {"except": [names]}.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : bits(bits) {}

    static constexpr LayerMask All() { return LayerMask(~0u); }
    static constexpr LayerMask OfLayer(int layer) { return LayerMask(layer >= 0 && layer < 32 ? 1u << layer : 0u); }
    /// Throws for a name that is no layer.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    static LayerMask FromValue(const Value& value);
    Value ToValue() const;

    constexpr bool Contains(int layer) const { return (bits & OfLayer(layer).bits) != 0; }
    constexpr uint32_t Bits() const { return bits; }

    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return LayerMask(bits & other.bits); }
    constexpr LayerMask operator~() const { return LayerMask(~bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    uint32_t bits = 0;
};

/// The 32 layers, named in settings/layers.json, which also says which of them meet.
namespace Layers {

constexpr int count = 32;

/// Throws for a name that is no layer.
int Number(std::string_view name);
/// A layer written in data, by name or number.
int Read(const Value& value);
/// Empty for a layer without a name.
const std::string& Name(int layer);

/// The layers whose colliders touch and trigger those of `layer`. The relation is mutual.
LayerMask CollidesWith(int layer);

} // namespace Layers

} // namespace Platform
