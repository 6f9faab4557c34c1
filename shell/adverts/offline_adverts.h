// The game's own full-screen windows and banner picture, and a plain button for a rewarded advert.
#pragma once

#include "core/game.h"
#include "shell/purchases/iap_manager.h"

namespace Platform {
class Image;
class Sprite;
class Text;
} // namespace Platform

namespace Game {

enum class AdsResult;

/// A window that covers the game like an advert and holds it, offering its close button after 5 s of real time.
class OfflineAdsFullscreen : public Component {
public:
    static constexpr float CloseButtonDelay = 5; ///< seconds of real time

    static void Describe(TypeInfo<OfflineAdsFullscreen>& type);

    void ShowAd(std::function<void(AdsResult)> callback);
    void CloseButtonClick();
    /// A tap on the window's picture; nothing here.
    virtual void Click() {}

    Ref<Object> CloseButton;

private:
    void OnFrame() override;

    float timeToEnableCoseButton = 0;
    static inline std::function<void(AdsResult)> callback;
};

/// The same window offering a currency pack at the store's price.
class InAppFullscreen : public OfflineAdsFullscreen {
public:
    static void Describe(TypeInfo<InAppFullscreen>& type);

    void Click() override { IAPController::Buy(IAPItem); }

    IAPController::Item IAPItem = IAPController::Item::Gems1;
    Ref<Text> PriceOutput;

private:
    void OnStart() override;
};

/// The same window whose picture opens a page outside the game.
class ExternalLinkFullscreen : public OfflineAdsFullscreen {
public:
    static void Describe(TypeInfo<ExternalLinkFullscreen>& type);

    void Click() override;

    std::string ExternalLink;
};

/// The banner's picture, one for each orientation of the screen.
class OfflineAdsBanner : public Component {
public:
    enum class Orientation { Unknown = 0, Portrait = 1, Landscape = 3 };

    static void Describe(TypeInfo<OfflineAdsBanner>& type);

    void SetOrientation(Orientation orientation);

    Ref<Sprite> Land;
    Ref<Sprite> Port;
};

/// Asks for a rewarded advert and grants nothing for it.
class RewardedAds : public Component {
public:
    static void Describe(TypeInfo<RewardedAds>& type);

    void Click();
};

} // namespace Game
