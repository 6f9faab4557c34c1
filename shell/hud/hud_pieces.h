#pragma once

#include "core/instance.h"

namespace Platform {
class Image;
class WidgetGroup;
} // namespace Platform

namespace Game {

/// The stars of the win panel.
class WinnerStarsController : public Component {
public:
    static void Describe(TypeInfo<WinnerStarsController>& type);

    void SetStarts(int starsCount);

    std::vector<Ref<Object>> Stars;

private:
    void OnCreate() override;
};

/// A red overlay that pulses while the player is somewhere deadly.
class DangerIndicator : public Component {
public:
    static void Describe(TypeInfo<DangerIndicator>& type);

    /// Found in the scene on first use.
    static Ref<DangerIndicator> Instance();

    void Activate();
    void Deactivate();
    bool IsActive() const { return isActive; }

    Ref<Object> Panel;  ///< must carry an image
    float Duration = 1; ///< seconds per fade
    float MaxAlpha = 1;
    float MinAlpha = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine FadeTo(float alpha);

    static inline Ref<DangerIndicator> instance;
    Ref<Image> image;
    bool isActive = false;
    bool increase = true;
};

/// Fades its group out while any watched object is shown, in real time.
class UIPanelHide : public Component {
public:
    static void Describe(TypeInfo<UIPanelHide>& type);

    Ref<WidgetGroup> m_AnimationTarget;
    std::vector<Ref<Object>> m_ObservObjects;
    bool hide = false;

private:
    void OnEnable() override;
    void OnFrame() override;
};

/// Shows or hides a group of the HUD without switching it off.
class UIHiderComponent : public Component {
public:
    static void Describe(TypeInfo<UIHiderComponent>& type);

    void SetVisible(bool value);

    Ref<WidgetGroup> m_CanvasGroup;
};

} // namespace Game
