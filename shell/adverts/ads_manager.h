#pragma once

#include "core/instance.h"

namespace Platform {
class BannerAdvert;
class FullScreenAdvert;
class Widget;
} // namespace Platform

namespace Game {

/// What a caller of a showing hears at its end.
enum class AdsResult { Failed, Skipped, Finished };

using AdsCallback = std::function<void(AdsResult)>;

/// The saved switch of banners and interstitials. Rewarded adverts ignore it.
class AdsProfiler {
public:
    static bool AdsEnabled();

private:
    static inline bool adsEnabled = true;
    static inline bool IsInit = false;
};

/// The one talker to the advertising service, kept across loads: it loads, paces and shows the adverts, and pauses the
/// game while one covers it. Times are real time since launch.
class AdsController : public Component, public PlainInstance<AdsController> {
public:
    static constexpr float FullscreenInterval = 10; ///< seconds between two interstitials
    static constexpr float RewardInterval = 30;     ///< seconds between two rewarded adverts
    static constexpr float StartHandicap = 20;      ///< both clocks begin this far in the past
    static constexpr float ReloadDelay = 3;         ///< seconds after a close
    static constexpr float ResumeDelay = 1;         ///< seconds of real time before a paused game runs again

    static void Describe(TypeInfo<AdsController>& type);

    AdsController();
    ~AdsController() override;

    bool IsFullscreenReady() const;
    bool IsRewardReady() const;
    /// A showing that is not ready, or fails, never calls back.
    void ShowFullscreenAd(AdsCallback callback);
    void ShowRewardAd(AdsCallback callback);
    void DropFullscreenCountdown();
    void ToggleBanner(bool showBanner);
    void ReloadBanner() { InitBanner(); }
    void PauseByAds(bool pause);
    bool BannerIsOk() const { return bannerIsOk; }

    bool InitialyEnableBanner = true;
    std::string bannerUnitId = "banner";
    std::string interstitialUnitId = "interstitial";
    std::string rewardedUnitId = "rewarded";

private:
    void OnCreate() override;
    void OnFrame() override { PauseProceedUpdate(); }
    void OnApplicationPause(bool paused) override;

    void InitBanner();
    void InitFullscreenAds();
    void InitRewardedAds();
    void LoadFullscreenAd();
    void LoadRewardedAd();
    void ReloadFullScreenAfterClose();
    void OnAdsClosedResolver();
    void PauseProceedUpdate();

    float lastFullscreenTime = 0;
    float lastRewardTime = 0;
    std::shared_ptr<FullScreenAdvert> interstitialAd;
    std::shared_ptr<FullScreenAdvert> rewardBasedVideo;
    std::unique_ptr<BannerAdvert> bannerView;
    AdsCallback fullscreenCallback;
    AdsCallback rewardedCallback;
    bool bannerIsOk = false;

    bool gamePausedByAds = false;
    float externalySetTimeScale = 1;
    float unPauseInTime = 0;
    bool musicWasMuted = false;
    bool soundWasMuted = false;
};

/// What the rest of the game calls to show adverts, and the scene's strip kept free for the banner. Every call does
/// nothing, or says not ready, without an `AdsController`.
class AdsManager : public Component {
public:
    static void Describe(TypeInfo<AdsManager>& type);

    static void ShowFullscreenAd();
    static void ShowFullscreenAd(AdsCallback callback);
    static void ShowRewardAd(AdsCallback callback);
    static bool IsFullscreenReady();
    static bool IsRewardReady();
    static void DropFullscreenCountdown();
    static void UpdateBanner();
    static void ReloadBanner();
    static void PauseByAds(bool pause);

    void ToggleBanner(bool showBanner);
    void ShowFullscreenAdLocal();
    void UpdateBannerSize();
    void SetBannerSize(float size);
    /// Reloads the banner for the screen's new orientation: 1 portrait, 3 landscape.
    void ChangeOrientation(int orientation);

    static inline bool BannerEnabled = true;
    static inline Ref<AdsManager> CurrentInstance;

    Ref<Widget> BannerPanel;
    Ref<Widget> MainPanel;
    std::vector<Ref<Widget>> ClearPanels; ///< other screens of the same canvas that keep clear of the strip, as it does
    bool ActiveOnAwake = true;

private:
    void OnCreate() override;
    void OnFrame() override { UpdateBannerSize(); }
    void OnStep() override;

    int currentOrientation = 0; ///< neither portrait (1) nor landscape (3) at first
    float dpxRatio = 1;
    float bannerSize = -1;
};

/// Keeps the first copy of the advert objects across loads.
class AdsPrefabController : public Component {
public:
    static void Describe(TypeInfo<AdsPrefabController>& type);

private:
    void OnCreate() override;

    static inline bool created = false;
};

} // namespace Game
