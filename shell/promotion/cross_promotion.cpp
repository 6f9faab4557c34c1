/*
 * Runs two separate advertisements. The rewarded offer posts the device's identifiers to a web
 * service and feeds each successful reply to CheckReward, which moves a stored state along and
 * decides when the button shows and when gems are paid. The sliding banner copies its settings
 * from an asset at start and then cycles through hidden, sliding in, shown and sliding out. Its
 * OnFrame first advances the state and then places the widget, so a new state is visible in the
 * frame in which it begins.
 */
#include "shell/promotion/cross_promotion.h"

#include "core/profile/base_profile.h"
#include "core/toolkit/gameplay_utils.h"
#include "items/counters/player_info_manager.h"
#include "platform/data/json.h"
#include "platform/device/device.h"
#include "platform/render/sprite.h"
#include "platform/services/links.h"
#include "platform/services/web_request.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "shell/analytics/analytics_events.h"

namespace Game {

REGISTER_CLASS(RewardedCrossPromotion, Component);
REGISTER_CLASS(CrossPromoConfig, Asset);
REGISTER_CLASS(CrossPromotionPanel, Component);

namespace {

// Names of saved values. Under a changed StateKey a finished offer would read as empty, and the
// service would be asked about it again.
constexpr const char* AdvIdKey = "prefsAdvId";
constexpr const char* DeviceIdKey = "prefsAndroidDeviceId";
constexpr const char* StateKey = "prefsCurrentState";

void Show(const Ref<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

// Reads each field on its own, so a reply with a state but no address still yields the state.
// Nothing is thrown to the caller: broken JSON is logged and gives an empty state, which
// CheckReward handles in its last branch.
RewardedCrossPromotionResponse ParseCrossPromotionReply(std::string_view text)
{
    RewardedCrossPromotionResponse response;
    try {
        const Value reply = Platform::ParseJson(text);
        if (const Value* state = reply.IsTable() ? reply.Find("state") : nullptr; state && state->IsText())
            response.state = state->AsText();
        if (const Value* url = reply.IsTable() ? reply.Find("store_url") : nullptr; url && url->IsText())
            response.store_url = url->AsText();
    } catch (const std::exception& error) {
        Log::Warning("The cross-promotion reply is not JSON: {}", error.what());
    }
    return response;
}

// The rewarded offer.

void RewardedCrossPromotion::Describe(TypeInfo<RewardedCrossPromotion>& type)
{
    type.Field("Url", &RewardedCrossPromotion::Url)
        .Field("gameName", &RewardedCrossPromotion::gameName)
        .Field("rewardCount", &RewardedCrossPromotion::rewardCount)
        .Field("button", &RewardedCrossPromotion::button)
        .Field("banner", &RewardedCrossPromotion::banner)
        .Field("congratulations", &RewardedCrossPromotion::congratulations)
        .Property("currentState", &RewardedCrossPromotion::currentState)
        .Method("ShowButton", &RewardedCrossPromotion::ShowButton)
        .Method("ShowBanner", &RewardedCrossPromotion::ShowBanner)
        .Method("FollowStoreUrl", &RewardedCrossPromotion::FollowStoreUrl);
}

std::string RewardedCrossPromotion::GetAdvertisingIdentifier() const
{
    return Device::Facts().advertisingId;
}

std::string RewardedCrossPromotion::GetAndroidDeviceIdentifier() const
{
    return Device::Facts().uniqueId;
}

void RewardedCrossPromotion::OnStart()
{
    // An identifier is taken from the device once and then read from the profile, so the service
    // keeps seeing the same one. If it was empty when stored, the device is asked again at the
    // next start.
    advId = BaseProfile::ResolveValue<std::string>(AdvIdKey, "");
    if (advId.empty()) {
        advId = GetAdvertisingIdentifier();
        BaseProfile::StoreValue(advId, AdvIdKey);
    }
    androidDeviceId = BaseProfile::ResolveValue<std::string>(DeviceIdKey, "");
    if (androidDeviceId.empty()) {
        androidDeviceId = GetAndroidDeviceIdentifier();
        BaseProfile::StoreValue(androidDeviceId, DeviceIdKey);
    }
    // Must be read before RequestForReward, which asks nothing once the state is "closed".
    currentState = BaseProfile::ResolveValue<std::string>(StateKey, "");
    init = true;
    RequestForReward();
}

void RewardedCrossPromotion::OnApplicationFocus(bool focused)
{
    // Until OnStart has loaded the identifiers and the state, a focus event must not send a
    // request.
    if (focused && init)
        RequestForReward();
}

void RewardedCrossPromotion::RequestForReward()
{
    // Without an address the offer stays hidden and nothing leaves the device.
    if (currentState == "closed" || Url.empty())
        return;
    StartRoutine(DoPostRequestLegacy(OfferState));
}

// Posts to Url/gameName/offerType, for example a path ending in "/offer_state". The type is taken
// by value because the routine goes on after its caller has returned.
Routine RewardedCrossPromotion::DoPostRequestLegacy(std::string offerType)
{
    WebFields form;
    if (!advId.empty())
        form.emplace_back("adv_id", advId);
    form.emplace_back("android_device_id", androidDeviceId);
    const WebRequest request = WebRequest::PostForm(Url + "/" + gameName + "/" + offerType, form);
    co_await request;
    // A failure changes no state. A lost "offer_apply" is made up for at the next return to the
    // game: the state is asked for, and another "done" sends the apply request again.
    if (!request.Succeeded()) {
        Log::Warning("The cross-promotion request failed: {}", request.ErrorText());
        co_return;
    }
    CheckReward(ParseCrossPromotionReply(request.Text()));
}

// Acts on the step from the stored state to the replied one. In the usual run "open" shows the
// button, "done" sends the apply request, and the "closed" that answers it pays the gems.
void RewardedCrossPromotion::CheckReward(const RewardedCrossPromotionResponse& response)
{
    // "closed" is final: a late reply to an earlier request changes nothing, and so grants nothing twice.
    if (currentState == "closed")
        return;
    const std::string& state = response.GetState();
    if (state == "open") {
        ShowButton(true);
        // Kept in memory only, so after a restart the link is unknown until the service replies
        // "open" again.
        storeUrl = response.GetStoreUrl();
        StoreState("open");
    } else if (state == "done") {
        StartRoutine(DoPostRequestLegacy(OfferApply));
        ShowButton(false);
        ShowBanner(false);
        // Saved to the profile, so that the gems can still be paid when "closed" arrives only
        // after a restart.
        StoreState("done");
    } else if (state == "closed") {
        ShowButton(false);
        // Only "done" followed by "closed" pays. An offer that closes while the stored state is
        // "open" or empty ends without gems.
        if (currentState == "done") {
            ApplyReward();
            ShowBanner(true);
            Show(congratulations, true);
        } else {
            ShowBanner(false);
        }
        StoreState("closed");
    } else {
        // An empty or unknown state hides both objects but is not stored, so a saved "done"
        // survives a malformed reply and can still lead to the reward.
        ShowButton(false);
        ShowBanner(false);
    }
}

void RewardedCrossPromotion::StoreState(const std::string& state)
{
    currentState = state;
    BaseProfile::StoreValue(currentState, StateKey);
}

void RewardedCrossPromotion::ApplyReward()
{
    PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + rewardCount);
    AnalyticsEventHelper::SendAnalyticsEvent(EventsLabels::CPRewarded);
}

void RewardedCrossPromotion::ShowBanner(bool value)
{
    Show(banner, value);
    if (value) {
        AnalyticsEventHelper::SendAnalyticsEvent(EventsLabels::CPOpened);
        // If play is already paused, pausedByBanner stays as it was, so hiding the banner does not
        // resume a pause it did not make.
        if (!GameplayUtils::OnPause()) {
            GameplayUtils::PauseGame();
            pausedByBanner = true;
        }
    } else if (std::exchange(pausedByBanner, false)) {
        // Only a pause that the banner made is undone: one that came from elsewhere stays.
        GameplayUtils::ResumeGame();
    }
}

void RewardedCrossPromotion::FollowStoreUrl()
{
    AnalyticsEventHelper::SendAnalyticsEvent(EventsLabels::CPClicked);
    // The address comes from the server: only a store or a secure web page is opened.
    const std::string scheme = Links::Scheme(storeUrl);
    if (scheme != "https" && scheme != "market") {
        Log::Warning("The cross-promotion link \"{}\" is not opened", storeUrl);
        return;
    }
    Links::Open(storeUrl);
}

void RewardedCrossPromotion::ShowButton(bool value)
{
    Show(button, value);
}

// The sliding banner.

void CrossPromoConfig::Describe(TypeInfo<CrossPromoConfig>& type)
{
    type.Field("ShowPromo", &CrossPromoConfig::ShowPromo)
        .Field("GameIconSprite", &CrossPromoConfig::GameIconSprite)
        .Field("PromotionText", &CrossPromoConfig::PromotionText)
        .Field("DurabilityOfPromo", &CrossPromoConfig::DurabilityOfPromo)
        .Field("FrequencyOfPromoInMinutes", &CrossPromoConfig::FrequencyOfPromoInMinutes)
        .Field("PromoLink", &CrossPromoConfig::PromoLink);
}

bool CrossPromoConfig::CheckConfigCompleteness() const
{
    // The checks go on after a failure, so one pass logs all the gaps.
    bool complete = true;
    if (!GameIconSprite) {
        Log::Error("GameIconSprite is missing");
        complete = false;
    }
    if (PromotionText.empty()) {
        Log::Error("PromotionText is missing");
        complete = false;
    }
    if (PromoLink.empty()) {
        Log::Error("PromoLink is missing");
        complete = false;
    }
    return complete;
}

void CrossPromotionPanel::Describe(TypeInfo<CrossPromotionPanel>& type)
{
    type.Field("imageComponent", &CrossPromotionPanel::imageComponent)
        .Field("textComponent", &CrossPromotionPanel::textComponent)
        .Field("animationDuration", &CrossPromotionPanel::animationDuration)
        .Field("config", &CrossPromotionPanel::config)
        .Property("State", &CrossPromotionPanel::State)
        .Method("GoToLink", &CrossPromotionPanel::GoToLink)
        .Method("HidePromo", &CrossPromotionPanel::HidePromo);
}

// Prepares the banner once at start. If the widget or the settings are missing, or the promotion
// is off, the object is switched off and currentState stays None, from which NextState never moves
// on.
void CrossPromotionPanel::ConfigurePanel()
{
    rectTransform = GetComponent<Widget>();
    if (!rectTransform) {
        Log::Warning("Can't find RectTransform");
        GetObject().SetActive(false);
        return;
    }
    SetUpRectTransform();
    if (!config) {
        Log::Warning("No config file");
        GetObject().SetActive(false);
        return;
    }
    // ShowPromo is tested first, so a promotion that is switched off logs no errors about its
    // missing parts.
    if (!config->ShowPromo || !config->CheckConfigCompleteness()) {
        GetObject().SetActive(false);
        return;
    }
    showPromo = config->ShowPromo;
    durabilityOfPromo = config->DurabilityOfPromo;
    // Minutes become seconds, the unit of the timer: 5 gives 300.
    frequencyOfPromo = config->FrequencyOfPromoInMinutes * 60;
    // Has to follow the two durations above, because SwitchState reads the hidden time through
    // DurationOf. The first showing therefore comes after a full waiting period.
    SwitchState(CrossPromotionPanelState::IsHidden);
    promoLink = config->PromoLink;
    if (imageComponent)
        imageComponent->sprite = config->GameIconSprite;
    if (textComponent)
        textComponent->SetText(config->PromotionText);
}

void CrossPromotionPanel::SetUpRectTransform()
{
    // Across the whole top edge with its pivot in the middle, keeping its height: half of that above the edge it is out
    // of sight, half below it is fully in.
    const float height = rectTransform->Size().y;
    rectTransform->SetPivot({0.5f, 0.5f});
    rectTransform->SetRegion({0, 1, 1, 0});
    rectTransform->FillRegion();
    rectTransform->SetHeight(height);
    // With a height of 100 the centre rests at 50 when hidden and at -50 when shown.
    hideYPos = height / 2;
    showYPos = -hideYPos;
    rectTransform->SetAnchoredPosition({0, hideYPos});
}

void CrossPromotionPanel::OnFrame()
{
    // Unscaled time keeps the banner moving while play is paused.
    timer -= Time::UnscaledDelta();
    if (timer <= 0)
        NextState();
    PanelAnimation();
}

float CrossPromotionPanel::DurationOf(CrossPromotionPanelState state) const
{
    switch (state) {
    case CrossPromotionPanelState::IsHidden:
        return frequencyOfPromo;
    case CrossPromotionPanelState::IsShown:
        return durabilityOfPromo;
    case CrossPromotionPanelState::IsGoingToShow:
    case CrossPromotionPanelState::IsGoingToHide:
        return animationDuration;
    default:
        // None has no length of its own, so the timer is left at its present value.
        return timer;
    }
}

void CrossPromotionPanel::NextState()
{
    using State = CrossPromotionPanelState;
    switch (currentState) {
    case State::IsHidden:
        SwitchState(State::IsGoingToShow);
        break;
    case State::IsGoingToShow:
        SwitchState(State::IsShown);
        break;
    case State::IsShown:
        SwitchState(State::IsGoingToHide);
        break;
    case State::IsGoingToHide:
        SwitchState(State::IsHidden);
        break;
    default:
        break;
    }
}

void CrossPromotionPanel::SwitchState(CrossPromotionPanelState newState)
{
    // Asking for the current state again must not restart its timer, or repeated calls could hold
    // a slide at its beginning.
    if (newState == currentState)
        return;
    // The timer starts at the full length, and any time by which the last state overran is
    // dropped. The length is also kept apart, as PanelAnimation needs it to work out the progress.
    timer = DurationOf(newState);
    currentStateFullDuration = timer;
    currentState = newState;
}

void CrossPromotionPanel::PanelAnimation()
{
    if (!rectTransform)
        return;
    // Progress from 0 to 1. With a duration of 1 and 0.25 seconds left it is 0.75; a height of 100
    // then gives 50 + 0.75 * -100 = -25 on the way in and -50 + 0.75 * 100 = 25 on the way out. A
    // duration of zero counts as finished, which avoids dividing by it.
    const float a = currentStateFullDuration > 0 ? std::clamp(1 - timer / currentStateFullDuration, 0.0f, 1.0f) : 1;
    float y = hideYPos;
    switch (currentState) {
    case CrossPromotionPanelState::IsGoingToShow:
        y = hideYPos + a * (showYPos - hideYPos);
        break;
    case CrossPromotionPanelState::IsShown:
        y = showYPos;
        break;
    case CrossPromotionPanelState::IsGoingToHide:
        y = showYPos + a * (hideYPos - showYPos);
        break;
    default:
        break;
    }
    rectTransform->SetAnchoredPosition({0, y});
}

void CrossPromotionPanel::GoToLink()
{
    Links::Open(promoLink);
    HidePromo();
}

// Starts the slide out early instead of switching the object off, so the cycle goes on and the
// banner returns after the next hidden period.
void CrossPromotionPanel::HidePromo()
{
    if (currentState != CrossPromotionPanelState::IsGoingToHide)
        SwitchState(CrossPromotionPanelState::IsGoingToHide);
}

} // namespace Game
