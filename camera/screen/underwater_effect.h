#pragma once

#include "core/instance.h"
#include "platform/render/camera.h"

namespace Game {

class MultiCamera;

/// Coloured fog and a plain background while the camera is below the water surface beside the player.
class UnderwaterEffect : public Component, public LazyInstance<UnderwaterEffect> {
public:
    static void Describe(TypeInfo<UnderwaterEffect>& type);

    static constexpr float NoSurface = -1000;

    void SetDepth(float d) { depth = d; }
    void EnableEffect();
    void DisableEffect();
    bool IsEffectEnabled() const { return effectEnabled; }

    Color FogColor{0.05f, 0.3f, 0.4f, 1};
    float FogDensity = 0;
    float FogStartDistance = 30;
    float depth = NoSurface; ///< the water surface last reported

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnDisable() override { DisableEffect(); }

    Color noramalColor;
    Ref<MultiCamera> gameCamera;
    bool effectEnabled = false;
};

/// Redraws the frame through the crosshatch drawing shader.
class PostEffectDrawingCrosshatch : public Component, public ScreenFilter {
public:
    static void Describe(TypeInfo<PostEffectDrawingCrosshatch>& type);

    static inline float ChangeWidth = 2; ///< the line width of every instance

    Ref<Material> PrepareFilter(int width, int height) override;
    Material& GetMaterial();

    float Width = 2;
    float timeX = 1;

private:
    void OnStart() override;
    void OnFrame() override { Width = ChangeWidth; }
    void OnDisable() override { scMaterial.reset(); }

    std::unique_ptr<Material> scMaterial;
};

} // namespace Game
