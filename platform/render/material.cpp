/*
 * Holds shader parameters as a list of named entries, each with four numbers and a texture, and
 * converts them from and to a table. Setters go through Slot, which adds a missing entry; getters
 * go through FindValue, which adds none and leaves them to fall back to a default. A texture's
 * scale and offset sit in an entry of their own, under a name made by TilingName. Material adds
 * keywords and drawing options to these values.
 */
#include "platform/render/material.h"

namespace Platform {
namespace {

/// The vector that holds a texture's scale (x, y) and offset (z, w).
std::string TilingName(std::string_view texture)
{
    return fmt::format("{}_ST", texture);
}

Vector4 ReadNumbers(const Value& list)
{
    // A fifth number would be written past the end of the vector.
    if (list.AsList().size() > 4)
        list.Reject("expected at most four numbers");
    // Numbers left out keep these values: a list of 0.2 and 0.5 gives 0.2, 0.5, 0, 1, and a colour
    // of three numbers is opaque.
    Vector4 numbers{0, 0, 0, 1};
    for (int i = 0; const Value& number : list.AsList())
        numbers[i++] = number.AsFloat();
    return numbers;
}

} // namespace

void ShaderValues::SetFloat(std::string_view name, float value)
{
    // Fills all four numbers; GetFloat reads back the first.
    SetVector(name, Vector4(value));
}

void ShaderValues::SetVector(std::string_view name, const Vector4& value)
{
    Slot(name).numbers = value;
}

void ShaderValues::SetColor(std::string_view name, const Color& value)
{
    SetVector(name, value.Rgba());
}

void ShaderValues::SetTexture(std::string_view name, Ref<Texture> texture)
{
    Slot(name).texture = texture;
}

void ShaderValues::SetTextureOffset(std::string_view name, Vector2 offset)
{
    // Scale and offset share one vector, so each setter reads the other half and writes it back.
    // On a texture without an entry, setting the offset to 0.5, 0 stores 1, 1, 0.5, 0.
    SetVector(TilingName(name), {GetTextureScale(name), offset});
}

void ShaderValues::SetTextureScale(std::string_view name, Vector2 scale)
{
    SetVector(TilingName(name), {scale, GetTextureOffset(name)});
}

float ShaderValues::GetFloat(std::string_view name) const
{
    const Entry* entry = FindValue(name);
    return entry ? entry->numbers.x : 0;
}

Color ShaderValues::GetColor(std::string_view name) const
{
    const Entry* entry = FindValue(name);
    return entry ? Color{entry->numbers.r, entry->numbers.g, entry->numbers.b, entry->numbers.a} : Color::white;
}

Ref<Texture> ShaderValues::GetTexture(std::string_view name) const
{
    const Entry* entry = FindValue(name);
    return entry ? entry->texture : nullptr;
}

Vector2 ShaderValues::GetTextureOffset(std::string_view name) const
{
    const Vector4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

Vector2 ShaderValues::GetTextureScale(std::string_view name) const
{
    return Tiling(name);
}

const ShaderValues::Entry* ShaderValues::FindValue(std::string_view name) const
{
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

ShaderValues::Entry& ShaderValues::Slot(std::string_view name)
{
    const auto found = std::ranges::find(entries, name, &Entry::name);
    // The reference holds only until another entry is added, as the list may then move in memory;
    // use it at once.
    return found == entries.end() ? entries.emplace_back(Entry{std::string(name)}) : *found;
}

Vector4 ShaderValues::Tiling(std::string_view texture) const
{
    // Scale 1 and offset 0 leave the uv as it is.
    const Entry* entry = FindValue(TilingName(texture));
    return entry ? entry->numbers : Vector4(1, 1, 0, 0);
}

void Codec<ShaderValues>::Read(ShaderValues& target, const Value& value, const Resolver& resolver)
{
    // Values are set by name on top of what the target holds; entries that the table does not name
    // stay.
    for (const auto& [name, member] : value.AsTable()) {
        if (member.IsNumber())
            target.SetFloat(name, member.AsFloat());
        else if (member.IsList())
            target.SetVector(name, ReadNumbers(member));
        else if (member.IsText() && !member.AsText().starts_with('@'))
            target.SetColor(name, FromValue<Color>(member));
        else
            target.SetTexture(name, FromValue<Ref<Texture>>(member, resolver));
    }
}

Value Codec<ShaderValues>::Write(const ShaderValues& source)
{
    Value::Table table;
    // A texture takes precedence over the numbers of its entry. The kind of a number is not kept:
    // a float of 2 is written as 2, 2, 2, 2 and a colour as its four numbers.
    for (const ShaderValues::Entry& entry : source.Entries())
        table[entry.name] = entry.texture ? ToValue(entry.texture) : ToValue(entry.numbers);
    return table;
}

REGISTER_CLASS(Material, Asset);

Material::Material(Ref<Shader> shader) : shader(shader) {}

void Material::EnableKeyword(std::string_view keyword)
{
    // Keeps each keyword in the list once, however often it is enabled, so a single DisableKeyword
    // turns it off.
    if (!IsKeywordEnabled(keyword))
        keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword)
{
    std::erase(keywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const
{
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::Describe(TypeInfo<Material>& type)
{
    // MainColor is a view of "_Color" in the values, with no storage of its own, so the two cannot
    // differ.
    type.Field("shader", &Material::shader)
        .Field("values", &Material::values)
        .Field("blend", &Material::blend)
        .Field("doubleSided", &Material::doubleSided)
        .Field("depthTest", &Material::depthTest)
        .Field("decal", &Material::decal)
        .Field("order", &Material::order)
        .Field("keywords", &Material::keywords)
        .Property("MainColor", &Material::MainColor, &Material::SetMainColor);
}

} // namespace Platform
