#pragma once

#include "platform/render/material.h"

#include <functional>

/// Drawing as a whole. The host makes an OpenGL ES 3 context current and calls Draw; the game never needs to.
/// Nothing but Draw, Screenshot and Photograph touches the graphics device, so the game runs the same without one.
namespace Platform::Graphics {

/// Draws every camera and then the overlays into the bound window or off-screen surface of this size.
void Draw(int width, int height);
/// Draws a frame off screen and returns it.
Bitmap Screenshot(int width, int height);
/// Call before the context goes.
void Shutdown();

/// A level of data/settings/quality.json (6 to 9): shadows and edge smoothing.
void SetQualityLevel(int level);
int QualityLevel();
/// 600 to 900: how much work shaders put into a pixel.
void SetShaderLod(int lod);
int ShaderLod();
/// Cameras draw to the screen at this share of its size. The UI and touch coordinates are not affected.
void SetRenderScale(float scale);
float RenderScale();

struct Stats {
    int drawCalls = 0;
    int triangles = 0;       ///< in view
    int shadowTriangles = 0; ///< drawn into the shadow map
};

/// Of the frame drawn last.
const Stats& LastFrame();

/// Adds something that draws over the cameras' picture each frame, at full size, with the target bound.
void AddOverlay(std::function<void(int width, int height)> draw);
/// For overlays: makes the material's program, parameters and blending current, without depth test or culling.
/// They then bind their own vertices and draw.
void UseMaterial(Material& material, const ShaderValues& overrides = {});
/// For overlays: enters a draw call into the statistics.
void CountDraw(int triangles);

} // namespace Platform::Graphics
