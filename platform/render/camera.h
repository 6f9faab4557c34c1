#pragma once

#include "platform/render/frustum.h"
#include "platform/render/lens.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Platform {

enum class ClearMode { Skybox, SolidColor, Depth, Nothing };

/// Draws what lies along its object's +Z. Cameras with a target texture draw first, then the others, each group by
/// rising `depth`. Screen points are in pixels from the bottom left, with z the depth in front of the camera.
class Camera : public Component, public Lens {
public:
    static void Describe(TypeInfo<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera"; empty if there is none.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order in which they draw.
    static std::vector<Camera*> All();

    /// The size of its texture or of the screen. The render scale does not change it.
    Vector2 PixelSize() const;
    float Aspect() const;

    Ray ScreenPointToRay(Vector2 point) const; ///< starts on the near plane
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    /// As WorldToScreenPoint, with x and y from 0 to 1 across the view.
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Frustum ViewFrustum() const;

    ClearMode clearFlags = ClearMode::Skybox;
    Color backgroundColor{0, 0, 0, 1};
    LayerMask cullingMask = LayerMask::All();
    int depth = 0;
    bool shadows = true; ///< an orthographic camera never has shadows, haze or fog
    Ref<RenderTexture> targetTexture;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// An enabled component with this interface, beside a camera, redraws what the camera has drawn.
class ScreenFilter {
public:
    /// The material to draw through, which gets the picture as "_MainTex"; empty leaves the picture alone.
    virtual Ref<Material> PrepareFilter(int width, int height) = 0;

protected:
    ~ScreenFilter() = default;
};

} // namespace Platform
