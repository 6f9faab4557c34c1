// Advertising the maker's other games: a rewarded offer run by a web service, and a banner that slides down from the
// top edge every few minutes.
#pragma once

#include "core/game.h"

namespace Platform {
class Image;
class Sprite;
class Text;
class Widget;
} // namespace Platform

namespace Game {

/// The service's reply: whether an offer is open, done or closed, and where the store page is.
struct RewardedCrossPromotionResponse {
    std::string state;
    std::string store_url;

    const std::string& GetState() const { return state; }
    const std::string& GetStoreUrl() const { return store_url; }
};

/// A reply that is not a JSON object, or lacks a field, reads as empty texts.
RewardedCrossPromotionResponse ParseCrossPromotionReply(std::string_view text);

/// Asks the service about the offer at start and at every return to the game, shows its button while it is open,
/// and grants `rewardCount` gems when it goes from done to closed. Without an address it asks nothing.
class RewardedCrossPromotion : public Component {
public:
    static constexpr const char* OfferState = "offer_state";
    static constexpr const char* OfferApply = "offer_apply";

    static void Describe(TypeInfo<RewardedCrossPromotion>& type);

    void ShowButton(bool value);
    void ShowBanner(bool value);
    void FollowStoreUrl();

    std::string Url;      ///< the service's base address; empty asks nothing
    std::string gameName; ///< this game in the service's paths
    int rewardCount = 0;  ///< gems
    Ref<Object> button;
    Ref<Object> banner;
    Ref<Object> congratulations;

private:
    void OnStart() override;
    void OnApplicationFocus(bool focused) override;

    void RequestForReward();
    Routine DoPostRequestLegacy(std::string offerType);
    void CheckReward(const RewardedCrossPromotionResponse& response);
    void StoreState(const std::string& state);
    void ApplyReward();
    std::string GetAdvertisingIdentifier() const;
    std::string GetAndroidDeviceIdentifier() const;

    bool init = false;
    std::string currentState;
    std::string advId;
    std::string androidDeviceId;
    std::string storeUrl;
    bool pausedByBanner = false;
};

/// What the sliding banner shows and how often.
class CrossPromoConfig : public Asset {
public:
    static void Describe(TypeInfo<CrossPromoConfig>& type);

    /// Logs each missing part as an error.
    bool CheckConfigCompleteness() const;

    bool ShowPromo = false;
    Ref<Sprite> GameIconSprite;
    std::string PromotionText = "Try our new game";
    float DurabilityOfPromo = 7;         ///< seconds shown
    float FrequencyOfPromoInMinutes = 5; ///< between showings
    std::string PromoLink;
};

/// The banner that slides down from the top edge, stays a few seconds and slides away, in real time.
class CrossPromotionPanel : public Component {
public:
    enum class CrossPromotionPanelState { None = -1, IsHidden = 0, IsGoingToShow = 1, IsShown = 2, IsGoingToHide = 3 };

    static void Describe(TypeInfo<CrossPromotionPanel>& type);

    void GoToLink();
    void HidePromo();
    void SwitchState(CrossPromotionPanelState newState);
    CrossPromotionPanelState State() const { return currentState; }

    Ref<Image> imageComponent;
    Ref<Text> textComponent;
    float animationDuration = 1; ///< seconds of each slide
    Ref<CrossPromoConfig> config;

private:
    void OnStart() override { ConfigurePanel(); }
    void OnFrame() override;

    void ConfigurePanel();
    void SetUpRectTransform();
    void NextState();
    void PanelAnimation();
    float DurationOf(CrossPromotionPanelState state) const;

    bool showPromo = false;
    float durabilityOfPromo = 7;
    float frequencyOfPromo = 300;
    std::string promoLink;
    float timer = 0;
    float currentStateFullDuration = 0;
    CrossPromotionPanelState currentState = CrossPromotionPanelState::None;
    Ref<Widget> rectTransform;
    float hideYPos = 0;
    float showYPos = 0;
};

} // namespace Game
