/*
 * Gives images and texts one of two looks and checks which look they have. A transitor holds the
 * looks plus flags saying which of them apply; `SetActivate` writes the look for a state to its
 * target and `CheckActivate` compares by the same rules. Activable images and texts pair a target
 * with its transitor, and the components spread one state over lists of such targets, either on
 * request or following a toggle. `ImageDependenceTransitor` replaces parts of another image's
 * transitor before using it. Animation data is carried and merged, but neither `SetActivate` plays
 * it.
 */
#include "shell/toolkit/transitors.h"

#include "platform/animation/animation_clip.h"
#include "platform/render/sprite.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(ActivableComponent, Component);
REGISTER_CLASS(ToggleHandler, Component);

namespace {

/// The UI's standard colour equality: a squared distance over the four channels.
bool SameColor(const Color& a, const Color& b)
{
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    // The limit is a distance of 0.00001. One channel off by 0.000005 gives 2.5e-11 and counts as
    // equal; off by 0.00002 it gives 4e-10 and does not.
    return r * r + g * g + bl * bl + al * al < 1e-10f;
}

} // namespace

bool ImageTransitionExtension::HasFlag(ImageTransition flags, ImageTransition flag)
{
    // Comparing with the flag, not with 0, means a combined flag needs all its bits set. A flag of
    // value 0 would match every set.
    return (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

bool TextTransitionExtension::HasFlag(TextTransition flags, TextTransition flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Images.

void ImageTransitor::SpriteSwapData::Describe(TypeInfo<SpriteSwapData>& type)
{
    type.Field("m_ActivateSprite", &SpriteSwapData::m_ActivateSprite)
        .Field("m_DeactivateSprite", &SpriteSwapData::m_DeactivateSprite);
}

void ImageTransitor::ColorTintData::Describe(TypeInfo<ColorTintData>& type)
{
    type.Field("m_ActivateColor", &ColorTintData::m_ActivateColor)
        .Field("m_DeactivateColor", &ColorTintData::m_DeactivateColor);
}

void ImageTransitor::Describe(TypeInfo<ImageTransitor>& type)
{
    type.Field("m_DefaultSprite", &ImageTransitor::m_DefaultSprite)
        .Field("m_Transition", &ImageTransitor::m_Transition)
        .Field("m_SpriteSwapData", &ImageTransitor::m_SpriteSwapData)
        .Field("m_ColorTintData", &ImageTransitor::m_ColorTintData);
}

Color ImageTransitor::ColorFor(bool activateState) const
{
    return activateState ? m_ColorTintData.m_ActivateColor : m_ColorTintData.m_DeactivateColor;
}

Ref<Platform::Sprite> ImageTransitor::SpriteFor(bool activateState) const
{
    // Without `SpriteSwap` both states share the default sprite. With it, an unset swap sprite is
    // returned as it is and the default does not step in.
    if (!ImageTransitionExtension::HasFlag(m_Transition, ImageTransition::SpriteSwap))
        return m_DefaultSprite;
    return activateState ? m_SpriteSwapData.m_ActivateSprite : m_SpriteSwapData.m_DeactivateSprite;
}

void ImageTransitor::SetActivate(Image* image, bool activateState) const
{
    if (!image)
        return;
    // Without this flag the image keeps whatever colour it had, in both states.
    if (ImageTransitionExtension::HasFlag(m_Transition, ImageTransition::ColorTint)) {
        image->sprite = m_DefaultSprite;
        image->color = ColorFor(activateState);
    }
    // The sprite is always written, also with no flag at all.
    image->sprite = SpriteFor(activateState);
}

bool ImageTransitor::CheckActivate(const Image* image, bool activateState) const
{
    // A missing image matches neither state.
    if (!image)
        return false;
    // The colour counts only under its flag while the sprite is always compared, just as
    // `SetActivate` writes them. The two methods must change together, or a freshly written image
    // could fail its own check.
    if (ImageTransitionExtension::HasFlag(m_Transition, ImageTransition::ColorTint) &&
        !SameColor(image->color, ColorFor(activateState)))
        return false;
    return image->sprite == SpriteFor(activateState);
}

Ref<Platform::Sprite> ImageTransitor::Sprite() const
{
    // The activated look stands for the whole transitor: the swap's active sprite, or the default
    // one without a swap.
    return SpriteFor(true);
}

// Merges two transitors, the right one winning wherever it has the flag, so the order of the
// operands matters. If the left has `ColorTint` and `SpriteSwap` and the right only `ColorTint`,
// the result has both flags, the right's colours and the left's sprites.
ImageTransitor ImageTransitor::operator+(const ImageTransitor& right) const
{
    ImageTransitor merged;
    merged.m_Transition =
        static_cast<ImageTransition>(static_cast<int>(m_Transition) | static_cast<int>(right.m_Transition));
    // Returns a reference to one of the operands, so choosing a side copies only the data then
    // taken from it.
    const auto from = [&](ImageTransition flag) -> const ImageTransitor& {
        return ImageTransitionExtension::HasFlag(right.m_Transition, flag) ? right : *this;
    };
    merged.m_AnimationData = from(ImageTransition::Animation).m_AnimationData;
    merged.m_ColorTintData = from(ImageTransition::ColorTint).m_ColorTintData;
    merged.m_SpriteSwapData = from(ImageTransition::SpriteSwap).m_SpriteSwapData;
    // No flag covers the default sprite, so its presence on the right decides.
    merged.m_DefaultSprite = right.m_DefaultSprite ? right.m_DefaultSprite : m_DefaultSprite;
    return merged;
}

void ActivableImage::Describe(TypeInfo<ActivableImage>& type)
{
    type.Field("m_Image", &ActivableImage::m_Image).Field("m_Transitor", &ActivableImage::m_Transitor);
}

void ImageDependenceTransitor::Describe(TypeInfo<ImageDependenceTransitor>& type)
{
    type.Field("m_Transition", &ImageDependenceTransitor::m_Transition)
        .Field("m_SpriteSwapData", &ImageDependenceTransitor::m_SpriteSwapData)
        .Field("m_ColorTintData", &ImageDependenceTransitor::m_ColorTintData);
}

// Edits a copy of the image's transitor and stores it back, so the replaced parts stay with the
// image after the call. Parts not flagged here are handed back as the image had them.
void ImageDependenceTransitor::SetTransition(ActivableImage& activableImage) const
{
    ImageTransitor transitor = activableImage.Transitor();
    if (ImageTransitionExtension::HasFlag(m_Transition, ImageTransition::ColorTint))
        transitor.SetColorTintTransition(m_ColorTintData);
    if (ImageTransitionExtension::HasFlag(m_Transition, ImageTransition::Animation))
        transitor.SetAnimationTransition(m_AnimationData);
    if (ImageTransitionExtension::HasFlag(m_Transition, ImageTransition::SpriteSwap))
        transitor.SetSpriteSwapTransition(m_SpriteSwapData);
    activableImage.SetTransitor(std::move(transitor));
}

void ImageDependenceTransitor::SetActivate(ActivableImage& activableImage, bool activateState) const
{
    // The replacements must be stored first, so that the image is then drawn with them.
    SetTransition(activableImage);
    activableImage.SetActivate(activateState);
}

// Not a pure query: the image's transitor is replaced before the comparison, and stays replaced
// whatever the answer. The image has to be writable for that reason.
bool ImageDependenceTransitor::CheckActivate(ActivableImage& activableImage, bool activateState) const
{
    SetTransition(activableImage);
    return activableImage.CheckActivate(activateState);
}

// Leaves the default sprite as a new transitor has it. When the result is the right side of a
// merge, an empty default lets the left side's sprite through.
ImageDependenceTransitor::operator ImageTransitor() const
{
    ImageTransitor transitor;
    transitor.m_Transition = m_Transition;
    transitor.m_SpriteSwapData = m_SpriteSwapData;
    transitor.m_ColorTintData = m_ColorTintData;
    transitor.m_AnimationData = m_AnimationData;
    return transitor;
}

// Texts.

void TextTransitor::TextModifypData::Describe(TypeInfo<TextModifypData>& type)
{
    type.Field("m_ActivateText", &TextModifypData::m_ActivateText)
        .Field("m_DeactivateText", &TextModifypData::m_DeactivateText);
}

void TextTransitor::ColorTintData::Describe(TypeInfo<ColorTintData>& type)
{
    type.Field("m_ActivateColor", &ColorTintData::m_ActivateColor)
        .Field("m_DeactivateColor", &ColorTintData::m_DeactivateColor);
}

void TextTransitor::AnimationData::Describe(TypeInfo<AnimationData>& type)
{
    type.Field("m_ActivateAnimation", &AnimationData::m_ActivateAnimation)
        .Field("m_DeactivateAnimation", &AnimationData::m_DeactivateAnimation);
}

void TextTransitor::Describe(TypeInfo<TextTransitor>& type)
{
    type.Field("m_Transition", &TextTransitor::m_Transition)
        .Field("m_TextModifyData", &TextTransitor::m_TextModifyData)
        .Field("m_ColorTintData", &TextTransitor::m_ColorTintData)
        .Field("m_AnimationData", &TextTransitor::m_AnimationData);
}

void TextTransitor::SetActivate(Text* text, bool activateState) const
{
    if (!text)
        return;
    // The flags are independent, so a text may change its colour, its wording or both. With
    // neither flag it is left alone, unlike an image, whose sprite is written regardless.
    if (TextTransitionExtension::HasFlag(m_Transition, TextTransition::ColorTint))
        text->color = activateState ? m_ColorTintData.m_ActivateColor : m_ColorTintData.m_DeactivateColor;
    if (TextTransitionExtension::HasFlag(m_Transition, TextTransition::TextModify))
        text->SetText(activateState ? m_TextModifyData.m_ActivateText : m_TextModifyData.m_DeactivateText);
}

bool TextTransitor::CheckActivate(const Text* text, bool activateState) const
{
    if (!text)
        return false;
    if (TextTransitionExtension::HasFlag(m_Transition, TextTransition::ColorTint) &&
        !SameColor(text->color, activateState ? m_ColorTintData.m_ActivateColor : m_ColorTintData.m_DeactivateColor))
        return false;
    if (TextTransitionExtension::HasFlag(m_Transition, TextTransition::TextModify) &&
        text->text != (activateState ? m_TextModifyData.m_ActivateText : m_TextModifyData.m_DeactivateText))
        return false;
    // With neither flag set, an existing text matches both states.
    return true;
}

void ActivableText::Describe(TypeInfo<ActivableText>& type)
{
    type.Field("m_Text", &ActivableText::m_Text).Field("m_Transitor", &ActivableText::m_Transitor);
}

void ActivableText::SetActivateState(bool state) const
{
    // A text that already shows the state is skipped, so repeated calls do not set the same
    // wording again.
    if (!CheckActivate(state))
        m_Transitor.SetActivate(m_Text.Get(), state);
}

void TransitableImage::Describe(TypeInfo<TransitableImage>& type)
{
    type.Field("m_Image", &TransitableImage::m_Image).Field("m_Transition", &TransitableImage::m_Transition);
}

// The components.

void ActivableComponent::Describe(TypeInfo<ActivableComponent>& type)
{
    type.Field("activableTexts", &ActivableComponent::activableTexts)
        .Field("activableImages", &ActivableComponent::activableImages)
        .Field("m_defaultState", &ActivableComponent::m_defaultState)
        .Property("IsActivateState", &ActivableComponent::IsActivateState)
        .Method("SetActivateState", &ActivableComponent::SetActivateState)
        .Method("Validate", &ActivableComponent::Validate);
}

void ActivableComponent::SetActivateState(bool state)
{
    // Remembered for `IsValidate`, which compares the targets with the state last set here.
    m_activateState = state;
    for (const ActivableText& text : activableTexts)
        text.SetActivateState(state);
    for (const ActivableImage& image : activableImages)
        image.SetActivate(state);
}

// True when every target still shows the remembered state. One text or image changed from
// elsewhere is enough to fail it, and empty lists pass.
bool ActivableComponent::IsValidate() const
{
    return std::ranges::all_of(activableTexts,
                               [this](const ActivableText& text) { return text.CheckActivate(m_activateState); }) &&
           std::ranges::all_of(activableImages,
                               [this](const ActivableImage& image) { return image.CheckActivate(m_activateState); });
}

void ToggleHandler::Describe(TypeInfo<ToggleHandler>& type)
{
    type.Field("m_ModifyImages", &ToggleHandler::m_ModifyImages)
        .Field("m_Toggle", &ToggleHandler::m_Toggle)
        .Method("ValueChanged", &ToggleHandler::ValueChanged);
}

Ref<Toggle> ToggleHandler::Toggle()
{
    // An authored toggle calls through its own binding; the one on this object is listened to here.
    if (!m_Toggle && !subscribed) {
        // The type needs its namespace because inside this class `Toggle` names the method.
        m_Toggle = GetComponent<Platform::Toggle>();
        if (m_Toggle) {
            m_Toggle->changed.Add(this, &ToggleHandler::ValueChanged);
            // Set only once a toggle is found: until then each call searches again, and afterwards
            // the handler cannot be added twice.
            subscribed = true;
        }
    }
    return m_Toggle;
}

// Passes the new state straight on to the images and stores nothing, so the toggle remains the one
// place that knows it.
void ToggleHandler::ValueChanged(bool isOn)
{
    for (const TransitableImage& image : m_ModifyImages)
        image.SetActivate(isOn);
}

} // namespace Game
