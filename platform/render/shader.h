#pragma once

#include "platform/data/asset.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class ShaderPrograms;

/// A GLSL ES file under data/shaders, compiled when it is first drawn with. See docs/rendering.md for its form.
class Shader : public Asset {
public:
    /// `path` is the file to read.
    explicit Shader(const std::string& path);
    ~Shader() override;

    /// "PostEffect/Drawing_Crosshatch" is shaders/post_effect/drawing_crosshatch.glsl. Empty if there is no such file.
    static Ref<Shader> Find(std::string_view name);

    ShaderPrograms& Programs() const { return *programs; }
    /// False once the graphics device has failed to compile it. A shader not yet drawn with counts as supported, so
    /// that the game runs the same without a device.
    bool IsSupported() const;

private:
    std::unique_ptr<ShaderPrograms> programs;
};

/// Written as its name: "Unlit".
template <>
struct Codec<Ref<Shader>> : PlainCodec<Ref<Shader>> {
    static void Read(Ref<Shader>& target, const Value& value, const Resolver& resolver);
    static Value Write(const Ref<Shader>& source) { return source.As<Tracked>(); }
};

} // namespace Platform
