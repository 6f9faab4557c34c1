/*
 * Loads an interstitial and a rewarded advert ahead of time, spaces their showings by an interval
 * each, and reserves a strip of the canvas for the banner. Game code goes through AdsManager's
 * static methods, which forward to the one AdsController. The controller keeps the caller's
 * callback until the advert closes, then passes it the result and loads the next advert after a
 * delay. The static BannerEnabled is shared by both classes. Apart from the showings, PauseByAds
 * freezes time and sound, and PauseProceedUpdate holds and ends that freeze frame by frame.
 */
#include "shell/adverts/ads_manager.h"
#include "shell/adverts/offline_adverts.h"

#include "core/profile/base_profile.h"
#include "core/sound/sound_manager.h"
#include "core/timing/main_thread_executer.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/scene/scenes.h"
#include "platform/services/adverts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace Game {

REGISTER_CLASS(AdsController, Component);
REGISTER_CLASS(AdsManager, Component);
REGISTER_CLASS(AdsPrefabController, Component);

bool AdsProfiler::AdsEnabled()
{
    // The profile is read on the first call only; later calls return the kept value, so the
    // readiness checks can ask as often as they like.
    if (!IsInit) {
        adsEnabled = BaseProfile::ResolveValue("AdsEnabled", true);
        IsInit = true;
    }
    return adsEnabled;
}

// The controller.

void AdsController::Describe(TypeInfo<AdsController>& type)
{
    type.Field("InitialyEnableBanner", &AdsController::InitialyEnableBanner)
        .Field("bannerUnitId", &AdsController::bannerUnitId)
        .Field("interstitialUnitId", &AdsController::interstitialUnitId)
        .Field("rewardedUnitId", &AdsController::rewardedUnitId)
        .Method("DropFullscreenCountdown", &AdsController::DropFullscreenCountdown)
        .Property("IsFullscreenReady", &AdsController::IsFullscreenReady)
        .Property("IsRewardReady", &AdsController::IsRewardReady)
        .Property("BannerIsOk", &AdsController::BannerIsOk)
        .Property("PausedByAds", &AdsController::gamePausedByAds);
}

// Defined here because the header only forward-declares BannerAdvert, and destroying the
// unique_ptr to it needs the complete type.
AdsController::AdsController() = default;
AdsController::~AdsController() = default;

void AdsController::OnCreate()
{
    // A copy that does not get the instance stops here, before it can load adverts or overwrite
    // the shared BannerEnabled.
    if (!ClaimInstanceAcrossLoads())
        return;
    // Created at time 0, both clocks read -20. The interstitial's 10 seconds have then already
    // passed, while the rewarded advert's 30 leave 10 more to wait.
    lastFullscreenTime = Time::Unscaled() - StartHandicap;
    lastRewardTime = Time::Unscaled() - StartHandicap;
    AdsManager::BannerEnabled = InitialyEnableBanner && AdsProfiler::AdsEnabled();
    InitFullscreenAds();
    InitRewardedAds();
}

bool AdsController::IsFullscreenReady() const
{
    if (!AdsProfiler::AdsEnabled() || Time::Unscaled() - lastFullscreenTime < FullscreenInterval)
        return false;
    return interstitialAd && interstitialAd->CanShow();
}

bool AdsController::IsRewardReady() const
{
    if (Time::Unscaled() - lastRewardTime < RewardInterval)
        return false;
    return rewardBasedVideo && rewardBasedVideo->CanShow();
}

void AdsController::ShowFullscreenAd(AdsCallback callback)
{
    if (!IsFullscreenReady())
        return;
    // The interval runs from the start of a showing, not from its close. Time and callback are
    // stored before Show, so a close finds them in place.
    lastFullscreenTime = Time::Unscaled();
    fullscreenCallback = callback ? std::move(callback) : [](AdsResult) {};
    interstitialAd->Show();
}

void AdsController::ShowRewardAd(AdsCallback callback)
{
    if (!IsRewardReady())
        return;
    lastRewardTime = Time::Unscaled();
    rewardedCallback = std::move(callback);
    rewardBasedVideo->Show([] {});
}

void AdsController::DropFullscreenCountdown()
{
    // Starts the wait over: the next interstitial is at least FullscreenInterval away from now.
    // The rewarded clock is left alone.
    lastFullscreenTime = Time::Unscaled();
}

void AdsController::InitFullscreenAds()
{
    if (!AdsProfiler::AdsEnabled())
        return;
    interstitialAd.reset();
    const Ref<AdsController> self = this;
    AdvertService::Instance().LoadInterstitial(
        interstitialUnitId, [self](std::shared_ptr<FullScreenAdvert> advert, const std::string& error) {
            // The service's answer goes through MainThreadExecuter before it touches the
            // controller, and `self` is tested inside because the controller may be gone by then.
            MainThreadExecuter::Run([self, advert, error] {
                if (!self || !error.empty())
                    return;
                if (!advert) {
                    // The callback is taken out of the field before it is called, so it is heard
                    // once, and a new one stored during the call is not wiped afterwards.
                    if (const AdsCallback pending = std::exchange(self->fullscreenCallback, {}))
                        pending(AdsResult::Failed);
                    return;
                }
                self->interstitialAd = advert;
                advert->onClosed = [self] {
                    MainThreadExecuter::Run([self] {
                        if (!self)
                            return;
                        // The reload is scheduled before the caller hears of the close, so it does
                        // not depend on what the callback does.
                        self->CallAfter(ReloadDelay, [self] { self->ReloadFullScreenAfterClose(); });
                        if (const AdsCallback pending = std::exchange(self->fullscreenCallback, {}))
                            pending(AdsResult::Skipped);
                    });
                };
            });
        });
}

void AdsController::InitRewardedAds()
{
    rewardBasedVideo.reset();
    const Ref<AdsController> self = this;
    AdvertService::Instance().LoadRewarded(
        rewardedUnitId, [self](std::shared_ptr<FullScreenAdvert> advert, const std::string& error) {
            MainThreadExecuter::Run([self, advert, error] {
                if (!self)
                    return;
                self->rewardBasedVideo = advert;
                if (!error.empty())
                    return;
                if (!advert) {
                    if (const AdsCallback pending = std::exchange(self->rewardedCallback, {}))
                        pending(AdsResult::Failed);
                    return;
                }
                advert->onClosed = [self] {
                    MainThreadExecuter::Run([self] {
                        if (!self)
                            return;
                        // Closing reports a finish whether or not the service paid the reward.
                        if (const AdsCallback pending = std::exchange(self->rewardedCallback, {}))
                            pending(AdsResult::Finished);
                        self->OnAdsClosedResolver();
                    });
                };
            });
        });
}

void AdsController::LoadFullscreenAd()
{
    if (!interstitialAd || !interstitialAd->CanShow())
        InitFullscreenAds();
}

void AdsController::LoadRewardedAd()
{
    if (!rewardBasedVideo || !rewardBasedVideo->CanShow())
        InitRewardedAds();
}

void AdsController::ReloadFullScreenAfterClose()
{
    interstitialAd.reset();
    InitFullscreenAds();
}

void AdsController::OnAdsClosedResolver()
{
    if (const AdsCallback pending = std::exchange(rewardedCallback, {}))
        pending(AdsResult::Skipped);
    CallAfter(ReloadDelay, [this] { LoadRewardedAd(); });
}

void AdsController::ToggleBanner(bool showBanner)
{
    // An existing banner is only shown or hidden, without a new load. One is created the first
    // time it is wanted, or after OnApplicationPause has dropped it.
    if (bannerView) {
        if (showBanner)
            bannerView->Show();
        else
            bannerView->Hide();
    } else if (showBanner) {
        InitBanner();
    }
}

void AdsController::InitBanner()
{
    if (!AdsProfiler::AdsEnabled() || !AdsManager::BannerEnabled)
        return;
    // Assigning the new banner destroys the one before, which is how ReloadBanner replaces it. The
    // callbacks are set before Load, so an early answer is not missed.
    bannerView = AdvertService::Instance().CreateBanner(bannerUnitId);
    const Ref<AdsController> self = this;
    bannerView->onLoadFailed = [self] {
        MainThreadExecuter::Run([self] {
            if (self)
                self->bannerIsOk = false;
        });
    };
    bannerView->onImpression = [self] {
        MainThreadExecuter::Run([self] {
            if (!self)
                return;
            // Set by the impression rather than by the load call, so UpdateBannerSize opens the
            // strip only once a banner has really appeared.
            self->bannerIsOk = true;
            Log::Info("Banner ad recorded an impression");
        });
    };
    bannerView->Load();
}

void AdsController::OnApplicationPause(bool paused)
{
    if (paused) {
        bannerView.reset();
        bannerIsOk = false;
    } else {
        InitBanner();
    }
}

void AdsController::PauseByAds(bool pause)
{
    SoundManager& sound = SoundManager::Instance();
    if (pause) {
        // A repeated pause must not save the frozen scale of 0 and the muted sound as the state to
        // return to.
        if (gamePausedByAds)
            return;
        gamePausedByAds = true;
        unPauseInTime = 0;
        externalySetTimeScale = Time::Scale();
        Time::SetScale(0);
        musicWasMuted = sound.MusicMuted();
        soundWasMuted = sound.GameSoundMuted();
        sound.SetMusicMuted(true);
        sound.SetGameSoundMuted(true);
    } else if (gamePausedByAds) {
        // Only starts the countdown; PauseProceedUpdate restores time and sound when it runs out.
        // A value of 0 means that no countdown is running.
        unPauseInTime = ResumeDelay;
    }
}

void AdsController::PauseProceedUpdate()
{
    if (!gamePausedByAds)
        return;
    // Counted in unscaled time, since the scaled clock stands still at a scale of 0. Sound comes
    // back only where it was not muted before the pause.
    if (unPauseInTime > 0) {
        unPauseInTime -= Time::UnscaledDelta();
        if (unPauseInTime <= 0) {
            unPauseInTime = 0;
            gamePausedByAds = false;
            Time::SetScale(externalySetTimeScale);
            SoundManager& sound = SoundManager::Instance();
            if (!musicWasMuted)
                sound.SetMusicMuted(false);
            if (!soundWasMuted)
                sound.SetGameSoundMuted(false);
            return;
        }
    }
    // Other code may set the scale during the pause. A new scale of 1, say, is noted as the one to
    // restore, and time is stopped again until the countdown ends.
    if (Time::Scale() > 0) {
        externalySetTimeScale = Time::Scale();
        Time::SetScale(0);
    }
}

// The facade and the banner strip.

void AdsManager::Describe(TypeInfo<AdsManager>& type)
{
    type.Field("BannerPanel", &AdsManager::BannerPanel)
        .Field("MainPanel", &AdsManager::MainPanel)
        .Field("ClearPanels", &AdsManager::ClearPanels)
        .Field("ActiveOnAwake", &AdsManager::ActiveOnAwake)
        .Method("ToggleBanner", &AdsManager::ToggleBanner)
        .Method("ShowFullscreenAdLocal", &AdsManager::ShowFullscreenAdLocal);
}

void AdsManager::ShowFullscreenAd()
{
    // The braces make an empty callback, which the controller replaces with one that does nothing.
    ShowFullscreenAd({});
}

void AdsManager::ShowFullscreenAd(AdsCallback callback)
{
    if (const Ref<AdsController> controller = AdsController::Instance())
        controller->ShowFullscreenAd(std::move(callback));
}

void AdsManager::ShowRewardAd(AdsCallback callback)
{
    if (const Ref<AdsController> controller = AdsController::Instance())
        controller->ShowRewardAd(std::move(callback));
}

bool AdsManager::IsFullscreenReady()
{
    const Ref<AdsController> controller = AdsController::Instance();
    return controller && controller->IsFullscreenReady();
}

bool AdsManager::IsRewardReady()
{
    const Ref<AdsController> controller = AdsController::Instance();
    return controller && controller->IsRewardReady();
}

void AdsManager::DropFullscreenCountdown()
{
    if (const Ref<AdsController> controller = AdsController::Instance())
        controller->DropFullscreenCountdown();
}

void AdsManager::UpdateBanner()
{
    if (const Ref<AdsController> controller = AdsController::Instance())
        controller->ToggleBanner(BannerEnabled);
}

void AdsManager::ReloadBanner()
{
    if (const Ref<AdsController> controller = AdsController::Instance())
        controller->ReloadBanner();
}

void AdsManager::PauseByAds(bool pause)
{
    if (const Ref<AdsController> controller = AdsController::Instance())
        controller->PauseByAds(pause);
}

void AdsManager::OnCreate()
{
    if (!CurrentInstance)
        CurrentInstance = this;
    // Pixels per density-independent point, with 160 dpi as 1: a 320 dpi screen gives 2. An
    // unknown dpi of 0 keeps the default of 1.
    if (const float dpi = Device::Facts().dpi; dpi != 0)
        dpxRatio = dpi / 160;
    BannerEnabled = AdsProfiler::AdsEnabled() && ActiveOnAwake;
    ToggleBanner(BannerEnabled);
}

void AdsManager::ToggleBanner(bool showBanner)
{
    BannerEnabled = showBanner && AdsProfiler::AdsEnabled();
    UpdateBannerSize();
    UpdateBanner();
}

void AdsManager::ShowFullscreenAdLocal()
{
    ShowFullscreenAd([](AdsResult) {});
}

void AdsManager::UpdateBannerSize()
{
    float size = 0;
    const Ref<AdsController> controller = AdsController::Instance();
    if (controller && controller->BannerIsOk() && MainPanel) {
        // The service's strip is a standard banner height in density-independent points, by the screen's height.
        constexpr float StripPadding = 6; ///< canvas units between the strip and what stands above it
        // At 320 dpi a screen 1920 pixels high counts as 960 points, so the strip is 90 points or
        // 180 pixels. With a canvas scale of 2 that makes 90 units, and 96 with the padding.
        const float height = static_cast<float>(Screen::Height()) / dpxRatio;
        const float base = height > 720 ? 90.0f : height > 400 ? 50.0f : 33.0f;
        const float dpi = Device::Facts().dpi;
        const float pixels = base * (dpi == 0 ? 1.0f : dpi / 160);
        const Ref<Canvas> canvas = MainPanel->GetComponentInParent<Canvas>();
        const float unitsPerPixel = canvas && canvas->ScaleFactor() > 0 ? 1 / canvas->ScaleFactor() : 1;
        size = pixels * unitsPerPixel + StripPadding;
    }
    // bannerSize starts at -1, so the first call applies even a size of 0. After that the layout
    // is touched only when the size changes.
    if (size != bannerSize)
        SetBannerSize(size);
}

void AdsManager::SetBannerSize(float size)
{
    bannerSize = size;
    // The rest of the screen keeps clear of the strip: its region of the canvas starts above it.
    const Ref<Object> parent = MainPanel ? MainPanel->GetObject().Parent() : Ref<Object>();
    const Ref<Widget> room = parent ? parent->GetComponent<Widget>() : Ref<Widget>();
    if (room && room->Size().y > 0) {
        // Regions are fractions of the parent: 96 units of 1200 give 0.08, and the panels take the
        // 0.92 above. The cap leaves them at least half the screen, and the height test above
        // prevents a division by zero.
        const float share = std::clamp(size / room->Size().y, 0.0f, 0.5f);
        MainPanel->SetRegion({0, share, 1, 1 - share});
        for (const Ref<Widget>& panel : ClearPanels) {
            if (panel)
                panel->SetRegion({0, share, 1, 1 - share});
        }
    }
    if (BannerPanel) {
        BannerPanel->SetHeight(size);
        if (const Ref<OfflineAdsBanner> picture = BannerPanel->GetComponentInChildren<OfflineAdsBanner>())
            picture->SetOrientation(static_cast<OfflineAdsBanner::Orientation>(currentOrientation));
    }
}

void AdsManager::OnStep()
{
    constexpr int Portrait = 1;
    constexpr int Landscape = 3;
    if (BannerEnabled) {
        const int width = Screen::Width();
        const int height = Screen::Height();
        // currentOrientation starts as neither value, so the first step on a screen that is not
        // square reloads the banner too. A square screen changes nothing.
        if (currentOrientation != Landscape && width > height)
            ChangeOrientation(Landscape);
        else if (currentOrientation != Portrait && height > width)
            ChangeOrientation(Portrait);
    }
    UpdateBannerSize();
}

void AdsManager::ChangeOrientation(int orientation)
{
    ReloadBanner();
    currentOrientation = orientation;
}

void AdsPrefabController::Describe(TypeInfo<AdsPrefabController>&) {}

void AdsPrefabController::OnCreate()
{
    // The static flag outlives scene loads and is not reset here, so a copy brought in by a later
    // load removes itself.
    if (created) {
        Destroy(GetObject());
        return;
    }
    created = true;
    // Detached from its parent first, so that it does not go down with the parent when the scene
    // is unloaded.
    GetObject().SetParent({});
    Scenes::KeepAcrossLoads(GetObject());
}

} // namespace Game
