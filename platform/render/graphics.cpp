/*
 * Runs a frame from start to end: each camera is painted, with its filters, into its own texture
 * or a shared surface at the render scale; that surface is then resolved and copied to the output,
 * and the overlays draw on top at full size. Draw and Screenshot differ only in the output they
 * pass to DrawFrame. Settings, surfaces, overlays and the last statistics are shared by the whole
 * program, and a reset restores the settings alone.
 */
#include "platform/render/graphics.h"

#include "platform/base/guard.h"
#include "platform/base/immortal.h"
#include "platform/render/debug_draw.h"
#include "platform/render/pipeline/quality.h"
#include "platform/render/pipeline/view_painter.h"
#include "platform/scene/frame.h"

#include <GLES3/gl3.h>

namespace Platform::Graphics {
namespace {

constexpr int defaultQualityLevel = 7;
constexpr int lowestShaderLod = 600;
constexpr int shaderLodStep = 100;
constexpr int highestDetail = 3;
constexpr float smallestRenderScale = 0.25f;

/// How far ahead of the camera the area of fine shadows lies, as a share of its radius.
constexpr float shadowLead = 0.6f;

struct Settings {
    std::optional<Quality> quality;
    int shaderLod = 700;
    float renderScale = 1;
};

struct Surfaces {
    Framebuffer cameras;
    Framebuffer screenshot;
};

using Overlays = std::vector<std::function<void(int, int)>>;

Settings settings;
Stats lastFrame;

const PhaseHook resetSettings(Phase::Reset, [] { settings = {}; });

const Quality& CurrentQuality()
{
    // Read on first use, and again after a reset has emptied it, so that setting nothing still
    // gives the default level.
    if (!settings.quality)
        settings.quality = Quality::Read(defaultQualityLevel);
    return *settings.quality;
}

/// Cameras that share a place and a direction each draw a band of one view, and the haze spans them all.
float ViewDistance(const Camera& camera, std::span<Camera* const> cameras)
{
    // With equal fields of view in one place, a camera from 0.3 to 100 beside one from 100 to 1000
    // gets 1000, so its haze does not thicken early at 100. A band that starts beyond this
    // camera's far plane is not counted.
    float distance = camera.farClipPlane;
    for (const Camera* other : cameras)
        if (!other->orthographic && other->nearClipPlane <= camera.farClipPlane &&
            other->fieldOfView == camera.fieldOfView && Distance(other->Position(), camera.Position()) < 0.01f)
            distance = std::max(distance, other->farClipPlane);
    return distance;
}

View ViewOf(const Camera& camera, std::span<Camera* const> cameras)
{
    View view{
        .renderers = Renderer::All(),
        .layers = camera.cullingMask,
        .target = camera.targetTexture.Get(),
        .closeUp = camera.orthographic,
        .position = camera.Position(),
        .rotation = camera.GetObject().Rotation(),
        .lens = camera,
        .clear = camera.clearFlags,
        .background = camera.backgroundColor,
    };
    view.TakeSceneLight();
    if (!camera.orthographic)
        view.hazeDistance = ViewDistance(camera, cameras);
    if (camera.shadows && !camera.orthographic) {
        view.shadowMapSize = CurrentQuality().shadowMapSize;
        view.shadowRadius = CurrentQuality().shadowRadius;
        // A radius of 50 puts the centre 30 units ahead, so the area reaches 80 ahead and only 20
        // behind, where little is in view.
        view.shadowCenter = view.position + camera.GetObject().Forward() * view.shadowRadius * shadowLead;
        view.farShadows = true;
    }
    // Debug lines go into the main camera's view alone, so further cameras do not repeat them.
    if (Camera::Main() == &camera)
        view.extra.mesh = &DebugDraw::MeshFor(view.Facing());
    return view;
}

void DrawCamera(const Camera& camera, std::span<Camera* const> cameras, Framebuffer& target)
{
    ViewPainter& painter = ViewPainter::Shared();
    painter.Paint(ViewOf(camera, cameras), target);
    // Filters run in component order, each on what the one before left in the target. One that
    // returns no material is skipped for this frame.
    for (const Ref<ScreenFilter>& filter : camera.GetComponents<ScreenFilter>()) {
        if (!filter.As<Component>()->IsActiveAndEnabled())
            continue;
        if (const Ref<Material> material = filter->PrepareFilter(target.Width(), target.Height()))
            painter.Filter(*material, target);
    }
}

/// Returns whether any of them draws to the screen.
bool DrawCameras(Framebuffer& screen)
{
    const std::vector<Camera*> cameras = Camera::All();
    bool screenBegun = false;
    for (const Camera* camera : cameras) {
        // The first camera that draws to the screen must find a cleared picture. If its own mode
        // is Depth or a later one in the enum, the surface is blackened here first, so that
        // nothing of an earlier frame shows through. The texture test comes first so that a camera
        // with a texture does not count as the screen's first.
        if (!camera->targetTexture && !std::exchange(screenBegun, true) && camera->clearFlags >= ClearMode::Depth) {
            screen.BeginDrawing();
            ViewPainter::Shared().device.Clear(Color::black);
        }
        Guarded(camera, [&] {
            DrawCamera(*camera, cameras, camera->targetTexture ? camera->targetTexture->Target() : screen);
        });
    }
    return screenBegun;
}

void DrawFrame(unsigned output, int width, int height)
{
    ViewPainter& painter = ViewPainter::Shared();
    painter.BeginFrame();
    // Whole steps count: 700 gives 1 and 650 gives 0, while values outside 600 to 900 end up at 0
    // or 3.
    painter.device.detail = Clamp((settings.shaderLod - lowestShaderLod) / shaderLodStep, 0, highestDetail);

    // At least one pixel remains: at scale 0.25 a side of 1080 becomes 270, and a side of 2
    // becomes 1 instead of 0.
    const auto scaled = [](int size) { return std::max(TruncateToInt(size * settings.renderScale), 1); };
    Framebuffer& screen = Immortal<Surfaces>().cameras;
    screen.Allocate(scaled(width), scaled(height), CurrentQuality().samples);
    const bool drawn = DrawCameras(screen);
    if (drawn) {
        screen.Resolve();
        screen.CopyTo(output, width, height);
    }

    // The cameras drew into other surfaces at other sizes, so the output and its full size are set
    // again for the overlays.
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(0, 0, width, height);
    if (!drawn)
        painter.device.Clear(Color::black);
    painter.device.SetFrameValues({.time = Time::Unscaled()});
    for (const auto& overlay : Immortal<Overlays>()) {
        Guarded({}, [&] { overlay(width, height); });
        // An overlay may leave its clipping on, which would cut off the next one.
        glDisable(GL_SCISSOR_TEST);
    }
    // Taken after the overlays, so that what they add with CountDraw is included. A screenshot
    // replaces these figures too.
    lastFrame = painter.device.stats;
}

} // namespace

void Draw(int width, int height)
{
    DrawFrame(0, width, height);
}

Bitmap Screenshot(int width, int height)
{
    Framebuffer& surface = Immortal<Surfaces>().screenshot;
    surface.Allocate(width, height);
    DrawFrame(surface.Name(), width, height);
    Bitmap picture = surface.Read();
    // Drawing can leave any alpha in the surface; the picture is made opaque.
    for (Rgba& pixel : picture.Pixels())
        pixel.a = 255;
    return picture;
}

void Shutdown()
{
    GlName::ForgetAll();
}

void SetQualityLevel(int level)
{
    settings.quality = Quality::Read(level);
}

int QualityLevel()
{
    return CurrentQuality().level;
}

void SetShaderLod(int lod)
{
    settings.shaderLod = std::max(lod, 0);
}

int ShaderLod()
{
    return settings.shaderLod;
}

void SetRenderScale(float scale)
{
    settings.renderScale = Clamp(scale, smallestRenderScale, 1);
}

float RenderScale()
{
    return settings.renderScale;
}

const Stats& LastFrame()
{
    return lastFrame;
}

void AddOverlay(std::function<void(int, int)> draw)
{
    Immortal<Overlays>().push_back(std::move(draw));
}

void UseMaterial(Material& material, const ShaderValues& overrides)
{
    // Works on the same device as the cameras' painter, so the state lasts only until something
    // else is drawn with it.
    ViewPainter::Shared().device.UseOnTop(material, overrides);
}

void CountDraw(int triangles)
{
    Stats& stats = ViewPainter::Shared().device.stats;
    ++stats.drawCalls;
    stats.triangles += triangles;
}

} // namespace Platform::Graphics
