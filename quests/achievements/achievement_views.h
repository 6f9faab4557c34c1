// The achievement pop-up, which pauses the game until the player confirms, and the lists of the city and the menu.
#pragma once

#include "core/toolkit/held_pause.h"

namespace Platform {
class AudioSource;
class Image;
class Sprite;
class Text;
} // namespace Platform

namespace Game {

class Achievement;
class AchievementsMainMenu;
class BonusInfoPrimitive;
class DiscreteSlider;
class GameEventManager;
struct UniversalReward;

/// Opens when an achievement with something to give completes, and lists what it pays.
class AchievmentCompleteViewController : public Component {
public:
    static void Describe(TypeInfo<AchievmentCompleteViewController>& type);

    void Show(Ref<Sprite> achievIcon, const std::string& achievmentName, const UniversalReward& reward);
    /// Resumes the game, even one paused before the pop-up opened.
    void Confirm();
    void Pause(bool pause);
    void ActivateIcon(bool value);
    void ActivatePanel(bool value);

    Ref<Object> m_ViewPanel;
    Ref<Image> m_AchieveIcon;
    Ref<Text> m_AchieveName;
    Ref<Object> m_RewardContent;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveMoneyObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveGemObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveItemObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveEXPObject;
    /// Plays the pop-up's sound flat, so that the pause that mutes the world's sounds does not silence it.
    Ref<AudioSource> m_Sound;

private:
    void OnFrame() override { timeWasFreezed.Keep(); }
    void FillReward(const UniversalReward& reward);

    HeldPause timeWasFreezed;
};

/// One achievement in a list.
class AchievementPanelItem : public Component {
public:
    static void Describe(TypeInfo<AchievementPanelItem>& type);

    void SetTitle(std::string_view value);
    void SetInfo(std::string_view value);
    void SetAchieveIcon(Ref<Sprite> icon, Color color);
    /// Shows or hides the bar, its label and the description together.
    void SetActivateProgressBar(bool value);
    void SetProgress(int current, int max);
    void SetReward(Ref<Sprite> icon, Color iconColor, int value, Color textColor);
    void SetViewColor(Color color);
    void SetActivateCompliteIcon(bool value);

    Ref<Image> m_IconAchieve;
    Ref<Image> m_IconReward;
    Ref<DiscreteSlider> m_SliderProgress;
    Ref<Text> m_Title;
    Ref<Text> m_Info;
    Ref<Text> m_LabelProgress;
    Ref<Text> m_LabelReward;
    Ref<Object> m_CompliteIcon;
    Ref<Image> m_BackgroundReward;
};

/// What the two lists share: rows rebuilt from their source each time the list opens.
class AchievementList : public Component {
public:
    static void Describe(TypeInfo<AchievementList>& type);

    void Init();
    void CreateView();
    void SetupView(const Achievement& achievement, AchievementPanelItem& view) const;

    Ref<Sprite> m_IconGem;
    Color m_ColorGem{1, 0, 0, 1};
    Ref<Sprite> m_IconMoney;
    Color m_ColorMoney{1, 235 / 255.0f, 4 / 255.0f, 1};
    Ref<Sprite> m_IconExperience; ///< for a reward of experience alone
    Color m_ColorExperience{1, 1, 1, 1};
    Color m_ColorAchieveIconLock{1, 1, 1, 1};
    Color m_ColorAchieveIconUnlock{1, 1, 1, 1};
    Ref<Object> m_NoDataMessage;
    Ref<Object> m_ContentHolder;
    Ref<AchievementPanelItem> m_AchievementViewObject;

private:
    void OnEnable() override { Init(); }
    /// Throws while the source does not exist.
    virtual const std::vector<Ref<Achievement>>& Source() const = 0;
};

/// The city's list, of the quest manager's achievements.
class AchievmentPanel : public AchievementList {
public:
    static void Describe(TypeInfo<AchievmentPanel>& type);

    Ref<GameEventManager> m_GameEventManager;

private:
    const std::vector<Ref<Achievement>>& Source() const override;
};

/// The main menu's list.
class AchievementPanelMainMenu : public AchievementList {
public:
    static void Describe(TypeInfo<AchievementPanelMainMenu>& type);

    Ref<AchievementsMainMenu> m_GameEventManager;

private:
    const std::vector<Ref<Achievement>>& Source() const override;
};

} // namespace Game
