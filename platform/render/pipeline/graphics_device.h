#pragma once

#include "platform/model/mesh.h"
#include "platform/render/graphics.h"
#include "platform/render/pipeline/frame_values.h"
#include "platform/render/pipeline/shader_programs.h"

namespace Platform {

/// One copy of a mesh in a draw call.
struct Instance {
    glm::mat3x4 placement; ///< the rows of its matrix
    float fade = 1;
};

/// The state of the graphics context, and the draw calls that the passes are made of.
class GraphicsDevice {
public:
    GraphicsDevice();

    void SetFrameValues(const FrameValues& values);
    /// A colour that is not given is kept.
    void Clear(const std::optional<Color>& color);

    /// Each returns false if the shader does not compile, and then nothing must be drawn.
    bool Use(const Material& material, const ShaderValues& overrides, Features features = {});
    bool UseForShadow(const Material& material, const ShaderValues& overrides);
    /// As Use, without depth test or culling.
    bool UseOnTop(const Material& material, const ShaderValues& overrides);

    void SetInstances(std::span<const Instance> instances);
    /// Draws `count` of the instances last set, and returns how many triangles that made.
    int Draw(const Mesh& mesh, std::size_t section, std::size_t first, std::size_t count, bool mirrored);
    /// For shaders that make their own triangle.
    void DrawScreen();

    /// Only such materials cast shadows, too.
    static bool TakesShadows(const Material& material);
    static Blend BlendOf(const Material& material, const ShaderValues& overrides);

    int detail = 1;
    Graphics::Stats stats;

private:
    static Shader& ShaderOf(const Material& material);
    bool UseProgram(Shader& shader, const Material& material, const ShaderValues& overrides, Features features);

    GlName frameValues{GlName::Kind::Buffer};
    GlName instanceBuffer{GlName::Kind::Buffer};
    GlName noVertices{GlName::Kind::VertexArray};
    Texture white;
    Texture noise;
};

} // namespace Platform
