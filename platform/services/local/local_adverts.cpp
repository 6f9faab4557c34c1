// Adverts for nothing, served from the game's own files whenever the device is online.

#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/services/adverts.h"
#include "platform/services/local/replies.h"
#include "platform/services/local/service_screen.h"

namespace Platform {
namespace {

constexpr float loadSeconds = 0.5f;

class LocalFullScreenAdvert : public FullScreenAdvert {
public:
    // The view is kept without copying the text, so the name has to outlive the advert. The
    // service below passes literals.
    explicit LocalFullScreenAdvert(std::string_view screen) : screen(screen) {}

    bool CanShow() const override { return !shown; }

    void Show(std::function<void()> onReward) override
    {
        // The exchange comes first, so an attempt uses the advert up even when another screen is
        // open or the device is offline.
        if (std::exchange(shown, true) || ServiceScreen::IsAnyOpen() || !Device::Facts().online) {
            ReplyLater(0, onFailedToShow);
            return;
        }
        Log::Info("A full-screen advert is shown");
        // The handlers are copied into the closure, so they can still be called if the advert is
        // dropped while its screen is open. Accept counts as watched to the end, and its reward is
        // queued before the closing.
        ServiceScreen::Open(screen, [onReward, onClosed = onClosed](ServiceScreen::Answer answer) {
            Log::Info("The full-screen advert is closed");
            if (answer == ServiceScreen::Answer::Accept)
                ReplyLater(0, onReward);
            ReplyLater(0, onClosed);
        });
        ReplyLater(0, onOpened);
    }

private:
    std::string_view screen;
    bool shown = false;
};

// A banner whose bar is first made by a Load that finds the device online. Before that, Show and
// Hide are just remembered in `wanted`, which Load then applies.
class LocalBanner : public BannerAdvert {
public:
    ~LocalBanner() override { Destroy(strip); }

    void Load() override
    {
        if (!Device::Facts().online) {
            ReplyLater(0, onLoadFailed);
            return;
        }
        if (!strip) {
            strip = Instantiate(Assets::Load<Object>("services/banner"));
            Scenes::KeepAcrossLoads(*strip);
        }
        // A load leads to at most one impression, reported when the bar is first wanted: after
        // Hide, Load, Show it comes with the Show.
        impressionDue = true;
        SetWanted(wanted);
    }

    void Show() override { SetWanted(true); }
    void Hide() override { SetWanted(false); }

private:
    void SetWanted(bool on)
    {
        wanted = on;
        if (!strip)
            return;
        strip->SetActive(wanted);
        if (wanted && std::exchange(impressionDue, false))
            ReplyLater(0, onImpression);
    }

    Ref<Object> strip;
    bool wanted = true;
    bool impressionDue = false;
};

class LocalAdvertService : public AdvertService {
public:
    void LoadInterstitial(const std::string&, LoadHandler onLoaded) override
    {
        Load("services/interstitial", std::move(onLoaded));
    }

    void LoadRewarded(const std::string&, LoadHandler onLoaded) override
    {
        Load("services/rewarded", std::move(onLoaded));
    }

    std::unique_ptr<BannerAdvert> CreateBanner(const std::string&) override { return std::make_unique<LocalBanner>(); }

private:
    static void Load(std::string_view screen, LoadHandler onLoaded)
    {
        // Being online at the time of the request decides the outcome, though the reply is given
        // half a second later. A failure passes a null advert with the reason, a success an empty
        // reason.
        if (Device::Facts().online)
            ReplyLater(loadSeconds, onLoaded, std::make_shared<LocalFullScreenAdvert>(screen), std::string());
        else
            ReplyLater(loadSeconds, onLoaded, nullptr, std::string("The network cannot be reached"));
    }
};

} // namespace

AdvertService& AdvertService::Instance()
{
    static LocalAdvertService service;
    return service;
}

} // namespace Platform
