#pragma once

#include "platform/render/shader.h"
#include "platform/render/texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Named shader parameters. One that is not set has the value that the shader gives it.
class ShaderValues {
public:
    struct Entry {
        std::string name;
        Vector4 numbers{0};
        Ref<Texture> texture;
    };

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vector4& value);
    void SetColor(std::string_view name, const Color& value);
    void SetTexture(std::string_view name, Ref<Texture> texture);
    /// A texture's uv is multiplied by its scale, then moved by its offset.
    void SetTextureOffset(std::string_view name, Vector2 offset);
    void SetTextureScale(std::string_view name, Vector2 scale);

    float GetFloat(std::string_view name) const; ///< 0 if not set
    Color GetColor(std::string_view name) const; ///< white if not set
    Ref<Texture> GetTexture(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;

    const Entry* FindValue(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    Entry& Slot(std::string_view name);
    Vector4 Tiling(std::string_view texture) const;

    std::vector<Entry> entries;
};

/// A table of numbers, lists of numbers, colours and "@textures".
template <>
struct Codec<ShaderValues> : PlainCodec<ShaderValues> {
    static void Read(ShaderValues& target, const Value& value, const Resolver& resolver);
    static Value Write(const ShaderValues& source);
};

enum class Blend {
    Opaque, ///< drawn as Alpha while the alpha of "_Color" is below 1
    Cutout, ///< pixels whose alpha is below a half are left out
    Alpha,
    Additive,
    Premultiplied,
};

/// A shader with its parameters, shared by all who use it:
/// {"type": "Material", "shader": "Unlit", "blend": "Alpha", "values": {"_Color": "#ff8800", "_MainTex": "@x.png"}}
class Material : public Asset {
public:
    explicit Material(Ref<Shader> shader = {});

    static void Describe(TypeInfo<Material>& type);

    Color MainColor() const { return values.GetColor("_Color"); }
    void SetMainColor(const Color& color) { values.SetColor("_Color", color); }
    Ref<Texture> MainTexture() const { return values.GetTexture("_MainTex"); }
    void SetMainTexture(Ref<Texture> texture) { values.SetTexture("_MainTex", texture); }

    /// A keyword is defined for the shader, which can test it with #ifdef. One that the shader never names costs
    /// nothing.
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& Keywords() const { return keywords; }

    Ref<Shader> shader; ///< "Lit" if empty
    ShaderValues values;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool depthTest = true; ///< false draws over everything that came before
    bool decal = false;    ///< wins against a surface that it lies on
    int order = 0;         ///< see-through things are drawn by rising order, and only then from far to near

private:
    std::vector<std::string> keywords; ///< each once
};

} // namespace Platform
