// The HUD side of missions: the offer, the wait, the defeat and the win, and the boss's health bar.
#pragma once

#include "core/game.h"
#include "core/toolkit/held_pause.h"
#include "platform/math/curve.h"

namespace Platform {
class Image;
class Slider;
class Sprite;
class Text;
} // namespace Platform

namespace Game {

class MissionList;
class MissionManagerVariables;

/// One reward row of the start window.
class RewardView : public Component {
public:
    static void Describe(TypeInfo<RewardView>& type);

    void SetIcon(Ref<Sprite> sprite);
    void SetIcon(Ref<Sprite> sprite, Color color);
    void SetLabel(std::string text);

    Ref<Image> m_Icon;
    Ref<Text> m_Label;
};

/// The window that offers a lost mission again.
class DefeatMissionView : public Component {
public:
    static void Describe(TypeInfo<DefeatMissionView>& type);

    void SetIcon(Ref<Sprite> sprite);
    // The three texts are shown translated.
    void SetTitle(std::string text);
    void SetDefinition(std::string_view text);
    void SetObjective(std::string_view text);

    Ref<Image> m_Icon;
    Ref<Text> m_TitleLabel;
    Ref<Text> m_DefinitionLabel;
    Ref<Text> m_ObjectiveLabel;
};

/// The window that offers a mission, with what it pays.
class StartMissionView : public DefeatMissionView {
public:
    static void Describe(TypeInfo<StartMissionView>& type);

    Ref<Object> GetRewardHolder() const { return m_RewardHolder; }

    Ref<Object> m_RewardHolder;
};

/// The boss's health bar. It shakes for a moment after every hit.
class BossView : public Component {
public:
    static void Describe(TypeInfo<BossView>& type);

    void SetIcon(Ref<Sprite> sprite);
    void SetLabel(std::string text);
    void SetSliderValue(float value);

    Ref<Image> m_Icon;
    Ref<Text> m_Label;
    Ref<Slider> m_Slider;
    Ref<Object> m_Holder;
    float m_ShakePower = 1;
    float m_ShakeSpeed = 1;
    float m_TimerShake = 1; ///< 1 or more: at rest
    Curve m_OffsetX, m_OffsetY;

private:
    void OnEnable() override { m_TimerShake = 1; }
    void OnFrame() override;
};

/// Answers the mission channels: shows and hides the windows, pauses while one waits for the player, and swaps the
/// HUD for the fight.
class MissionViewController : public Component {
public:
    static void Describe(TypeInfo<MissionViewController>& type);

    void MissionSelectedHandler();
    void MissionStartHandler();
    void MissionDefeatHandler();
    void MissionCompleteHandler();
    void MissionEndHandler();

    void Confirm();
    void Reject();
    void ConfirmRestartMission() { MissionSelectedHandler(); }
    void RejectRestartMission();

    void ActivateStartWindow(bool value);
    void ActivateWaitPanel(bool value);
    void ActivateDefeatMissionPanel(bool value);
    void ActiveCompletePanel(bool value);
    void ActivateBossHpBar(bool value);
    void SetActiveEnabledObjects(bool value);
    void SetActiveDisabledObjects(bool value);
    void Pause(bool pause);

    Ref<MissionManagerVariables> m_Manager;
    Ref<MissionList> m_MissionList;
    Ref<StartMissionView> m_StartMissionView;
    Ref<DefeatMissionView> m_DefeatMissionView;
    Ref<Object> m_WaitPanel;
    Ref<Object> m_CompletePanel;
    Ref<BossView> m_BossHpBar;
    Ref<RewardView> m_RewardViewObject;
    std::vector<Ref<Object>> m_EnabledOnStart;
    std::vector<Ref<Object>> m_DisabledOnStart;

private:
    void OnFrame() override;

    void SetupStartView();
    void SetupDefeatView();
    void SetupHpBar();

    HeldPause timeWasFreezed;
};

} // namespace Game
