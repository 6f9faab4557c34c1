#include "platform/scene/layers.h"

#include "platform/data/content_files.h"

#include <array>

namespace Platform {
namespace {

struct LayerTable {
    std::array<std::string, Layers::count> names;
    std::array<LayerMask, Layers::count> meetings;

    LayerTable()
    {
        const Value settings = ContentFiles::ReadJson("settings/layers.json");
        for (const auto& [name, number] : settings.At("numbers").AsTable())
            names[ReadNumber(number)] = name;

        // Two layers meet unless either leaves the other out.
        meetings.fill(LayerMask::All());
        for (const auto& [name, others] : settings.At("meets").AsTable()) {
            Value key = name;
            key.source = others.source;
            Restrict(Read(key), ReadMask(others));
        }
    }

    static int ReadNumber(const Value& value)
    {
        if (value.AsInt() < 0 || value.AsInt() >= Layers::count)
            value.Reject("there is no layer {}", value.AsInt());
        return value.AsInt();
    }

    int Read(const Value& value) const
    {
        if (value.IsNumber())
            return ReadNumber(value);
        const auto found = std::ranges::find(names, value.AsText());
        if (found == names.end() || found->empty())
            value.Reject("there is no layer \"{}\"", value.AsText());
        return static_cast<int>(found - names.begin());
    }

    LayerMask ReadMask(const Value& value) const
    {
        if (value.IsTable())
            return ~ReadMask(value.At("except"));
        if (!value.IsList())
            return value == "all" ? LayerMask::All() : LayerMask::OfLayer(Read(value));

        LayerMask mask;
        for (const Value& layer : value.AsList())
            mask = mask | ReadMask(layer);
        return mask;
    }

    void Restrict(int layer, LayerMask allowed)
    {
        meetings[layer] = meetings[layer] & allowed;
        for (int other = 0; other < Layers::count; ++other) {
            if (!allowed.Contains(other))
                meetings[other] = meetings[other] & ~LayerMask::OfLayer(layer);
        }
    }
};

const LayerTable& TheTable()
{
    static const LayerTable table;
    return table;
}

} // namespace

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask | OfLayer(Layers::Number(name));
    return mask;
}

LayerMask LayerMask::FromValue(const Value& value)
{
    return TheTable().ReadMask(value);
}

Value LayerMask::ToValue() const
{
    Value::List layers;
    for (int layer = 0; layer < Layers::count; ++layer) {
        if (Contains(layer))
            layers.push_back(Layers::Name(layer).empty() ? Value(layer) : Value(Layers::Name(layer)));
    }
    return layers;
}

namespace Layers {

int Number(std::string_view name)
{
    return TheTable().Read(name);
}

int Read(const Value& value)
{
    return TheTable().Read(value);
}

const std::string& Name(int layer)
{
    return TheTable().names.at(layer);
}

LayerMask CollidesWith(int layer)
{
    return TheTable().meetings.at(layer);
}

} // namespace Layers

} // namespace Platform
