/*
 * Gathers polygons as indexed triangles and draws them with OpenGL ES. AddFan appends vertices and
 * indices, and starts a new batch when the state differs from that of the last one. Submit uploads
 * everything into temporary buffers, then sets material, blending and clip for each batch and
 * draws its run of indices in the order it was added.
 */
#include "platform/ui/drawing/draw_list.h"

#include "platform/device/screen.h"
#include "platform/render/graphics.h"

#include <GLES3/gl3.h>

namespace Platform {
namespace {

/// The buffers of one submission, bound for as long as it lasts.
class VertexStream {
public:
    VertexStream(std::span<const UiVertex> vertices, std::span<const uint32_t> indices)
    {
        glGenVertexArrays(1, &array);
        glGenBuffers(buffers.size(), buffers.data());
        // Bound before the buffers, because the vertex array records the index buffer and the
        // attributes set below.
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);

        // Each attribute of four floats spans neighbouring fields of UiVertex: position with uv,
        // local with halfSize, then radius, border, sharpness and kind. Reordering those fields
        // breaks this.
        Attribute(0, 4, GL_FLOAT, offsetof(UiVertex, position));
        Attribute(1, 4, GL_FLOAT, offsetof(UiVertex, local));
        Attribute(2, 4, GL_FLOAT, offsetof(UiVertex, radius));
        Attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color));
        Attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, borderColor));
    }

    VertexStream(const VertexStream&) = delete;

    ~VertexStream()
    {
        glBindVertexArray(0);
        glDeleteBuffers(buffers.size(), buffers.data());
        glDeleteVertexArrays(1, &array);
    }

private:
    static void Attribute(GLuint location, GLint count, GLenum type, size_t offset)
    {
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so a colour of 255 reaches the shader as 1; floats pass unchanged.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(UiVertex),
                              reinterpret_cast<void*>(offset));
    }

    GLuint array = 0;
    std::array<GLuint, 2> buffers{};
};

Material& PlainMaterial()
{
    static Ref<Material> material;
    if (!material) {
        material = Assets::Create<Material>(Shader::Find("Ui/Default"));
        material->blend = Blend::Premultiplied;
    }
    return *material;
}

void Clip(const std::optional<Rect>& clip, Vector2 scale)
{
    // The scissor of the batch before would otherwise still cut this one.
    if (!clip)
        return glDisable(GL_SCISSOR_TEST);
    // Both edges are rounded, not the size, so clips that share an edge still meet. At a scale of
    // 1, 10.4 to 20.6 becomes 10 to 21, a width of 11.
    const Vector2Int min(RoundToInt(clip->Min().x * scale.x), RoundToInt(clip->Min().y * scale.y));
    const Vector2Int max(RoundToInt(clip->Max().x * scale.x), RoundToInt(clip->Max().y * scale.y));
    glEnable(GL_SCISSOR_TEST);
    // OpenGL rejects a negative size, so an inverted clip becomes an empty one.
    glScissor(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

void Use(const DrawList::State& state)
{
    ShaderValues values;
    values.SetVector("_Screen", {Screen::Size(), 0, 0});
    if (state.texture)
        values.SetTexture("_MainTex", state.texture);
    Graphics::UseMaterial(state.material ? *state.material : PlainMaterial(), values);
    // Whatever a material says, widgets blend.
    glEnable(GL_BLEND);
    // For colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

void DrawList::AddFan(const State& state, std::span<const UiVertex> corners)
{
    // Only the last batch can be extended: joining an earlier one with the same state would draw
    // this polygon beneath those added since.
    if (batches.empty() || batches.back().state != state)
        batches.push_back({state, indices.size()});
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (uint32_t i = 2; i < corners.size(); ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    batches.back().count = indices.size() - batches.back().first;
}

void DrawList::Submit(Vector2Int targetSize) const
{
    if (indices.empty())
        return;
    const VertexStream stream(vertices, indices);
    for (const Batch& batch : batches) {
        Use(batch.state);
        // Clips are in screen pixels, while the scissor counts pixels of the target; a target half
        // the screen's size halves them.
        Clip(batch.state.clip, Vector2(targetSize) / Screen::Size());
        // The offset is in bytes: a batch whose first index is 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.first * sizeof(uint32_t)));
        Graphics::CountDraw(static_cast<int>(batch.count / 3));
    }
    // Leaves no clip behind for whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Platform
