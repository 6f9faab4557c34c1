// Shader effects of UI images (a black-and-white mix and a moving shine) with the components that animate them, a
// frame-by-frame picture, a pulsing highlight circle, and models hidden while the hero sits in a vehicle.
#pragma once

#include "core/game.h"
#include "platform/math/curve.h"

namespace Platform {
class Image;
class Material;
class Renderer;
class Shader;
class Sprite;
class SpriteRenderer;
} // namespace Platform

namespace Game {

/// An image drawn through its own material of an effect's shader, whose values the effect sets every frame.
class UISpriteColorBase : public Component {
public:
    static void Describe(TypeInfo<UISpriteColorBase>& type);

    Ref<Image> uispriteRenderer;
    Ref<Shader> m_Shader;

protected:
    virtual void Initialize() {}
    virtual void UpdateShader(Material& material) = 0;
    std::string EffectName() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    bool CreateMaterial();
    /// Logs why and switches the effect off, leaving the image the material it has.
    template <typename... Args>
    void Refuse(fmt::format_string<Args...> warning, Args&&... args);

    bool refusing = false;
};

/// Mixes the image towards black and white: 0 its own colours, 1 grey.
class UIColorBlackWhite : public UISpriteColorBase {
public:
    static void Describe(TypeInfo<UIColorBlackWhite>& type);

    std::string m_MixColorPropertyName = "_MixFactor";
    float mixFactor = 0;

private:
    void UpdateShader(Material& material) override;
};

/// A band of light across the image.
class UIColorShine : public UISpriteColorBase {
public:
    static void Describe(TypeInfo<UIColorShine>& type);

    std::string m_LocationPropertyName = "_ShineLocation";
    std::string m_ShineWidthPropertyName = "_ShineWidth";
    std::string m_EmissionPropertyName = "_EmissionGain";
    float shinePositon = 0;
    float shineWidth = 0.01f;
    float shineEmission = 0.3f;

private:
    void UpdateShader(Material& material) override;
};

/// Sweeps the shine along its curve, in real time.
class ShineAnimation : public Component {
public:
    static void Describe(TypeInfo<ShineAnimation>& type);

    Curve animCurve = Curve::Linear(0, -0.2f, 1.5f, 1.2f);
    float speed = 1;

private:
    void OnEnable() override;
    void OnFrame() override;

    float t = 0;
    Ref<UIColorShine> m_UIColorShine;
};

/// Eases the black-and-white effect on its object towards grey or back to colour, in real time.
class BlackWhiteAmimation : public Component {
public:
    static void Describe(TypeInfo<BlackWhiteAmimation>& type);

    void SetBlackWhite(bool value) { targetFactor = value ? 1.0f : 0.0f; }

    float speed = 1;        ///< share of the remaining way a second
    float targetFactor = 0; ///< 1 grey, 0 colour

private:
    void OnEnable() override { m_UIColor = GetComponent<UIColorBlackWhite>(); }
    void OnFrame() override;

    Ref<UIColorBlackWhite> m_UIColor;
};

/// One frame of an animated picture.
struct GifImage {
    static void Describe(TypeInfo<GifImage>& type);

    Ref<Sprite> Frame;
    float Delay = 0.1f; ///< seconds of real time
};

/// Shows its frames one after another, in real time, again and again.
class GifAnimator : public Component {
public:
    static void Describe(TypeInfo<GifAnimator>& type);

    Ref<Image> m_TargetImage;
    std::vector<GifImage> m_Images;

private:
    void OnEnable() override { loop = StartRoutine(Animate()); }
    void OnDisable() override { loop.Stop(); }

    Routine Animate();

    RoutineHandle loop;
};

/// A ring on the ground that pulses outwards, in the colour of a sprite it follows.
class CircleHighlight : public Component {
public:
    static void Describe(TypeInfo<CircleHighlight>& type);

    Ref<Renderer> m_Renderer;
    Ref<SpriteRenderer> m_ControlSpriteRender; ///< may be empty
    float m_Speed = 1;                         ///< pulses a second

private:
    void OnFrame() override;
};

/// Hides its models while the hero sits in a vehicle.
class HideMe : public Component {
public:
    static void Describe(TypeInfo<HideMe>& type);

    std::vector<Ref<Object>> Models;

private:
    void OnFrame() override;

    bool isHiden = false;
};

} // namespace Game
