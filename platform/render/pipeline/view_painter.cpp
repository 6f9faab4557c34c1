/*
 * Paints a view into a framebuffer, and can run a finished picture through a material. Paint
 * measures the renderers once into `subjects`, from which both the visible list and the shadow
 * casters are picked. These lists are members that each Paint refills, so one view has to be
 * finished before the next begins. BeginFrame belongs before the first view of a frame, because
 * otherwise a near shadow layer of unchanged area would be reused after things have moved.
 */
#include "platform/render/pipeline/view_painter.h"

#include "platform/base/immortal.h"
#include "platform/render/pipeline/stock_asset.h"

namespace Platform {
namespace {

/// What is smaller than this on the target, in pixels, is left out.
constexpr float smallestVisible = 1.5f;

FrameValues ValuesOf(const View& view, float aspect)
{
    const Atmosphere& air = view.atmosphere;
    const bool hasAir = view.hazeDistance > 0;
    // Distances go in as reciprocals, where 0 stands for no haze or fog. The shadow fields are
    // left for ShadowMap::Prepare to fill.
    return {
        .viewProjection = view.lens.ViewProjection(view.position, view.rotation, aspect),
        .eye = view.position,
        .time = Time::Now(),
        .toSun = view.sunRotation * Axis::back,
        .hazeReach = hasAir ? 1 / view.hazeDistance : 0,
        .sunColor = view.sunColor.Rgb(),
        .fogStart = air.fog.start,
        .skyLight = air.skyLight.Rgb(),
        .fogReach = hasAir && air.fog.on ? 1 / std::max(air.fog.end - air.fog.start, negligibleLength) : 0,
        .groundLight = air.groundLight.Rgb(),
        .cloudCover = air.cloudCover,
        .horizonColor = air.horizonColor.Rgb(),
        .zenithColor = air.zenithColor.Rgb(),
        .hazeAmount = air.haze,
        .fogColor = air.fog.color.Rgb(),
        .wind = air.wind,
    };
}

} // namespace

ViewPainter& ViewPainter::Shared()
{
    return Immortal<ViewPainter>();
}

void ViewPainter::BeginFrame()
{
    shadowMap.Expire();
    device.stats = {};
}

void ViewPainter::Paint(const View& view, Framebuffer& target)
{
    const float aspect = static_cast<float>(target.Width()) / static_cast<float>(target.Height());
    // The size that one pixel covers at distance 1. With a half extent of 1 and 1000 rows it is
    // 0.002, so at distance 100 whatever measures less than 0.3 is dropped. An orthographic lens
    // gets 0, which turns that test off.
    const float pixelAngle =
        view.lens.orthographic ? 0 : 2 * view.lens.HalfExtent(1, aspect).y / static_cast<float>(target.Height());
    FrameValues values = ValuesOf(view, aspect);
    Survey(view);
    CollectVisible(view, values.viewProjection, pixelAngle);

    const bool shadows = view.shadowMapSize > 0 && visible.AnyTakesShadows();
    if (shadows)
        shadowMap.Prepare(device, view, subjects, values);

    // This has to follow Prepare, which adds the shadow mappings to `values` and may have left the
    // sun's matrix on the device.
    device.SetFrameValues(values);
    target.BeginDrawing();
    if (view.clear != ClearMode::Nothing)
        device.Clear(view.clear == ClearMode::Depth ? std::nullopt : std::optional(view.background));
    device.stats.triangles += visible.DrawSolid(device, shadows);
    if (view.clear == ClearMode::Skybox)
        PaintSky(view, aspect);
    // These blend with what is behind them, so the sky must already be there.
    device.stats.triangles += visible.DrawSeeThrough(device, shadows);
}

void ViewPainter::Survey(const View& view)
{
    // Nothing is culled by the frustum here, since things out of sight can still cast shadows into
    // it.
    subjects.clear();
    for (Renderer* renderer : view.renderers) {
        if (!view.layers.Contains(renderer->GetObject().Layer()))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        const float distance = Distance(bounds.ClosestPoint(view.position), view.position);
        // Infinite or undefined bounds would upset every later comparison and sort, so such
        // renderers are dropped.
        if (std::isfinite(distance))
            subjects.push_back({renderer, bounds, distance, renderer->PresenceAt(view.closeUp ? 0 : distance)});
    }
}

void ViewPainter::CollectVisible(const View& view, const Matrix4& viewProjection, float pixelAngle)
{
    const Frustum frustum(viewProjection);
    const Viewpoint viewpoint = view.Facing();
    // Things beyond the haze distance are skipped only when the haze is complete; in thinner haze
    // they would still show.
    const float reach = view.hazeDistance > 0 && view.atmosphere.haze >= 1 ? view.hazeDistance : infinity;

    visible.Clear();
    for (const auto& [renderer, bounds, distance, presence] : subjects) {
        if (presence == 0 || distance > reach || !frustum.Intersects(bounds))
            continue;
        if (view.target && renderer->MaterialFor(0).MainTexture() == view.target)
            continue;
        // Compares the diagonal of the bounds, so a long thin thing stays as long as its length is
        // visible.
        if (Length(bounds.size) >= distance * pixelAngle * smallestVisible)
            visible.Add(*renderer, viewpoint,
                        viewpoint.orthographic ? Dot(bounds.center - view.position, viewpoint.forward) : distance,
                        presence);
    }

    static StockAsset<Material> unlit("materials/sprite");
    if (view.extra.mesh)
        visible.Add(view.extra, *unlit);
}

void ViewPainter::PaintSky(const View& view, float aspect)
{
    const Viewpoint viewpoint = view.Facing();
    // Only the field of view is taken over, and the other lens settings keep their defaults. The
    // spread is measured at distance 1, so viewForward + viewRight points at the right edge of the
    // picture.
    const Vector2 spread = Lens{view.lens.fieldOfView}.HalfExtent(1, aspect);
    ShaderValues axes;
    axes.SetVector("viewRight", {viewpoint.right * spread.x, 0});
    axes.SetVector("viewUp", {viewpoint.up * spread.y, 0});
    axes.SetVector("viewForward", {viewpoint.forward, 0});
    if (device.Use(Environment::SkyMaterial(), axes))
        device.DrawScreen();
}

void ViewPainter::Filter(const Material& material, Framebuffer& target)
{
    target.Resolve();
    unfiltered.Resize(target.Width(), target.Height());
    // A shader cannot read a texture while drawing into it, so the material reads from this copy.
    target.CopyTo(unfiltered.Target());

    ShaderValues source;
    source.SetTexture("_MainTex", &unfiltered);
    target.BeginDrawing();
    if (device.UseOnTop(material, source))
        device.DrawScreen();
}

} // namespace Platform
