#pragma once

#include "platform/render/material.h"
#include "platform/render/pipeline/gl_name.h"

#include <span>

namespace Platform {

/// What a shader can ask about with #ifdef. Each combination that it cares for is compiled apart.
enum class Feature { Textured, Fading, Cutout, Opaque, Additive, Shadows };

class Features {
public:
    Features& Set(Feature feature, bool on = true)
    {
        bits |= unsigned{on} << static_cast<int>(feature);
        return *this;
    }
    bool Has(Feature feature) const { return bits >> static_cast<int>(feature) & 1; }
    unsigned Bits() const { return bits; }

private:
    unsigned bits = 0;
};

/// The texture units that the renderer keeps filled, for samplers named "noiseMap" and "shadowMap".
inline constexpr int noiseUnit = 6;
inline constexpr int shadowUnit = 7;
/// Where the uniform block "Frame" is bound.
inline constexpr unsigned frameBlock = 0;

/// One compiled combination of a shader's features.
class Program {
public:
    /// Throws with the compiler's message.
    Program(const std::string& header, const std::string& source, const ShaderValues& defaults);

    bool Exists() const { return name.Exists(); }
    /// Makes it current with these parameters. A sampler without a texture reads `blank`.
    void Use(const ShaderValues& values, const ShaderValues& overrides, Texture& blank);

private:
    struct Uniform {
        std::string name;
        int location = 0;
        int components = 0; ///< 0 for a sampler
        int unit = 0;
        Vector4 fallback{0};
        Vector4 current{0};
    };

    void Attach(unsigned stage, const std::string& source);
    void FindUniforms(const ShaderValues& defaults);
    static void Send(Uniform& uniform, const Vector4& value);

    GlName name{GlName::Kind::Program};
    std::vector<Uniform> uniforms;
};

/// The source of a shader, with its includes filled in, and the programs compiled from it so far.
class ShaderPrograms {
public:
    explicit ShaderPrograms(const std::string& path);

    bool CaresFor(Feature feature) const { return known.Has(feature); }
    /// Null if it does not compile, which is logged once. `detail` is the shader's DETAIL, from 0 to 3. Of the
    /// material's `keywords`, those that the source tests are defined too.
    Program* For(Features features, int detail, std::span<const std::string> keywords = {});
    /// Whether any of its programs has failed to compile on this device.
    bool Failed() const { return failed; }

private:
    void Append(const std::string& file, int depth);
    std::string TakeDefault(const std::string& line);
    /// 0 for none of those the source names, else one more than the place of their set in `keywordSets`.
    unsigned KeywordSet(std::span<const std::string> keywords);

    std::string path;
    std::string source;
    ShaderValues defaults;
    Features known;
    bool hasDetail = false;
    bool failed = false;
    std::vector<std::string> keywordSets; ///< each set of keywords met so far, sorted and joined by spaces
    std::unordered_map<unsigned, std::unique_ptr<Program>> programs;
};

} // namespace Platform
