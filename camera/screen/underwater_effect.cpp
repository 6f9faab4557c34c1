#include "camera/screen/underwater_effect.h"

#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "platform/render/environment.h"
#include "platform/render/shader.h"

namespace Game {

REGISTER_CLASS(UnderwaterEffect, Component);
REGISTER_CLASS(PostEffectDrawingCrosshatch, Component);

void UnderwaterEffect::Describe(TypeInfo<UnderwaterEffect>& type)
{
    type.Field("FogColor", &UnderwaterEffect::FogColor)
        .Field("FogDensity", &UnderwaterEffect::FogDensity)
        .Field("FogStartDistance", &UnderwaterEffect::FogStartDistance)
        .Property("IsEffectEnabled", &UnderwaterEffect::IsEffectEnabled)
        .Method("SetDepth", &UnderwaterEffect::SetDepth);
}

void PostEffectDrawingCrosshatch::Describe(TypeInfo<PostEffectDrawingCrosshatch>& type)
{
    type.Field("Width", &PostEffectDrawingCrosshatch::Width);
}

namespace {

/// The surface must lie this far above the camera before the view counts as under water.
constexpr float surfaceMargin = 0.1f;
constexpr float fogStartShare = 0.25f;
constexpr float crosshatchTimeWrap = 100;

} // namespace

void UnderwaterEffect::OnCreate()
{
    ReplaceInstance();
    noramalColor = Environment::Current().fog.color;
}

void UnderwaterEffect::OnStart()
{
    if (const Ref<CameraManager> manager = CameraManager::Instance())
        gameCamera = manager->ViewCamera;
}

void UnderwaterEffect::OnStep()
{
    // The surface sensor reports the water height in every physics step while the player is in or above water, so the
    // check runs at that pace and takes the report: a frame without a step must not switch the effect off, and a step
    // without a report must.
    const bool under = gameCamera && depth >= gameCamera->GetObject().Position().y + surfaceMargin;
    depth = NoSurface;
    if (under)
        EnableEffect();
    else
        DisableEffect();
}

void UnderwaterEffect::EnableEffect()
{
    if (effectEnabled)
        return;
    if (!gameCamera)
        if (const Ref<CameraManager> manager = CameraManager::Instance())
            gameCamera = manager->ViewCamera;
    Fog& fog = Environment::Current().fog;
    fog.end = FogStartDistance;
    fog.start = FogStartDistance * fogStartShare;
    fog.color = FogColor;
    fog.on = true;
    if (gameCamera) {
        gameCamera->SetClearFlags(ClearMode::SolidColor);
        gameCamera->SetBackgroundColor(FogColor);
    }
    effectEnabled = true;
}

void UnderwaterEffect::DisableEffect()
{
    if (!effectEnabled)
        return;
    Fog& fog = Environment::Current().fog;
    fog.color = noramalColor;
    fog.on = false;
    if (gameCamera)
        gameCamera->SetClearFlags(ClearMode::Skybox);
    effectEnabled = false;
}

void PostEffectDrawingCrosshatch::OnStart()
{
    ChangeWidth = Width;
    if (!Shader::Find("PostEffect/Drawing_Crosshatch"))
        SetEnabled(false);
}

Material& PostEffectDrawingCrosshatch::GetMaterial()
{
    if (!scMaterial)
        scMaterial = std::make_unique<Material>(Shader::Find("PostEffect/Drawing_Crosshatch"));
    return *scMaterial;
}

Ref<Material> PostEffectDrawingCrosshatch::PrepareFilter(int width, int height)
{
    if (!Shader::Find("PostEffect/Drawing_Crosshatch"))
        return {};
    timeX += Time::Delta();
    if (timeX > crosshatchTimeWrap)
        timeX = 0;
    Material& material = GetMaterial();
    material.values.SetFloat("_TimeX", timeX);
    material.values.SetFloat("_Distortion", Width);
    material.values.SetVector("_ScreenResolution",
                              Vector4(static_cast<float>(width), static_cast<float>(height), 0, 0));
    return material;
}

} // namespace Game
