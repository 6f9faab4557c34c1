/*
 * Shows the game's own full-screen windows, swaps a banner picture with the screen's orientation
 * and lets a button request a rewarded advert. ShowAd stores the handler and holds the game
 * through AdsManager, OnFrame brings up the close button after a delay, and CloseButtonClick
 * releases the game, hides the windows and reports the result. The stored handler is static and
 * shared by the windows, so one is pending at a time.
 */
#include "shell/adverts/offline_adverts.h"

#include "platform/render/sprite.h"
#include "platform/services/links.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/adverts/ads_manager.h"

namespace Game {

REGISTER_CLASS(OfflineAdsFullscreen, Component);
REGISTER_CLASS(InAppFullscreen, OfflineAdsFullscreen);
REGISTER_CLASS(ExternalLinkFullscreen, OfflineAdsFullscreen);
REGISTER_CLASS(OfflineAdsBanner, Component);
REGISTER_CLASS(RewardedAds, Component);

void OfflineAdsFullscreen::Describe(TypeInfo<OfflineAdsFullscreen>& type)
{
    // A call by name passes an empty handler, so closing the window then reports to nobody.
    type.Field("CloseButton", &OfflineAdsFullscreen::CloseButton)
        .Method("ShowAd", [](OfflineAdsFullscreen& window) { window.ShowAd({}); })
        .Method("CloseButtonClick", &OfflineAdsFullscreen::CloseButtonClick)
        .Method("Click", &OfflineAdsFullscreen::Click);
}

void OfflineAdsFullscreen::ShowAd(std::function<void(AdsResult)> handler)
{
    callback = std::move(handler);
    AdsManager::PauseByAds(true);
    // The parent is switched on as well, since the window sits beneath it.
    if (const Ref<Object> parent = GetObject().Parent())
        parent->SetActive(true);
    GetObject().SetActive(true);
    if (CloseButton)
        CloseButton->SetActive(false);
    // Unscaled time keeps running while the game is held: a window shown at 100 gets its close
    // button on the first frame after 105.
    timeToEnableCoseButton = Time::Unscaled() + CloseButtonDelay;
}

void OfflineAdsFullscreen::OnFrame()
{
    // The test for an inactive button makes this act once per showing instead of on every frame.
    if (CloseButton && !CloseButton->IsActiveSelf() && Time::Unscaled() > timeToEnableCoseButton)
        CloseButton->SetActive(true);
}

void OfflineAdsFullscreen::CloseButtonClick()
{
    AdsManager::PauseByAds(false);
    if (CloseButton)
        CloseButton->SetActive(false);
    // Windows under the same parent are closed together, while the parent itself stays active.
    if (const Ref<Object> parent = GetObject().Parent())
        for (const Ref<OfflineAdsFullscreen>& window : parent->GetComponentsInChildren<OfflineAdsFullscreen>())
            window->GetObject().SetActive(false);
    // Emptied before the call, so a handler that opens another window keeps the callback it has
    // just stored. Closing reports Skipped however long the window was open.
    if (const std::function<void(AdsResult)> handler = std::exchange(callback, {}))
        handler(AdsResult::Skipped);
}

void InAppFullscreen::Describe(TypeInfo<InAppFullscreen>& type)
{
    type.Field("IAPItem", &InAppFullscreen::IAPItem).Field("PriceOutput", &InAppFullscreen::PriceOutput);
}

void InAppFullscreen::OnStart()
{
    // An item that the store does not list leaves the text unchanged. The price is read once, at
    // start.
    const auto product = IAPController::Items().find(IAPItem);
    if (PriceOutput && product != IAPController::Items().end())
        PriceOutput->SetText(product->second.FormattedPrice);
}

void ExternalLinkFullscreen::Describe(TypeInfo<ExternalLinkFullscreen>& type)
{
    type.Field("ExternalLink", &ExternalLinkFullscreen::ExternalLink);
}

void ExternalLinkFullscreen::Click()
{
    Links::Open(ExternalLink);
}

void OfflineAdsBanner::Describe(TypeInfo<OfflineAdsBanner>& type)
{
    type.Field("Land", &OfflineAdsBanner::Land).Field("Port", &OfflineAdsBanner::Port);
}

void OfflineAdsBanner::SetOrientation(Orientation orientation)
{
    const Ref<Image> picture = GetComponent<Image>();
    if (!picture)
        return;
    // Unknown matches neither branch, so the picture set last stays.
    if (orientation == Orientation::Landscape)
        picture->sprite = Land;
    else if (orientation == Orientation::Portrait)
        picture->sprite = Port;
}

void RewardedAds::Describe(TypeInfo<RewardedAds>& type)
{
    type.Method("Click", &RewardedAds::Click);
}

void RewardedAds::Click()
{
    // This goes straight to AdsManager, so the dialog and cooldown of HelpfullAdsManager do not
    // apply.
    AdsManager::ShowRewardAd([](AdsResult) {});
}

} // namespace Game
