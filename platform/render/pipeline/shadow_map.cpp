/*
 * Draws depth as seen from the sun into a texture array of two layers and works out how shaders
 * look it up. Prepare sizes the texture, redraws a layer only when its stored area or contents no
 * longer suit, and leaves the array bound to shadowUnit. Drawing and reading share MappingOf, so
 * they agree on where each texel lies. Redrawing changes the framebuffer, the viewport and the
 * device's frame values, so a view's own drawing has to be set up afterwards.
 */
#include "platform/render/pipeline/shadow_map.h"

#include <GLES3/gl3.h>

namespace Platform {
namespace {

constexpr float farRadius = 560;
// Less than farRadius, so that at the moment of recentring the far layer still reaches 560 - 220 =
// 340 units around the camera.
constexpr float farRecentreDistance = 220;
constexpr float smallestScenery = 16;  ///< across its bounds
constexpr float sceneryDistance = 200; ///< picks its level of detail

/// How far towards the sun and away from it a layer reaches.
float DepthReach(float radius)
{
    // The two meet at a radius of about 39: a radius of 20 reaches 200, one of 560 reaches 910
    // instead of 5600, which saves depth precision.
    return std::min(radius * 10, radius + 350);
}

bool IsScenery(const Subject& subject)
{
    // Presence has to be exactly 1, so whatever is hidden or already dissolving at that distance
    // is left out, as are the detail levels meant for nearer or farther.
    return LengthSquared(subject.bounds.size) > smallestScenery * smallestScenery && subject.renderer->castsShadows &&
           subject.renderer->PresenceAt(sceneryDistance) == 1;
}

} // namespace

void ShadowMap::Prepare(GraphicsDevice& device, const View& view, std::span<const Subject> subjects,
                        FrameValues& values)
{
    // This comes first because a change of size empties both areas, which makes the updates below
    // draw again.
    Allocate(view.shadowMapSize);
    UpdateNear(device, view, subjects, values);
    values.worldToSun = Compose(Axis::zero, Inverse(view.sunRotation));
    values.nearShadow = MappingOf(near.area);
    if (view.farShadows) {
        UpdateFar(device, view, subjects, values);
        values.farShadow = MappingOf(far.area);
        values.hasFarShadows = 1;
    }
    glActiveTexture(GL_TEXTURE0 + shadowUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.Get());
}

void ShadowMap::Allocate(int newSize)
{
    if (texture.Exists() && size == newSize)
        return;
    size = newSize;
    // Storage from glTexStorage3D cannot be resized, so a new size needs a new texture name.
    texture.Release();
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.Get());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, size, size, 2);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups return the result of a depth comparison rather than a depth.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    for (Layer* layer : {&near, &far}) {
        // The new storage holds nothing yet, so the old areas must not count as drawn.
        layer->area = {};
        glBindFramebuffer(GL_FRAMEBUFFER, layer->framebuffer.Get());
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, texture.Get(), 0, layer->index);
    }
}

void ShadowMap::UpdateNear(GraphicsDevice& device, const View& view, std::span<const Subject> subjects,
                           const FrameValues& values)
{
    const Area area{view.shadowCenter, view.shadowRadius, view.sunRotation};
    // Equal areas mean that the layer was drawn since the last Expire, perhaps for another view,
    // and is shared as it is.
    if (std::exchange(near.area, area) == area)
        return;

    const Frustum frustum(ProjectionOf(area));
    const Viewpoint viewpoint = view.Facing();
    const Vector3 sunlight = area.sun * Axis::forward;
    casters.Clear();
    // A dissolving thing casts a full shadow until it is half gone, then none.
    for (const Subject& subject : subjects)
        if (subject.presence > 0.5f && subject.renderer->castsShadows && frustum.Intersects(subject.bounds))
            casters.Add(*subject.renderer, viewpoint, Dot(subject.bounds.center, sunlight), 1);
    DrawCasters(device, near, values);
}

void ShadowMap::UpdateFar(GraphicsDevice& device, const View& view, std::span<const Subject> subjects,
                          const FrameValues& values)
{
    std::uint64_t digest = 0;
    for (const Subject& subject : subjects)
        if (IsScenery(subject))
            digest += RandomGenerator(Ref(subject.renderer).Identity()).Next();

    const bool suits = far.area.radius > 0 && far.area.sun == view.sunRotation &&
                       Distance(far.area.center, view.position) < farRecentreDistance;
    // The exchange stands first so that the new digest is stored even when the area does not suit.
    if (std::exchange(scenery, digest) == digest && suits)
        return;
    // If only the scenery changed, the layer is redrawn around its old centre.
    if (!suits)
        far.area = {view.position, farRadius, view.sunRotation};

    const Frustum frustum(ProjectionOf(far.area));
    casters.Clear();
    for (const Subject& subject : subjects)
        if (IsScenery(subject) && frustum.Intersects(subject.bounds))
            casters.Add(*subject.renderer, view.Facing(), 0, 1);
    DrawCasters(device, far, values);
}

/// The centre snaps to whole texels, so that the edges of shadows stand still while the camera moves.
ShadowMapping ShadowMap::MappingOf(const Area& area) const
{
    // With a radius of 64 and 1024 texels, a texel is 0.125 units, and a centre at 10.3 snaps to
    // 82 texels, or 10.25.
    const float texel = 2 * area.radius / static_cast<float>(size);
    const Vector3 center = glm::round(Inverse(area.sun) * area.center / texel) * texel;
    // Takes the span from -radius to +radius around the centre to 0..1, as texture lookups need.
    const Vector3 scale = 0.5f / Vector3(area.radius, area.radius, DepthReach(area.radius));
    return {{scale, texel}, {0.5f - center * scale, 0}};
}

Matrix4 ShadowMap::ProjectionOf(const Area& area) const
{
    const auto [scale, offset] = MappingOf(area);
    // Doubling and subtracting 1 turns the 0..1 of the mapping into the -1..1 of clip space.
    return Compose(Vector3(offset) * 2.0f - 1.0f, noRotation, Vector3(scale) * 2.0f) *
           Compose(Axis::zero, Inverse(area.sun));
}

void ShadowMap::DrawCasters(GraphicsDevice& device, Layer& layer, FrameValues values)
{
    // `values` is a copy, so the caller keeps the camera's matrix.
    values.viewProjection = ProjectionOf(layer.area);
    device.SetFrameValues(values);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.Get());
    glViewport(0, 0, size, size);
    // Clearing comes before the scissor is set, or the rim would keep old depths.
    device.Clear(std::nullopt);

    // The rim stays clear: it is what everything beyond the layer reads.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size - 2, size - 2);
    device.stats.shadowTriangles += casters.DrawShadows(device);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Platform
