/*
 * Shows finished achievements in a pop-up and lists all of them as rows. The pop-up fills itself
 * from the achievement's picture, name and reward, holds the game paused, and lets go in Confirm.
 * A list rebuilds its rows whenever it is enabled: Init clears the old ones, CreateView makes one
 * per achievement from Source, and SetupView fills it through the row's setters. Those setters
 * skip widgets that are not assigned, so a layout may leave some out.
 */
#include "quests/achievements/achievement_views.h"

#include "character/managers/player_manager.h"
#include "core/localization/localization_manager.h"
#include "core/profile/base_profile.h"
#include "core/toolkit/strings_utility.h"
#include "core/widgets/bonus_info_primitive.h"
#include "platform/audio/audio_source.h"
#include "platform/base/text.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "quests/achievements/achievement.h"
#include "quests/bus/game_event_manager.h"
#include "quests/rewards/reward_rows.h"
#include "shell/toolkit/discrete_slider.h"

namespace Game {

REGISTER_CLASS(AchievmentCompleteViewController, Component);
REGISTER_CLASS(AchievementPanelItem, Component);
REGISTER_CLASS(AchievementList, Component);
REGISTER_CLASS(AchievmentPanel, AchievementList);
REGISTER_CLASS(AchievementPanelMainMenu, AchievementList);

namespace {

constexpr int progressCells = 10; ///< of a row's progress bar

} // namespace

// The pop-up.

void AchievmentCompleteViewController::Describe(TypeInfo<AchievmentCompleteViewController>& type)
{
    type.Field("m_ViewPanel", &AchievmentCompleteViewController::m_ViewPanel)
        .Field("m_AchieveIcon", &AchievmentCompleteViewController::m_AchieveIcon)
        .Field("m_AchieveName", &AchievmentCompleteViewController::m_AchieveName)
        .Field("m_RewardContent", &AchievmentCompleteViewController::m_RewardContent)
        .Field("m_InfoPrimitiveMoneyObject", &AchievmentCompleteViewController::m_InfoPrimitiveMoneyObject)
        .Field("m_InfoPrimitiveGemObject", &AchievmentCompleteViewController::m_InfoPrimitiveGemObject)
        .Field("m_InfoPrimitiveItemObject", &AchievmentCompleteViewController::m_InfoPrimitiveItemObject)
        .Field("m_InfoPrimitiveEXPObject", &AchievmentCompleteViewController::m_InfoPrimitiveEXPObject)
        .Field("m_Sound", &AchievmentCompleteViewController::m_Sound)
        .Method("Confirm", &AchievmentCompleteViewController::Confirm);
}

void AchievmentCompleteViewController::Show(Ref<Sprite> achievIcon, const std::string& achievmentName,
                                            const UniversalReward& reward)
{
    // Leaving here, before the pause, matters: an achievement that pays nothing opens no panel, so
    // there would be no button to resume the game with.
    if (!reward.IsHaveReward())
        return;
    if (m_AchieveIcon && achievIcon)
        m_AchieveIcon->sprite = achievIcon;
    // Without a picture the image is hidden, or it would go on showing the one from the previous
    // achievement.
    ActivateIcon(static_cast<bool>(achievIcon));
    if (m_AchieveName)
        m_AchieveName->SetText(achievmentName);
    FillReward(reward);
    Pause(true);
    ActivatePanel(true);
    if (m_Sound) {
        // The volume is read at each showing, so a change in the player's settings applies to the
        // next pop-up.
        m_Sound->volume = BaseProfile::SoundVolume();
        m_Sound->Play();
    }
}

void AchievmentCompleteViewController::FillReward(const UniversalReward& reward)
{
    // The widgets are passed by position: content, money, gem, item, experience. The last four
    // share one type, so swapping two of them compiles and merely shows the wrong row.
    const RewardRows rows{m_RewardContent, m_InfoPrimitiveMoneyObject, m_InfoPrimitiveGemObject,
                          m_InfoPrimitiveItemObject, m_InfoPrimitiveEXPObject};
    rows.Fill(reward, RewardRows::ItemLabel::None);
}

void AchievmentCompleteViewController::Confirm()
{
    // The pop-up resumes the game even when something else had paused it first.
    if (!timeWasFreezed.IsHeld())
        timeWasFreezed.Hold(true);
    // Letting go of the hold comes after the check above, so there is a hold to release even when
    // Confirm is called without one.
    Pause(false);
    ActivatePanel(false);
}

void AchievmentCompleteViewController::Pause(bool pause)
{
    timeWasFreezed.Hold(pause);
}

void AchievmentCompleteViewController::ActivateIcon(bool value)
{
    if (m_AchieveIcon)
        m_AchieveIcon->GetObject().SetActive(value);
}

void AchievmentCompleteViewController::ActivatePanel(bool value)
{
    if (m_ViewPanel)
        m_ViewPanel->SetActive(value);
}

// A row.

void AchievementPanelItem::Describe(TypeInfo<AchievementPanelItem>& type)
{
    type.Field("m_IconAchieve", &AchievementPanelItem::m_IconAchieve)
        .Field("m_IconReward", &AchievementPanelItem::m_IconReward)
        .Field("m_SliderProgress", &AchievementPanelItem::m_SliderProgress)
        .Field("m_Title", &AchievementPanelItem::m_Title)
        .Field("m_Info", &AchievementPanelItem::m_Info)
        .Field("m_LabelProgress", &AchievementPanelItem::m_LabelProgress)
        .Field("m_LabelReward", &AchievementPanelItem::m_LabelReward)
        .Field("m_CompliteIcon", &AchievementPanelItem::m_CompliteIcon)
        .Field("m_BackgroundReward", &AchievementPanelItem::m_BackgroundReward);
}

void AchievementPanelItem::SetTitle(std::string_view value)
{
    if (m_Title)
        m_Title->SetText(ToUpper(value));
}

void AchievementPanelItem::SetInfo(std::string_view value)
{
    // Translation comes before the capitals, because the description is the key to look up and a
    // capitalised key would be a different one.
    if (m_Info)
        m_Info->SetText(ToUpper(Translate(value)));
}

void AchievementPanelItem::SetAchieveIcon(Ref<Sprite> icon, Color color)
{
    if (!m_IconAchieve)
        return;
    if (icon)
        m_IconAchieve->sprite = icon;
    // The tint is set even when no picture is given, so locked and unlocked rows still differ in
    // colour while keeping the template's own picture.
    m_IconAchieve->color = color;
}

void AchievementPanelItem::SetActivateProgressBar(bool value)
{
    // A missing widget becomes a null entry that the loop skips, so the remaining parts still
    // switch together.
    for (const Ref<Object>& part : {m_SliderProgress ? Ref<Object>(&m_SliderProgress->GetObject()) : nullptr,
                                    m_LabelProgress ? Ref<Object>(&m_LabelProgress->GetObject()) : nullptr,
                                    m_Info ? Ref<Object>(&m_Info->GetObject()) : nullptr})
        if (part)
            part->SetActive(value);
}

void AchievementPanelItem::SetProgress(int current, int max)
{
    if (m_SliderProgress) {
        // The slider only displays progress here, so the player must not be able to drag it.
        m_SliderProgress->m_Interactable = false;
        m_SliderProgress->SetVisibleMaxValue(progressCells);
        // The limits are set before the value, so that the value is taken against this
        // achievement's target and not against the range the slider came with.
        m_SliderProgress->SetMinValue(0);
        m_SliderProgress->SetMaxValue(static_cast<float>(max));
        m_SliderProgress->SetValue(static_cast<float>(current));
    }
    // The label prints both numbers as they are: 37 kills of 100 read "37/100".
    if (m_LabelProgress)
        m_LabelProgress->SetText(fmt::format("{}/{}", current, max));
}

void AchievementPanelItem::SetReward(Ref<Sprite> icon, Color iconColor, int value, Color textColor)
{
    if (m_IconReward) {
        // A null icon keeps the picture the row already has, while the colour and the amount are
        // replaced regardless.
        if (icon)
            m_IconReward->sprite = icon;
        m_IconReward->color = iconColor;
    }
    if (m_LabelReward) {
        m_LabelReward->SetText(StringsUtility::FormatNumber(value));
        m_LabelReward->color = textColor;
    }
}

void AchievementPanelItem::SetViewColor(Color color)
{
    if (m_BackgroundReward)
        m_BackgroundReward->color = color;
}

void AchievementPanelItem::SetActivateCompliteIcon(bool value)
{
    if (m_CompliteIcon)
        m_CompliteIcon->SetActive(value);
}

// The lists.

void AchievementList::Describe(TypeInfo<AchievementList>& type)
{
    type.Field("m_IconGem", &AchievementList::m_IconGem)
        .Field("m_ColorGem", &AchievementList::m_ColorGem)
        .Field("m_IconMoney", &AchievementList::m_IconMoney)
        .Field("m_ColorMoney", &AchievementList::m_ColorMoney)
        .Field("m_IconExperience", &AchievementList::m_IconExperience)
        .Field("m_ColorExperience", &AchievementList::m_ColorExperience)
        .Field("m_ColorAchieveIconLock", &AchievementList::m_ColorAchieveIconLock)
        .Field("m_ColorAchieveIconUnlock", &AchievementList::m_ColorAchieveIconUnlock)
        .Field("m_NoDataMessage", &AchievementList::m_NoDataMessage)
        .Field("m_ContentHolder", &AchievementList::m_ContentHolder)
        .Field("m_AchievementViewObject", &AchievementList::m_AchievementViewObject)
        .Method("Init", &AchievementList::Init);
}

void AchievementList::Init()
{
    // Old rows go first, or each opening would add a second set below the first. Everything under
    // the holder is destroyed, so the row template must not be kept there.
    if (m_ContentHolder)
        for (const Ref<Object>& row : m_ContentHolder->Children())
            Destroy(row);
    CreateView();
}

void AchievementList::CreateView()
{
    const std::vector<Ref<Achievement>>& achievements = Source();
    // The message is switched before the layout check below, so it stays correct even in a list
    // that has no row template or holder.
    if (m_NoDataMessage)
        m_NoDataMessage->SetActive(achievements.empty());
    if (!m_AchievementViewObject || !m_ContentHolder)
        return;
    for (const Ref<Achievement>& achievement : achievements) {
        const Ref<AchievementPanelItem> row = Instantiate(m_AchievementViewObject, {.parent = m_ContentHolder});
        // The copy is switched on explicitly, which lets the template itself stay hidden in the
        // layout.
        row->GetObject().SetActive(true);
        SetupView(*achievement, *row);
    }
}

void AchievementList::SetupView(const Achievement& achievement, AchievementPanelItem& view) const
{
    view.SetTitle(achievement.achievementName);
    view.SetInfo(achievement.achievementDiscription);
    // Only one amount fits in a row, and money wins. A reward of 200 money and 50 experience shows
    // 200, while 0 money and 50 experience shows 50 with the experience icon. RewardInGems chooses
    // between the gem and money looks without changing the amount.
    const UniversalReward& reward = achievement.Rewards;
    // A reward of experience alone shows the experience rather than no money; one with nothing shows nothing.
    if (reward.MoneyReward <= 0 && reward.ExperienceReward > 0)
        view.SetReward(m_IconExperience, m_ColorExperience, reward.ExperienceReward, Color::white);
    else
        view.SetReward(reward.RewardInGems ? m_IconGem : m_IconMoney, reward.RewardInGems ? m_ColorGem : m_ColorMoney,
                       reward.MoneyReward, Color::white);
    // A reward with neither money nor experience, such as one of items alone, has just been
    // written as 0, so its background is switched off.
    if (view.m_BackgroundReward)
        view.m_BackgroundReward->GetObject().SetActive(reward.MoneyReward > 0 || reward.ExperienceReward > 0);
    const Achievement::SaveLoadAchievmentStruct& progress = achievement.achiveParams;
    // A finished achievement returns early: it gets the unlocked tint and the completion mark, and
    // its count is no longer of interest.
    if (progress.isDone) {
        view.SetAchieveIcon(achievement.achievementPicture, m_ColorAchieveIconUnlock);
        view.SetActivateProgressBar(false);
        view.SetActivateCompliteIcon(true);
        return;
    }
    view.SetAchieveIcon(achievement.achievementPicture, m_ColorAchieveIconLock);
    view.SetActivateCompliteIcon(false);
    // A target of 0 means there is nothing to measure, so the bar is hidden and SetProgress is not
    // called, which avoids a label such as "0/0".
    view.SetActivateProgressBar(progress.achiveTarget != 0);
    if (progress.achiveTarget != 0)
        view.SetProgress(progress.achiveCounter, progress.achiveTarget);
}

void AchievmentPanel::Describe(TypeInfo<AchievmentPanel>& type)
{
    type.Field("m_GameEventManager", &AchievmentPanel::m_GameEventManager);
}

const std::vector<Ref<Achievement>>& AchievmentPanel::Source() const
{
    // The manager's own vector is returned by reference, so the rows show current progress, and
    // nothing may add to or remove from it while CreateView loops over it.
    return GameEventManager::Instance()->allAchievements;
}

void AchievementPanelMainMenu::Describe(TypeInfo<AchievementPanelMainMenu>& type)
{
    type.Field("m_GameEventManager", &AchievementPanelMainMenu::m_GameEventManager);
}

const std::vector<Ref<Achievement>>& AchievementPanelMainMenu::Source() const
{
    // The menu has achievements of its own, so their saved progress has to be loaded before the
    // rows are built or they show a fresh start.
    return AchievementsMainMenu::Instance()->allAchievements;
}

} // namespace Game
