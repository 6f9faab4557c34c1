/*
 * Holds four small start-up prompts and services that share little but the profile, where their
 * one-time answers are stored. The social links pay a bonus on the first visit, the privacy panel
 * mutes the music until it is confirmed, and the rate prompt waits for enough hours since the
 * first game. The privacy and rate panels decide in OnStart whether to show themselves or switch
 * their object off. The push setup only starts its service and configures it.
 */
#include "shell/prompts/prompts.h"

#include "core/localization/localization_manager.h"
#include "core/profile/base_profile.h"
#include "core/sound/sound_manager.h"
#include "core/timing/time_manager.h"
#include "items/counters/player_info_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/device/application.h"
#include "platform/services/links.h"
#include "platform/services/push.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(FollowUs, Component);
REGISTER_CLASS(PrivacyViewController, Component);
REGISTER_CLASS(RateGamePanel, Component);
REGISTER_CLASS(PushSetup, Component);

namespace {

/// Opacity, touches and buttons together.
void ShowGroup(const Ref<WidgetGroup>& group, bool shown)
{
    if (!group)
        return;
    group->alpha = shown ? 1 : 0;
    group->interactable = shown;
    // Alpha alone would leave an unseen group still catching touches.
    group->blocksTouches = shown;
}

} // namespace

// Follow us.

void FollowUs::Describe(TypeInfo<FollowUs>& type)
{
    type.Field("bonus", &FollowUs::bonus)
        .Field("bonusText", &FollowUs::bonusText)
        .Field("vkPage", &FollowUs::vkPage)
        .Field("facebookPage", &FollowUs::facebookPage)
        .Field("youTubeChannel", &FollowUs::youTubeChannel)
        .Method("openVkPage", &FollowUs::openVkPage)
        .Method("openFBPage", &FollowUs::openFBPage)
        .Method("openYouTubePage", &FollowUs::openYouTubePage);
}

bool FollowUs::BonusUsed()
{
    return BaseProfile::ResolveValue("SocialBonus", false);
}

void FollowUs::SetBonusUsed(bool used)
{
    BaseProfile::StoreValue(used, "SocialBonus");
}

void FollowUs::OnEnable()
{
    ListenWhileEnabled(LocalizationManager::OnLocalizationIsReady, &FollowUs::TranslateText);
}

void FollowUs::ChangeText()
{
    // The key only names the text to translate. The amount in it is fixed, while Follow pays
    // `bonus`, so a change to one calls for a change to the other.
    keyString = BonusUsed() ? "Follow us" : "Follow us to get bonuses 15000 money";
    // If the translations are not ready, the key waits in keyString and the event heard since
    // OnEnable brings TranslateText later.
    if (const Ref<LocalizationManager> localization = LocalizationManager::Instance();
        localization && localization->IsReady())
        TranslateText();
}

void FollowUs::TranslateText()
{
    // The event can arrive before ChangeText has chosen a key.
    if (keyString.empty())
        return;
    const Ref<LocalizationManager> localization = LocalizationManager::Instance();
    // Without a manager the label is given a null font.
    SetTextAndFont(Translate(keyString), localization ? localization->GetFontForCurrentLanguage() : Ref<Font>());
}

void FollowUs::SetTextAndFont(const std::string& text, Ref<Font> font)
{
    if (!bonusText)
        return;
    bonusText->SetText(text);
    bonusText->font = std::move(font);
}

// The three pages share one stored flag, so only the first link followed pays. With 1000 money and
// a bonus of 500 the first visit leaves 1500, and later ones add nothing. ChangeText then replaces
// the offer with the plain text.
void FollowUs::Follow(const std::string& link)
{
    Links::Open(link);
    if (!BonusUsed()) {
        SetBonusUsed(true);
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + bonus);
    }
    ChangeText();
}

// The privacy panel.

void PrivacyViewController::Describe(TypeInfo<PrivacyViewController>& type)
{
    type.Field("m_Link", &PrivacyViewController::m_Link)
        .Field("m_CanvasGroup", &PrivacyViewController::m_CanvasGroup)
        .Field("m_AcceptSound", &PrivacyViewController::m_AcceptSound)
        .Method("Confirm", &PrivacyViewController::Confirm)
        .Method("OpenLink", &PrivacyViewController::OpenLink);
}

void PrivacyViewController::ShowPanel(bool value)
{
    ShowGroup(m_CanvasGroup, value);
}

void PrivacyViewController::OnStart()
{
    // Shown only when it has not been confirmed and "PerformanceDetected" is already stored; until
    // then each start switches the object off and leaves the music alone.
    if (BaseProfile::ResolveValue("PPConfirmed", false) || !BaseProfile::ResolveValue("PerformanceDetected", false)) {
        GetObject().SetActive(false);
        return;
    }
    MuteMusic();
    ShowPanel(true);
    Log::Info("The privacy panel is shown");
}

void PrivacyViewController::Confirm()
{
    BaseProfile::StoreValue(true, "PPConfirmed");
    // Hides the group only. The object stays active until BehaviorOnAccept has finished and
    // switches it off.
    ShowPanel(false);
    Log::Info("The privacy panel is confirmed");
    acceptRoutine = StartRoutine(BehaviorOnAccept());
}

Routine PrivacyViewController::BehaviorOnAccept()
{
    if (m_AcceptSound) {
        SoundManager::PlaySoundAtPosition(m_AcceptSound, GetObject().Position(), SoundManager::SoundType::Sound);
        // Waits in real time for the whole clip, so the music returns after the accept sound and
        // not over it. Without a clip it returns at once.
        co_await RealSeconds(m_AcceptSound->Length());
    }
    UnmuteMusic();
    GetObject().SetActive(false);
}

void PrivacyViewController::OpenLink()
{
    Links::Open(m_Link);
}

void PrivacyViewController::MuteMusic()
{
    SoundManager::Instance().SetMusicMuted(true);
    musicMutedHere = true;
}

void PrivacyViewController::UnmuteMusic()
{
    SoundManager::Instance().SetMusicMuted(false);
    musicMutedHere = false;
}

void PrivacyViewController::OnDestroy()
{
    // A routine still waiting for the clip never reaches its own unmuting, so the check below has
    // to do it.
    acceptRoutine.Stop();
    // Only its own silence: music muted meanwhile by an advert's pause is the advert's to give back.
    if (musicMutedHere && SoundManager::Instance().MusicMuted())
        UnmuteMusic();
}

// The rate prompt.

void RateGamePanel::Describe(TypeInfo<RateGamePanel>& type)
{
    type.Field("hoursAfterWhichShowPanel", &RateGamePanel::hoursAfterWhichShowPanel)
        .Field("canvasGroup", &RateGamePanel::canvasGroup)
        .Method("OpenLink", &RateGamePanel::OpenLink)
        .Method("HidePanel", &RateGamePanel::HidePanel);
}

void RateGamePanel::ShowPanel(bool value)
{
    ShowGroup(canvasGroup, value);
}

bool RateGamePanel::IsNotYetShown() const
{
    return !BaseProfile::ResolveValue(StringKey, false);
}

bool RateGamePanel::IsItRightTime() const
{
    // The comparison is strict: with a threshold of 24, exactly 24 hours is still too early.
    return hoursAfterWhichShowPanel < TimeManager::GetHoursFromFirstGame();
}

void RateGamePanel::RememberThatPanelIsShown()
{
    BaseProfile::StoreValue(true, StringKey);
}

void RateGamePanel::OnStart()
{
    // The store address is the prefix followed by the application's own identifier, so it fits
    // whichever build is running.
    link = std::string(AndroidRatingURLPrefix) + Application::Facts().identifier;
    if (IsNotYetShown() && IsItRightTime())
        ShowPanel(true);
    else
        GetObject().SetActive(false);
}

void RateGamePanel::OpenLink()
{
    Links::Open(link);
    HidePanel();
}

void RateGamePanel::HidePanel()
{
    GetObject().SetActive(false);
    // Remembered on closing, not on showing: if the game ends with the panel open, it appears
    // again at the next start. OpenLink also comes through here, so following the link counts as
    // an answer.
    RememberThatPanelIsShown();
}

// Push notifications.

void PushSetup::Describe(TypeInfo<PushSetup>& type)
{
    type.Field("pushAppId", &PushSetup::pushAppId);
}

void PushSetup::OnStart()
{
    // Once the flag is set, a further start neither registers the handler again nor clears the
    // notifications.
    if (isInited)
        return;
    isInited = true;
    PushService& push = PushService::Instance();
    push.Start(pushAppId, &PushSetup::HandleNotificationOpened);
    push.SetInFocusDisplay(PushService::InFocusDisplay::Notification);
    push.ClearNotifications();
}

} // namespace Game
