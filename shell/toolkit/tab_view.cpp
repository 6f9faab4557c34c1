/*
 * Lights the tabs of a group. The controller walks its list of tab and page pairs and passes each
 * button an on or off state, which the button turns into sprites or tints and a shown or hidden
 * selection mark. With `m_AutoControlTabs` the state is read from the pages again on each
 * unblocked frame; otherwise it comes from comparing positions with `m_CurrentTab`, and is written
 * when that index changes or the controller is enabled. Pages are only observed here, not opened
 * or closed, and clicks are left to whoever takes the event from `OnClick`.
 */
#include "shell/toolkit/tab_view.h"

#include "platform/animation/animation_clip.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"

namespace Game {

REGISTER_CLASS(TabViewButton, Component);
REGISTER_CLASS(TabViewController, Component);

void TabViewButton::SpriteSwapData::Describe(TypeInfo<SpriteSwapData>& type)
{
    type.Field("activeSprite", &SpriteSwapData::activeSprite).Field("inactiveSprite", &SpriteSwapData::inactiveSprite);
}

void TabViewButton::ColorTintData::Describe(TypeInfo<ColorTintData>& type)
{
    type.Field("activeColor", &ColorTintData::activeColor).Field("inactiveColor", &ColorTintData::inactiveColor);
}

void TabViewButton::AnimationData::Describe(TypeInfo<AnimationData>& type)
{
    type.Field("activeAnimation", &AnimationData::activeAnimation)
        .Field("inactiveAnimation", &AnimationData::inactiveAnimation);
}

void TabViewButton::Describe(TypeInfo<TabViewButton>& type)
{
    type.Field("m_BackgroundTransition", &TabViewButton::m_BackgroundTransition)
        .Field("m_IconTransition", &TabViewButton::m_IconTransition)
        .Field("m_SpriteSwapBackgroundData", &TabViewButton::m_SpriteSwapBackgroundData)
        .Field("m_ColorTintBackgroundData", &TabViewButton::m_ColorTintBackgroundData)
        .Field("m_AnimationBackgroundData", &TabViewButton::m_AnimationBackgroundData)
        .Field("m_SpriteSwapIconData", &TabViewButton::m_SpriteSwapIconData)
        .Field("m_ColorTintIconData", &TabViewButton::m_ColorTintIconData)
        .Field("m_AnimationIconData", &TabViewButton::m_AnimationIconData)
        .Field("m_BackgroungImage", &TabViewButton::m_BackgroungImage)
        .Field("m_IconImage", &TabViewButton::m_IconImage)
        .Field("m_Button", &TabViewButton::m_Button)
        .Field("m_Selected", &TabViewButton::m_Selected)
        .Method("SetActivate", &TabViewButton::SetActivate);
}

void TabViewButton::Apply(const Ref<Image>& image, SelectableTransition transition, const SpriteSwapData& sprites,
                          const ColorTintData& colours, bool activateState)
{
    if (!image)
        return;
    // The other two transitions, `None` and `Animation`, leave the image as it is.
    if (transition == SelectableTransition::SpriteSwap)
        image->sprite = activateState ? sprites.activeSprite : sprites.inactiveSprite;
    else if (transition == SelectableTransition::ColorTint)
        image->color = activateState ? colours.activeColor : colours.inactiveColor;
}

void TabViewButton::SetActivate(bool activateState)
{
    Apply(m_BackgroungImage, m_BackgroundTransition, m_SpriteSwapBackgroundData, m_ColorTintBackgroundData,
          activateState);
    Apply(m_IconImage, m_IconTransition, m_SpriteSwapIconData, m_ColorTintIconData, activateState);
    if (m_Selected)
        m_Selected->SetActive(activateState);
}

bool TabViewButton::SetIcon(Ref<Sprite> sprite)
{
    // Under `SpriteSwap` the next `SetActivate` would overwrite a sprite given here. With `None`
    // or `ColorTint`, `Apply` does not touch the sprite, so the given one stays.
    const bool ownSprites =
        m_IconTransition != SelectableTransition::None && m_IconTransition != SelectableTransition::ColorTint;
    if (ownSprites || !m_IconImage)
        return false;
    m_IconImage->sprite = std::move(sprite);
    return true;
}

// The result points into the button itself, so callers must check it for null and must not keep it
// longer than the button lives.
BoundEvent<>* TabViewButton::OnClick()
{
    const Ref<Button> button = m_Button ? m_Button : GetComponent<Button>();
    return button ? &button->click : nullptr;
}

void ObserveTabView::Describe(TypeInfo<ObserveTabView>& type)
{
    type.Field("m_TabViewButton", &ObserveTabView::m_TabViewButton)
        .Field("m_ObserveObject", &ObserveTabView::m_ObserveObject);
}

bool ObserveTabView::ObserveIsActive() const
{
    // A tab without a page counts as inactive, so under automatic control it stays unlit.
    return m_ObserveObject && m_ObserveObject->IsActive();
}

void ObserveTabView::AutoActivate() const
{
    SetActivate(ObserveIsActive());
}

void ObserveTabView::SetActivate(bool activateState) const
{
    if (m_TabViewButton)
        m_TabViewButton->SetActivate(activateState);
}

void TabViewController::Describe(TypeInfo<TabViewController>& type)
{
    type.Field("m_tabViewButtons", &TabViewController::m_tabViewButtons)
        .Field("m_CurrentTab", &TabViewController::m_CurrentTab)
        .Field("m_AutoControlTabs", &TabViewController::m_AutoControlTabs)
        .Field("m_AutoReset", &TabViewController::m_AutoReset)
        .Field("m_AnimationBlocker", &TabViewController::m_AnimationBlocker)
        .Method("ShowCurrentTab", &TabViewController::ShowCurrentTab)
        .Method("DeselectAll", &TabViewController::DeselectAll)
        .Property("CurrentTab", &TabViewController::CurrentTab, &TabViewController::SetCurrentTab);
}

void TabViewController::SetCurrentTab(int tab)
{
    // Choosing the current tab again redraws nothing; `ShowCurrentTab` does that. The index is not
    // checked against the list, so 5 in a group of three tabs lights none of them.
    if (tab == m_CurrentTab)
        return;
    m_CurrentTab = tab;
    ShowCurrentTab();
}

void TabViewController::ShowCurrentTab()
{
    for (size_t index = 0; index < m_tabViewButtons.size(); ++index) {
        const ObserveTabView& tab = m_tabViewButtons[index];
        // Automatic control ignores `m_CurrentTab`: two active pages light two tabs, and no active
        // page lights none.
        if (m_AutoControlTabs)
            tab.AutoActivate();
        else
            tab.SetActivate(static_cast<int>(index) == m_CurrentTab);
    }
}

void TabViewController::AddTabObserver(Ref<TabViewButton> observeTabView, Ref<Object> observeObject)
{
    // The new tab keeps its present look until the next `ShowCurrentTab`, which automatic control
    // runs on the next unblocked frame.
    m_tabViewButtons.push_back({std::move(observeTabView), std::move(observeObject)});
}

void TabViewController::DeselectAll()
{
    // The index returns to 0 although no tab is lit. Without automatic control, lighting the first
    // tab then takes `ShowCurrentTab`, since `SetCurrentTab(0)` sees no change.
    m_CurrentTab = 0;
    for (const ObserveTabView& tab : m_tabViewButtons)
        tab.SetActivate(false);
}

void TabViewController::OnEnable()
{
    // With the reset, a hand-controlled group opens on its first tab each time; without it, the
    // last chosen tab is lit again.
    if (m_AutoReset)
        DeselectAll();
    ShowCurrentTab();
}

void TabViewController::OnFrame()
{
    // While the blocker is active the lights stay as they were, and they catch up on the first
    // frame after it. Only this polling is held back: `SetCurrentTab` and `OnEnable` still redraw.
    if (m_AnimationBlocker && m_AnimationBlocker->IsActive())
        return;
    if (m_AutoControlTabs)
        ShowCurrentTab();
}

} // namespace Game
