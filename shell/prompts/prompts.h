// The menu's small requests of the player: the follow-us links with their one-time bonus, the privacy panel after the
// first benchmark, the rate prompt a day after the first game, and the start of push notifications.
#pragma once

#include "core/game.h"

namespace Platform {
class AudioClip;
class Font;
class Text;
class WidgetGroup;
} // namespace Platform

namespace Game {

/// Three buttons that open the game's pages; the first use of any of them pays `bonus` money once per install.
class FollowUs : public Component {
public:
    static void Describe(TypeInfo<FollowUs>& type);

    /// The profile's "SocialBonus".
    static bool BonusUsed();
    static void SetBonusUsed(bool used);

    void openVkPage() { Follow(vkPage); }
    void openFBPage() { Follow(facebookPage); }
    void openYouTubePage() { Follow(youTubeChannel + "?sub_confirmation=1"); }
    void ChangeText();
    void TranslateText();
    void SetTextAndFont(const std::string& text, Ref<Font> font);

    int bonus = 15000;
    Ref<Text> bonusText;
    std::string vkPage;
    std::string facebookPage;
    std::string youTubeChannel;

private:
    void OnEnable() override;
    void OnStart() override { ChangeText(); }

    void Follow(const std::string& link);

    std::string keyString;
};

/// The privacy-policy panel, shown after the first benchmark until the player confirms it. Music is silent meanwhile
/// and comes back after the accept sound.
class PrivacyViewController : public Component {
public:
    static void Describe(TypeInfo<PrivacyViewController>& type);

    void Confirm();
    void OpenLink();
    void ShowPanel(bool value);
    void MuteMusic();
    void UnmuteMusic();

    std::string m_Link;
    Ref<WidgetGroup> m_CanvasGroup;
    Ref<AudioClip> m_AcceptSound;

private:
    void OnCreate() override { ShowPanel(false); }
    void OnStart() override;
    void OnDestroy() override;

    Routine BehaviorOnAccept();

    RoutineHandle acceptRoutine;
    bool musicMutedHere = false;
};

/// Asks once for a rating in the store, when the first game is more than `hoursAfterWhichShowPanel` whole hours old.
class RateGamePanel : public Component {
public:
    static constexpr const char* StringKey = "RateGamePanelShown";
    static constexpr const char* AndroidRatingURLPrefix = "market://details?id=";

    static void Describe(TypeInfo<RateGamePanel>& type);

    void OpenLink();
    void HidePanel();
    void ShowPanel(bool value);
    bool IsNotYetShown() const;
    bool IsItRightTime() const;
    void RememberThatPanelIsShown();

    int hoursAfterWhichShowPanel = 24;
    Ref<WidgetGroup> canvasGroup;

private:
    void OnCreate() override { ShowPanel(false); }
    void OnStart() override;

    std::string link;
};

/// Starts the push-notification service once per process.
class PushSetup : public Component {
public:
    static void Describe(TypeInfo<PushSetup>& type);

    static void HandleNotificationOpened(const std::string&) {}

    std::string pushAppId; ///< the push service's application identifier; empty in the shipped data

private:
    void OnStart() override;

    static inline bool isInited = false;
};

} // namespace Game
