#pragma once

#include "core/game.h"

namespace Platform {
class AnimationClip;
class Button;
class Image;
class Sprite;
} // namespace Platform

namespace Game {

/// How a two-state look changes its image.
enum class SelectableTransition { None, ColorTint, SpriteSwap, Animation };

/// One tab's button: its background and icon take the looks of the selected or the idle state.
class TabViewButton : public Component {
public:
    struct SpriteSwapData {
        static void Describe(TypeInfo<SpriteSwapData>& type);

        Ref<Sprite> activeSprite;
        Ref<Sprite> inactiveSprite;
    };

    struct ColorTintData {
        static void Describe(TypeInfo<ColorTintData>& type);

        Color activeColor = Color::white;
        Color inactiveColor = Color::white;
    };

    /// Carried with the rest of the look, but never played.
    struct AnimationData {
        static void Describe(TypeInfo<AnimationData>& type);

        Ref<AnimationClip> activeAnimation;
        Ref<AnimationClip> inactiveAnimation;
    };

    static void Describe(TypeInfo<TabViewButton>& type);

    void SetActivate(bool activateState);
    /// Only an icon without sprites of its own takes one.
    bool SetIcon(Ref<Sprite> sprite);
    /// Empty without a button: `m_Button`, else the one on the tab's own object.
    BoundEvent<>* OnClick();

    SelectableTransition m_BackgroundTransition = SelectableTransition::ColorTint;
    SelectableTransition m_IconTransition = SelectableTransition::None;
    SpriteSwapData m_SpriteSwapBackgroundData;
    ColorTintData m_ColorTintBackgroundData;
    AnimationData m_AnimationBackgroundData;
    SpriteSwapData m_SpriteSwapIconData;
    ColorTintData m_ColorTintIconData;
    AnimationData m_AnimationIconData;
    Ref<Image> m_BackgroungImage;
    Ref<Image> m_IconImage;
    Ref<Button> m_Button;
    Ref<Object> m_Selected; ///< shown while selected

private:
    static void Apply(const Ref<Image>& image, SelectableTransition transition, const SpriteSwapData& sprites,
                      const ColorTintData& colours, bool activateState);
};

/// A tab and the page it stands for.
struct ObserveTabView {
    static void Describe(TypeInfo<ObserveTabView>& type);

    bool ObserveIsActive() const;
    void AutoActivate() const;
    void SetActivate(bool activateState) const;

    Ref<TabViewButton> m_TabViewButton;
    Ref<Object> m_ObserveObject;
};

/// A group of tabs of which one is lit: by hand through `CurrentTab`, or, with `m_AutoControlTabs`, by which page is
/// shown.
class TabViewController : public Component {
public:
    static void Describe(TypeInfo<TabViewController>& type);

    int CurrentTab() const { return m_CurrentTab; }
    void SetCurrentTab(int tab);
    void ShowCurrentTab();
    void Clear() { m_tabViewButtons.clear(); }
    void AddTabObserver(Ref<TabViewButton> observeTabView, Ref<Object> observeObject);
    void DeselectAll();

    std::vector<ObserveTabView> m_tabViewButtons;
    int m_CurrentTab = 0;
    bool m_AutoControlTabs = true;
    bool m_AutoReset = true;
    Ref<Object> m_AnimationBlocker;

private:
    void OnEnable() override;
    void OnFrame() override;
};

} // namespace Game
