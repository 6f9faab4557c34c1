// The quest page of the pause menu: the quests under way, which one to follow, and cancelling one.
#pragma once

#include "core/game.h"
#include "platform/math/color.h"

namespace Platform {
class Button;
class Graphic;
class Text;
class Widget;
class WidgetGroup;
} // namespace Platform

namespace Game {

class GameEventManager;
class Qwest;
class QwestTimerManager;

/// One row: the quest's title and, unfolded, its task.
class QwestUIRecord : public Component {
public:
    static void Describe(TypeInfo<QwestUIRecord>& type);

    Ref<Text> m_Title;
    Ref<Text> m_Info;
    Ref<Widget> m_LayoutElement;
    Ref<WidgetGroup> m_CanvasGroup;
    Ref<Graphic> m_TitleImage;
    Ref<Button> m_CancelButton;
    Ref<Button> m_SelectButton;
    Ref<Button> m_ShowFullInfoButton;
    Ref<Object> m_FullInfoArrow;
};

/// Rebuilt each time the page opens. It animates in real time, so that it moves while the game is paused.
class QwestPanelManager : public Component {
public:
    static void Describe(TypeInfo<QwestPanelManager>& type);

    void Init();
    void CreateView();
    void ToggleFullInfo(int index);
    void CancelQwest(int index);
    void ActivateQwest(int index);

    float m_AnimationSpeed = 3;
    Color m_NormalTextColor = Color::black;
    Color m_ActiveTextColor = Color::white;
    Color m_NormalColor = Color::white;
    Color m_ActiveColor = Color::white;
    float m_NormalSize = 150; ///< a row's height, folded
    float m_ActiveSize = 300; ///< and unfolded
    Ref<Object> m_NoDataMessage;
    Ref<Object> m_ContentHolder;
    Ref<QwestUIRecord> m_QwestViewObject;

private:
    struct QwestUIStruct {
        Ref<QwestUIRecord> QwestView;
        Ref<Qwest> qwest;
        bool showFullInfo = false;
    };

    void OnEnable() override { Init(); }
    void OnFrame() override;
    void Animate(QwestUIStruct& record, float rate) const;

    Ref<GameEventManager> m_GameEventManager;
    Ref<QwestTimerManager> m_QwestTimerManager;
    std::vector<QwestUIStruct> m_Records;
};

} // namespace Game
