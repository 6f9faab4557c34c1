// How a two-state image or text looks when activated and when not: a colour tint, a sprite swap or a text change,
// and the wrappers that pair such a look with its widget.
#pragma once

#include "core/game.h"

namespace Platform {
class AnimationClip;
class Image;
class Sprite;
class Text;
class Toggle;
} // namespace Platform

namespace Game {

/// Bit flags; `Animation` is carried and merged but drives nothing.
enum class ImageTransition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 4 };
enum class TextTransition { None = 0, ColorTint = 1, TextModify = 2, Animation = 4 };

struct ImageTransitionExtension {
    static bool HasFlag(ImageTransition flags, ImageTransition flag);
    static bool IsNone(ImageTransition flags) { return flags == ImageTransition::None; }
};

struct TextTransitionExtension {
    static bool HasFlag(TextTransition flags, TextTransition flag);
    static bool IsNone(TextTransition flags) { return flags == TextTransition::None; }
};

/// An image's two looks. Merging and converting copy the looks' data.
class ImageTransitor {
public:
    struct SpriteSwapData {
        static void Describe(TypeInfo<SpriteSwapData>& type);

        Ref<Platform::Sprite> m_ActivateSprite;
        Ref<Platform::Sprite> m_DeactivateSprite;
    };
    struct ColorTintData {
        static void Describe(TypeInfo<ColorTintData>& type);

        Color m_ActivateColor = Color::white;
        Color m_DeactivateColor = Color::white;
    };
    struct AnimationData {
        static void Describe(TypeInfo<AnimationData>&) {}
    };

    static void Describe(TypeInfo<ImageTransitor>& type);

    void SetActivate(Image* image, bool activateState) const;
    /// Whether the image already shows that state; false without an image.
    bool CheckActivate(const Image* image, bool activateState) const;
    ImageTransition Transition() const { return m_Transition; }
    /// The activated sprite of a swap, else the default one: the icon of an item.
    Ref<Platform::Sprite> Sprite() const;
    void SetSprite(Ref<Platform::Sprite> sprite) { m_DefaultSprite = std::move(sprite); }
    void SetDefaultSprite(Ref<Platform::Sprite> sprite) { m_DefaultSprite = std::move(sprite); }
    void SetSpriteSwapTransition(const SpriteSwapData& data) { m_SpriteSwapData = data; }
    void SetColorTintTransition(const ColorTintData& data) { m_ColorTintData = data; }
    void SetAnimationTransition(const AnimationData& data) { m_AnimationData = data; }
    /// Both flags; each flag's data from the right when it has that flag; the right's default sprite if it has one.
    ImageTransitor operator+(const ImageTransitor& right) const;

    Ref<Platform::Sprite> m_DefaultSprite;
    ImageTransition m_Transition = ImageTransition::None;
    SpriteSwapData m_SpriteSwapData;
    ColorTintData m_ColorTintData;
    AnimationData m_AnimationData;

private:
    Color ColorFor(bool activateState) const;
    Ref<Platform::Sprite> SpriteFor(bool activateState) const;
};

/// An image with its look.
struct ActivableImage {
    static void Describe(TypeInfo<ActivableImage>& type);

    Ref<Platform::Image> Image() const { return m_Image; }
    const ImageTransitor& Transitor() const { return m_Transitor; }
    void SetTransitor(ImageTransitor transitor) { m_Transitor = std::move(transitor); }
    void SetActivate(bool state) const { m_Transitor.SetActivate(m_Image.Get(), state); }
    bool CheckActivate(bool state) const { return m_Transitor.CheckActivate(m_Image.Get(), state); }
    void AddTransitor(const ImageTransitor& transitor) { m_Transitor = m_Transitor + transitor; }

    Ref<Platform::Image> m_Image;
    ImageTransitor m_Transitor;
};

/// Overrides meant to be written into another image's look: its own data for each of its flags.
class ImageDependenceTransitor {
public:
    static void Describe(TypeInfo<ImageDependenceTransitor>& type);

    void SetTransition(ActivableImage& activableImage) const;
    /// Even the check writes the overrides first.
    void SetActivate(ActivableImage& activableImage, bool activateState) const;
    bool CheckActivate(ActivableImage& activableImage, bool activateState) const;
    ImageTransition Transition() const { return m_Transition; }
    explicit operator ImageTransitor() const;

    ImageTransition m_Transition = ImageTransition::None;
    ImageTransitor::SpriteSwapData m_SpriteSwapData;
    ImageTransitor::ColorTintData m_ColorTintData;
    ImageTransitor::AnimationData m_AnimationData;
};

/// A text's two looks.
class TextTransitor {
public:
    struct TextModifypData {
        static void Describe(TypeInfo<TextModifypData>& type);

        std::string m_ActivateText;
        std::string m_DeactivateText;
    };
    struct ColorTintData {
        static void Describe(TypeInfo<ColorTintData>& type);

        Color m_ActivateColor = Color::white;
        Color m_DeactivateColor = Color::white;
    };
    /// Carried with the rest of the look, but never played.
    struct AnimationData {
        static void Describe(TypeInfo<AnimationData>& type);

        Ref<Platform::AnimationClip> m_ActivateAnimation;
        Ref<Platform::AnimationClip> m_DeactivateAnimation;
    };

    static void Describe(TypeInfo<TextTransitor>& type);

    void SetActivate(Text* text, bool activateState) const;
    bool CheckActivate(const Text* text, bool activateState) const;
    TextTransition Transition() const { return m_Transition; }
    void SetColorTintTransition(const ColorTintData& data) { m_ColorTintData = data; }
    void SetTextModifyTransition(const TextModifypData& data) { m_TextModifyData = data; }
    void SetAnimationTransition(const AnimationData& data) { m_AnimationData = data; }

    TextTransition m_Transition = TextTransition::None;
    TextModifypData m_TextModifyData;
    ColorTintData m_ColorTintData;
    AnimationData m_AnimationData;
};

/// A text with its look; it is written only when it does not show the state already.
struct ActivableText {
    static void Describe(TypeInfo<ActivableText>& type);

    void SetActivateState(bool state) const;
    bool CheckActivate(bool state) const { return m_Transitor.CheckActivate(m_Text.Get(), state); }

    Ref<Platform::Text> m_Text;
    TextTransitor m_Transitor;
};

/// An image with a look that is always applied.
struct TransitableImage {
    static void Describe(TypeInfo<TransitableImage>& type);

    void SetActivate(bool activateState) const { m_Transition.SetActivate(m_Image.Get(), activateState); }

    Ref<Platform::Image> m_Image;
    ImageTransitor m_Transition;
};

/// Texts and images that switch their looks together, from controls bound in data.
class ActivableComponent : public Component {
public:
    static void Describe(TypeInfo<ActivableComponent>& type);

    bool IsActivateState() const { return m_activateState; }
    void SetActivateState(bool state);
    /// Whether every text and image shows the stored state.
    bool IsValidate() const;
    void Validate() { SetActivateState(m_activateState); }

    std::vector<ActivableText> activableTexts;
    std::vector<ActivableImage> activableImages;
    bool m_defaultState = false;

private:
    void OnCreate() override { SetActivateState(m_defaultState); }

    bool m_activateState = false;
};

/// Images that follow a toggle: on its own object it listens by itself; an authored one calls `ValueChanged`.
class ToggleHandler : public Component {
public:
    static void Describe(TypeInfo<ToggleHandler>& type);

    Ref<Platform::Toggle> Toggle();
    void ValueChanged(bool isOn);

    std::vector<TransitableImage> m_ModifyImages;
    Ref<Platform::Toggle> m_Toggle;

private:
    void OnCreate() override { Toggle(); }

    bool subscribed = false;
};

} // namespace Game
