#pragma once

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/renderer.h"

namespace Platform {

/// Everything that decides one picture, be it a camera's or a photograph.
struct View {
    Viewpoint Facing() const;
    /// Takes the atmosphere and the sun that hold in the scene.
    void TakeSceneLight();

    std::span<Renderer* const> renderers;
    LayerMask layers = LayerMask::All();
    const Texture* target = nullptr; ///< what shows this texture is left out, since it cannot show itself
    Shape extra;                     ///< drawn unlit, without a renderer
    bool closeUp = false;            ///< everything is drawn as it is from near by

    Vector3 position;
    Quaternion rotation;
    Lens lens;
    ClearMode clear = ClearMode::Skybox;
    Color background;
    float hazeDistance = 0; ///< where things have melted into the sky; 0 is clear air, without fog too

    Atmosphere atmosphere;
    Quaternion sunRotation = Light::DefaultRotation();
    Color sunColor = Light::defaultColor;

    int shadowMapSize = 0; ///< 0 is no shadows
    Vector3 shadowCenter;
    float shadowRadius = 0;
    bool farShadows = false; ///< large things cast coarse shadows beyond that radius
};

} // namespace Platform
