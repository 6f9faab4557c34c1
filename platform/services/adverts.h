#pragma once

#include <functional>
#include <memory>
#include <string>

// Call these on the main thread. Every handler is called on another, and may be left empty. Set an advert's
// handlers before showing or loading it.
namespace Platform {

/// A loaded interstitial or rewarded advert, good for one showing. Dropping the last pointer destroys it.
class FullScreenAdvert {
public:
    virtual ~FullScreenAdvert() = default;

    virtual bool CanShow() const = 0;
    /// Covers the screen and holds the game until the player closes it. `onReward` is called, before `onClosed`, when a
    /// rewarded advert was watched to its end.
    virtual void Show(std::function<void()> onReward = {}) = 0;

    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void()> onFailedToShow;
};

/// A strip along the bottom of the screen, visible from when it has loaded until it is hidden or destroyed.
class BannerAdvert {
public:
    virtual ~BannerAdvert() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    std::function<void()> onLoadFailed;
    std::function<void()> onImpression;
};

class AdvertService {
public:
    /// Gets the advert, or null and the reason.
    using LoadHandler = std::function<void(std::shared_ptr<FullScreenAdvert> advert, const std::string& error)>;

    static AdvertService& Instance();

    virtual ~AdvertService() = default;

    virtual void LoadInterstitial(const std::string& unitId, LoadHandler onLoaded) = 0;
    virtual void LoadRewarded(const std::string& unitId, LoadHandler onLoaded) = 0;
    virtual std::unique_ptr<BannerAdvert> CreateBanner(const std::string& unitId) = 0;
};

} // namespace Platform
