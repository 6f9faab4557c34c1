// HUD marks that point at world targets: over the target while it is in view, held on the border of an inner
// rectangle of the screen while it is out of view or behind the camera.
#pragma once

#include "core/instance.h"
#include "platform/math/curve.h"
#include "platform/math/geometry.h"

namespace Platform {
class Camera;
class Image;
class Sprite;
class Text;
class Widget;
class WidgetGroup;
} // namespace Platform

namespace Game::GlobalComponent {

/// One mark on the screen: its icon, and the group whose alpha shows or hides it.
class UIMarkViewBase : public Component {
public:
    static void Describe(TypeInfo<UIMarkViewBase>& type);

    Color IconColor() const;
    void SetIconColor(const Color& color);
    void SetIconSprite(Ref<Sprite> sprite);
    void Hide(bool hide);
    bool Hidden() const;
    Ref<Widget> Rect();

    Ref<Widget> m_Rect;
    Ref<Image> m_Image;
    Ref<WidgetGroup> m_CanvasGroup;
};

/// The quest arrow: a mark with the distance in whole metres, whose colour pulses along a curve.
class UIMarkView : public UIMarkViewBase {
public:
    static void Describe(TypeInfo<UIMarkView>& type);

    void UpdateDistanceLabel(float dist);

    Ref<Text> m_DistanceLabel;
    Color m_ColorA{1, 1, 1, 1};
    Color m_ColorB{1, 1, 1, 1};
    Curve m_Curve; ///< over seconds of real time, repeated

private:
    void OnFrame() override;

    int lastDistance = -1;
};

/// The look of one type of mark.
struct MarkDetails {
    static void Describe(TypeInfo<MarkDetails>& type);

    std::string markType;
    Ref<Sprite> icon;
    Color color{1, 1, 1, 1};
    Vector3 scale{1, 1, 1};
    Vector2 offset; ///< added to the target's position, in world units up and across
    float hideDistance = 3;
};

/// The mark types, by name.
class MarkListBase : public Asset {
public:
    static void Describe(TypeInfo<MarkListBase>& type);

    const MarkDetails& Item(int index) const { return m_Details.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(m_Details.size()); }
    int GetIndexByType(std::string_view type) const;
    /// Throws for a type that is not listed.
    const MarkDetails& GetMarkByType(std::string_view type) const;

    std::vector<MarkDetails> m_Details;
};

/// A mark's view and what it points at.
class MarkContainer {
public:
    static void Describe(TypeInfo<MarkContainer>& type);

    MarkContainer() = default;
    MarkContainer(Ref<UIMarkViewBase> view, Ref<Object> target, const MarkDetails& details);

    void SetupMark(const MarkDetails& details);
    void FreeResources();

    const Ref<Object>& Target() const { return target; }
    void SetTarget(Ref<Object> newTarget) { target = std::move(newTarget); }

    Ref<UIMarkViewBase> mark;
    Ref<Object> target;
    float MinDistanceView = 3; ///< nearer than this the mark hides; 0 or less never
    Vector3 offset;
};

/// Keeps the quest arrow and the marks that quest searches add for the nearest targets of a kind.
class UIMarkManager : public Component, public PlainInstance<UIMarkManager> {
public:
    static void Describe(TypeInfo<UIMarkManager>& type);

    static bool InstanceExist() { return HasInstance(); }

    bool IsCanViewMark() const;
    Ref<Object> TargetStaticMark() const { return m_StaticMark.target; }
    void SetTargetStaticMark(Ref<Object> target) { m_StaticMark.target = std::move(target); }
    void ActivateStaticMark(bool value);

    /// Throws for a type that the mark list does not hold.
    std::shared_ptr<MarkContainer> AddDinamicMark(Ref<Object> target, std::string_view typeMark);
    void RemoveDinamicMarks(const std::shared_ptr<MarkContainer>& container);
    void HideMark(const MarkContainer& container, bool hide);

    float GetDistance(const MarkContainer& container) const;
    void UpdateMarkPosition(MarkContainer& container);
    void UpdateMarkDistanceLabel(const MarkContainer& container, float dist);

    const MarkContainer& StaticMark() const { return m_StaticMark; }
    int DinamicMarkCount() const;

    Ref<Camera> m_Camera;
    MarkContainer m_StaticMark;              ///< the quest arrow: its view and hide distance from data
    Rect m_RectView{0.1f, 0.1f, 0.8f, 0.8f}; ///< viewport fractions that marks are held within
    Ref<Object> m_DialogWindow;              ///< while it is shown, no mark is
    Vector3 CenterViewPort{0.5f, 0.5f, 0};
    Ref<MarkListBase> m_MarksData;
    Ref<Object> m_MarkParent;
    Ref<UIMarkViewBase> m_UIMarkSimplePrefab;

private:
    void OnCreate() override;
    void OnFrame() override;
    void UpdateStaticMark();
    void UpdateDinamicMarks();

    /// Emptied slots stay until the end of the frame's updates.
    std::vector<std::shared_ptr<MarkContainer>> m_DinamicMarks;
    Vector3 viewportPos;
};

} // namespace Game::GlobalComponent
