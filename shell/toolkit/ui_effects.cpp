/*
 * Draws a UI image through a material built from an effect's shader and keeps writing the effect's
 * numbers into it. Enabling an effect finds the image, builds the material and puts it on the
 * image; each frame the derived class writes its properties, and disabling takes the material off
 * again. The two animators only change public numbers of the effect on their own object, so their
 * work reaches the screen through that effect's frame step. The frame player, the ring and the
 * vehicle hiding are independent of this and of each other.
 */
#include "shell/toolkit/ui_effects.h"

#include "character/managers/player_interactions_manager.h"
#include "platform/render/effects/sprite_renderer.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace Game {

REGISTER_CLASS(UISpriteColorBase, Component);
REGISTER_CLASS(UIColorBlackWhite, UISpriteColorBase);
REGISTER_CLASS(UIColorShine, UISpriteColorBase);
REGISTER_CLASS(ShineAnimation, Component);
REGISTER_CLASS(BlackWhiteAmimation, Component);
REGISTER_CLASS(GifAnimator, Component);
REGISTER_CLASS(CircleHighlight, Component);
REGISTER_CLASS(HideMe, Component);

namespace {

/// The look that every image has without a material of its own.
constexpr const char* DefaultMaterialName = "UI/Default";
constexpr const char* MainTextureName = "_MainTex";
constexpr const char* BumpMapName = "_BumpMap";
constexpr const char* PixelSnapKeyword = "PIXELSNAP_ON";

} // namespace

// The shader effects.

void UISpriteColorBase::Describe(TypeInfo<UISpriteColorBase>& type)
{
    type.Field("m_Shader", &UISpriteColorBase::m_Shader);
}

// Uses the dynamic type, so the warnings and the material's name carry the concrete effect and not
// this base.
std::string UISpriteColorBase::EffectName() const
{
    return ClassName(typeid(*this));
}

template <typename... Args>
void UISpriteColorBase::Refuse(fmt::format_string<Args...> warning, Args&&... args)
{
    Log::Warning(warning, std::forward<Args>(args)...);
    // The flag is up while SetEnabled runs, so an OnDisable raised by that call returns at once
    // and the image keeps the material it had.
    refusing = true;
    SetEnabled(false);
    refusing = false;
}

void UISpriteColorBase::OnEnable()
{
    uispriteRenderer = GetComponent<Image>();
    if (!uispriteRenderer) {
        Refuse("'{}' without UISpriteRenderer, disabled.", EffectName());
        return;
    }
    if (!CreateMaterial())
        return;
    // Initialize comes last, so a derived effect can count on both the image and its new material;
    // each failure above has already switched the component off.
    Initialize();
}

bool UISpriteColorBase::CreateMaterial()
{
    const std::string name = EffectName();
    if (!m_Shader) {
        Refuse("Failed to load '{}', {} disabled.", "Shader", name);
        return false;
    }
    if (!m_Shader->IsSupported()) {
        Refuse("Shader '{}' not supported, {} disabled.", "Shader", name);
        return false;
    }
    // The image keeps its tint, the placing of its picture and its pixel snapping under the effect.
    Color color = Color::white;
    Ref<Texture> texture;
    Vector2 offset{0}, scale{1};
    bool pixelSnap = false;
    std::optional<std::pair<Vector2, Vector2>> bumpPlacing;
    // Everything is copied out before the new material takes the old one's place at the end.
    // Without a current material the defaults hold: white, offset 0, scale 1 and no snapping.
    if (const Ref<Material> current = uispriteRenderer->material) {
        pixelSnap = current->IsKeywordEnabled(PixelSnapKeyword);
        color = current->MainColor();
        texture = current->MainTexture();
        offset = current->values.GetTextureOffset(MainTextureName);
        scale = current->values.GetTextureScale(MainTextureName);
        if (current->IsKeywordEnabled(BumpMapName))
            bumpPlacing.emplace(current->values.GetTextureOffset(BumpMapName),
                                current->values.GetTextureScale(BumpMapName));
    }
    const Ref<Material> material = Assets::Create<Material>(m_Shader);
    material->SetName("UISprite/" + name);
    // The number and the keyword are set as a pair, so the shader's property agrees with its
    // chosen variant.
    if (pixelSnap) {
        material->values.SetFloat("PixelSnap", 1);
        material->EnableKeyword(PixelSnapKeyword);
    }
    material->SetMainColor(color);
    if (texture)
        material->SetMainTexture(texture);
    material->values.SetTextureOffset(MainTextureName, offset);
    material->values.SetTextureScale(MainTextureName, scale);
    if (bumpPlacing) {
        material->values.SetTextureOffset(BumpMapName, bumpPlacing->first);
        material->values.SetTextureScale(BumpMapName, bumpPlacing->second);
    }
    uispriteRenderer->material = material;
    return true;
}

void UISpriteColorBase::OnDisable()
{
    if (refusing)
        return;
    // Emptying the slot gives the image back its default look; a later OnEnable builds a new
    // material.
    if (uispriteRenderer && uispriteRenderer->material && uispriteRenderer->material->Name() != DefaultMaterialName)
        uispriteRenderer->material = {};
}

void UISpriteColorBase::OnFrame()
{
    if (!uispriteRenderer)
        uispriteRenderer = GetComponent<Image>();
    if (uispriteRenderer && uispriteRenderer->material)
        UpdateShader(*uispriteRenderer->material);
}

void UIColorBlackWhite::Describe(TypeInfo<UIColorBlackWhite>& type)
{
    type.Field("m_MixColorPropertyName", &UIColorBlackWhite::m_MixColorPropertyName)
        .Field("mixFactor", &UIColorBlackWhite::mixFactor);
}

void UIColorBlackWhite::UpdateShader(Material& material)
{
    // The property's name is data, so one class can serve shaders that name their mix value
    // differently.
    material.values.SetFloat(m_MixColorPropertyName, mixFactor);
}

void UIColorShine::Describe(TypeInfo<UIColorShine>& type)
{
    type.Field("m_LocationPropertyName", &UIColorShine::m_LocationPropertyName)
        .Field("m_ShineWidthPropertyName", &UIColorShine::m_ShineWidthPropertyName)
        .Field("m_EmissionPropertyName", &UIColorShine::m_EmissionPropertyName)
        .Field("shinePositon", &UIColorShine::shinePositon)
        .Field("shineWidth", &UIColorShine::shineWidth)
        .Field("shineEmission", &UIColorShine::shineEmission);
}

void UIColorShine::UpdateShader(Material& material)
{
    material.values.SetFloat(m_LocationPropertyName, shinePositon);
    material.values.SetFloat(m_ShineWidthPropertyName, shineWidth);
    material.values.SetFloat(m_EmissionPropertyName, shineEmission);
}

// Their animators, in real time.

void ShineAnimation::Describe(TypeInfo<ShineAnimation>& type)
{
    type.Field("animCurve", &ShineAnimation::animCurve).Field("speed", &ShineAnimation::speed);
}

void ShineAnimation::OnEnable()
{
    // Starting at zero replays the curve from its beginning at each enabling.
    t = 0;
    m_UIColorShine = GetComponent<UIColorShine>();
}

void ShineAnimation::OnFrame()
{
    // The time is not wrapped here, so what happens past the last key is up to the curve. At speed
    // 2, half a second advances it by 1.
    t += speed * Time::UnscaledDelta();
    if (m_UIColorShine)
        m_UIColorShine->shinePositon = animCurve.Evaluate(t);
}

void BlackWhiteAmimation::Describe(TypeInfo<BlackWhiteAmimation>& type)
{
    type.Field("speed", &BlackWhiteAmimation::speed)
        .Field("targetFactor", &BlackWhiteAmimation::targetFactor)
        .Method("SetBlackWhite", &BlackWhiteAmimation::SetBlackWhite);
}

void BlackWhiteAmimation::OnFrame()
{
    // Covers a share of the remaining way: at speed 1 with frames of 0.1 s, going from 0 to 1
    // gives 0.1, then 0.19. The clamp makes a very long frame land on the target instead of
    // overshooting it.
    if (m_UIColor)
        m_UIColor->mixFactor +=
            (targetFactor - m_UIColor->mixFactor) * std::clamp(Time::UnscaledDelta() * speed, 0.0f, 1.0f);
}

// The frame animation.

void GifImage::Describe(TypeInfo<GifImage>& type)
{
    type.Field("Frame", &GifImage::Frame).Field("Delay", &GifImage::Delay);
}

void GifAnimator::Describe(TypeInfo<GifAnimator>& type)
{
    type.Field("m_TargetImage", &GifAnimator::m_TargetImage).Field("m_Images", &GifAnimator::m_Images);
}

Routine GifAnimator::Animate()
{
    for (;;) {
        // The loop holds its place in the list across the waits, so the list must not grow or
        // shrink while the routine runs.
        for (const GifImage& image : m_Images) {
            if (m_TargetImage)
                m_TargetImage->sprite = image.Frame;
            co_await RealSeconds(image.Delay);
        }
        // This wait suspends the routine even when the list is empty; without it the outer loop
        // would then spin forever inside one frame.
        co_await NextFrame();
    }
}

// The highlight circle.

void CircleHighlight::Describe(TypeInfo<CircleHighlight>& type)
{
    type.Field("m_Renderer", &CircleHighlight::m_Renderer)
        .Field("m_ControlSpriteRender", &CircleHighlight::m_ControlSpriteRender)
        .Field("m_Speed", &CircleHighlight::m_Speed);
}

void CircleHighlight::OnFrame()
{
    if (!m_Renderer)
        return;
    // Subtracting the floor keeps the fraction of a cycle: 2.5 s at speed 1.5 is 3.75 cycles, a
    // progress of 0.75. The ring therefore jumps back to 0 at each whole cycle.
    const float cycles = Time::Unscaled() * m_Speed;
    m_Renderer->overrides.SetFloat("_Progress", std::clamp(cycles - std::floor(cycles), 0.0f, 1.0f));
    if (m_ControlSpriteRender)
        m_Renderer->overrides.SetColor("_Color", m_ControlSpriteRender->color);
}

// Models hidden in vehicles.

void HideMe::Describe(TypeInfo<HideMe>& type)
{
    type.Field("Models", &HideMe::Models).Property("isHiden", &HideMe::isHiden);
}

void HideMe::OnFrame()
{
    if (Models.empty())
        return;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const bool seated = interactions && interactions->sitInVehicle;
    // Models are switched only when the state changes, so other code may set them in between. A
    // missing manager counts as not seated.
    if (isHiden == seated)
        return;
    for (const Ref<Object>& model : Models)
        if (model)
            model->SetActive(!seated);
    isHiden = seated;
}

} // namespace Game
