/*
 * Turns materials, meshes and instances into calls on the graphics context. A pass sets the frame
 * values and instances, chooses state and shader through one of the Use methods, and calls Draw
 * only if that returned true. Context state outlasts each call, so the Use methods set the
 * blending, culling and depth state they depend on again and do not count on what the last one
 * left. Mesh data is uploaded while drawing, when a mesh is new to the context or its revision has
 * changed.
 */
#include "platform/render/pipeline/graphics_device.h"

#include "platform/render/pipeline/noise_picture.h"
#include "platform/render/pipeline/stock_asset.h"

#include <GLES3/gl3.h>

namespace Platform {
namespace {

// As in shaders/include/mesh_vertex.glsl.
enum Attribute : GLuint { position, normal, uv, color, finish, placement, fade = placement + 3 };

// While a buffer is bound, the pointer arguments of the attribute and draw calls are read as byte
// offsets into it.
const void* Offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

void Switch(GLenum capability, bool on)
{
    on ? glEnable(capability) : glDisable(capability);
}

template <class T>
void Fill(GLenum target, GlName& buffer, std::span<const T> items, GLenum usage)
{
    glBindBuffer(target, buffer.Get());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

// The mesh owns this object through its deviceCopy, so the buffers live as long as the mesh does.
// It survives a change of context: its names then count as missing, and the next Bind fills new
// ones.
class MeshBuffers : public Mesh::DeviceCopy {
public:
    /// Binds the mesh's buffers, brought up to date.
    static const MeshBuffers& Bind(const Mesh& mesh)
    {
        if (!mesh.deviceCopy)
            mesh.deviceCopy = std::make_unique<MeshBuffers>();
        auto& buffers = static_cast<MeshBuffers&>(*mesh.deviceCopy);
        // Has to be asked before Get, which makes the array and so changes the answer.
        const bool isNew = !buffers.layout.Exists();
        glBindVertexArray(buffers.layout.Get());
        // In a new context the buffers are empty even though the revision still matches.
        if (isNew || buffers.revision != mesh.Revision())
            buffers.Upload(mesh);
        // Comes after Upload, because glVertexAttribPointer records the buffer bound to
        // GL_ARRAY_BUFFER, and Upload leaves the vertices there.
        if (isNew)
            DescribeLayout();
        return buffers;
    }

    std::size_t indexCount = 0;

private:
    void Upload(const Mesh& mesh)
    {
        // A mesh past its first revision has been changed before and may well change again.
        const GLenum usage = mesh.Revision() > 1 ? GL_STREAM_DRAW : GL_STATIC_DRAW;
        Fill<Vertex>(GL_ARRAY_BUFFER, vertices, mesh.vertices, usage);
        // The binding of the index buffer is stored in the vertex array, which Bind has bound by
        // now.
        Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, usage);
        revision = mesh.Revision();
        indexCount = mesh.indices.size();
    }

    static void DescribeLayout()
    {
        constexpr GLsizei stride = sizeof(Vertex);
        glVertexAttribPointer(position, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, position)));
        glVertexAttribPointer(normal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, normal)));
        glVertexAttribPointer(uv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, uv)));
        glVertexAttribPointer(color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(Vertex, color)));
        glVertexAttribPointer(finish, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(Vertex, finish)));
        // The placement takes slots 5 to 7 and the fade slot 8. Their divisor of 1 moves them on
        // once per instance, while slots 0 to 4 have 0 and move on with each vertex. Draw sets the
        // pointers of the instance slots.
        for (GLuint attribute = position; attribute <= fade; ++attribute) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribDivisor(attribute, attribute >= placement);
        }
    }

    GlName layout{GlName::Kind::VertexArray};
    GlName vertices{GlName::Kind::Buffer};
    GlName indices{GlName::Kind::Buffer};
    unsigned revision = 0;
};

bool HasTexture(const Material& material, const ShaderValues& overrides)
{
    return overrides.GetTexture("_MainTex") || material.MainTexture();
}

// Additive leaves the target's alpha as it was. The other see-through blends build it up: 0.5 over
// 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75. Blend::Alpha multiplies the colour by its alpha here,
// and the remaining kind adds the colour unscaled.
void SetBlend(Blend blend)
{
    const bool solid = blend == Blend::Opaque || blend == Blend::Cutout;
    Switch(GL_BLEND, !solid);
    // See-through surfaces are tested against depth but do not write it, so they cannot hide what
    // is drawn after them.
    glDepthMask(solid);
    if (blend == Blend::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else if (!solid)
        glBlendFuncSeparate(blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

GraphicsDevice::GraphicsDevice() : noise(PaintNoise())
{
    noise.mipmaps = false;
}

void GraphicsDevice::SetFrameValues(const FrameValues& values)
{
    Fill<FrameValues>(GL_UNIFORM_BUFFER, frameValues, {&values, 1}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, frameBlock, frameValues.Get());
    noise.Bind(noiseUnit);
}

void GraphicsDevice::Clear(const std::optional<Color>& color)
{
    // Scissor and depth mask also limit glClear: a see-through material leaves the mask off, and
    // the old depth would stay.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

bool GraphicsDevice::TakesShadows(const Material& material)
{
    return ShaderOf(material).Programs().CaresFor(Feature::Shadows);
}

Shader& GraphicsDevice::ShaderOf(const Material& material)
{
    static StockAsset<Shader> lit("shaders/lit.glsl");
    return material.shader ? *material.shader : *lit;
}

Blend GraphicsDevice::BlendOf(const Material& material, const ShaderValues& overrides)
{
    // Only an opaque material is judged by its colour, where an override goes before the
    // material's own value: an alpha of 0.5 makes it Blend::Alpha. DrawList sorts by this same
    // answer, so list and state agree.
    if (material.blend != Blend::Opaque)
        return material.blend;
    const ShaderValues& values = overrides.FindValue("_Color") ? overrides : material.values;
    return values.GetColor("_Color").a < 1 ? Blend::Alpha : Blend::Opaque;
}

bool GraphicsDevice::Use(const Material& material, const ShaderValues& overrides, Features features)
{
    const Blend blend = BlendOf(material, overrides);
    SetBlend(blend);
    Switch(GL_CULL_FACE, !material.doubleSided);
    Switch(GL_DEPTH_TEST, material.depthTest);
    Switch(GL_POLYGON_OFFSET_FILL, material.decal);
    glDepthFunc(GL_LEQUAL);
    // The negative offset pulls a decal towards the viewer, so that it wins over the surface it
    // lies on. It acts only while the switch above is on.
    glPolygonOffset(-1, -4);

    features.Set(Feature::Textured, HasTexture(material, overrides))
        .Set(Feature::Cutout, blend == Blend::Cutout)
        .Set(Feature::Opaque, blend == Blend::Opaque || blend == Blend::Cutout)
        .Set(Feature::Additive, blend == Blend::Additive);
    return UseProgram(ShaderOf(material), material, overrides, features);
}

bool GraphicsDevice::UseForShadow(const Material& material, const ShaderValues& overrides)
{
    static StockAsset<Shader> caster("shaders/shadow_caster.glsl");
    if (!TakesShadows(material))
        return false;
    // Turns depth writing on, without which nothing would reach the shadow map. This holds for
    // see-through materials too.
    SetBlend(Blend::Opaque);
    Switch(GL_CULL_FACE, !material.doubleSided);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthFunc(GL_LEQUAL);
    return UseProgram(*caster, material, overrides, Features().Set(Feature::Cutout, material.blend == Blend::Cutout));
}

bool GraphicsDevice::UseOnTop(const Material& material, const ShaderValues& overrides)
{
    const bool usable = Use(material, overrides);
    // Has to follow Use, which sets both from the material.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    return usable;
}

bool GraphicsDevice::UseProgram(Shader& shader, const Material& material, const ShaderValues& overrides,
                                Features features)
{
    Program* program = shader.Programs().For(features, detail, material.Keywords());
    if (program)
        program->Use(material.values, overrides, white);
    else
        glUseProgram(0);
    return program != nullptr;
}

void GraphicsDevice::SetInstances(std::span<const Instance> instances)
{
    Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
}

int GraphicsDevice::Draw(const Mesh& mesh, std::size_t section, std::size_t first, std::size_t count, bool mirrored)
{
    const Mesh::Section range = mesh.SectionAt(section);
    // Bind uploads a changed mesh and leaves its vertex array bound, which the attribute calls
    // below write to. The test is against the count uploaded, so a section beyond it is never
    // read.
    if (std::size_t{range.first} + range.count > MeshBuffers::Bind(mesh).indexCount)
        return 0; // edited, and not committed yet

    constexpr GLsizei stride = sizeof(Instance);
    // The draw call has no parameter for the first instance, so the pointers are moved instead:
    // for first = 2 they start 2 * stride bytes into the buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Get());
    for (GLuint row = 0; row < 3; ++row)
        glVertexAttribPointer(placement + row, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(first * stride + row * sizeof(Vector4)));
    glVertexAttribPointer(fade, 1, GL_FLOAT, GL_FALSE, stride, Offset(first * stride + offsetof(Instance, fade)));

    // Front faces run clockwise; in a mirrored copy they appear reversed, and culling would remove
    // the wrong side.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                            Offset(range.first * sizeof(std::uint32_t)), static_cast<GLsizei>(count));
    ++stats.drawCalls;
    // A section of 36 indices drawn 5 times makes 12 * 5 = 60 triangles.
    return static_cast<int>(range.count / 3 * count);
}

void GraphicsDevice::DrawScreen()
{
    // An array without attributes keeps the draw from reading the buffers of the last mesh.
    glBindVertexArray(noVertices.Get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
}

} // namespace Platform
