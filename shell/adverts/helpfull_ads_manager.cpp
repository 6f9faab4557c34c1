/*
 * Carries a help offer from request to reward. OfferAssistance checks readiness, finds the help
 * component and opens the yes/no dialog; the answer reaches SelectionChoosed, which restarts the
 * cooldown and, on a yes, requests the advert. The advert's result goes through Callback to
 * CallbackResolver, which grants the help and tells the caller. Between these steps the pending
 * offer lives in lastHelpfulAds and lastCallback, and the callback is taken out of its field
 * before it is called.
 */
#include "shell/adverts/helpfull_ads_manager.h"

#include "core/timing/main_thread_executer.h"
#include "shell/adverts/ads_manager.h"
#include "shell/hud/universal_yes_no_panel.h"

namespace Game {

REGISTER_CLASS(HelpfulAds, Component);
REGISTER_CLASS(HelpfullAdsManager, Component);

void HelpfulAds::Describe(TypeInfo<HelpfulAds>& type)
{
    type.Field("Message", &HelpfulAds::Message).Property("HelpType", &HelpfulAds::HelpType);
}

void HelpfullAdsManager::Describe(TypeInfo<HelpfullAdsManager>& type)
{
    type.Field("HelpTimerLength", &HelpfullAdsManager::HelpTimerLength)
        .Property("IsReady", &HelpfullAdsManager::IsReady)
        .Method("OfferAssistance",
                [](HelpfullAdsManager& manager, HelpfullAdsType helpType) { manager.OfferAssistance(helpType); });
}

Ref<HelpfullAdsManager> HelpfullAdsManager::Instance()
{
    // The warning does not stop the call: an empty reference is returned, so a caller has to ask
    // HasInstance first or test the result.
    if (!instance)
        Log::Warning("HelpfullAdsManager is not initialized");
    return instance;
}

void HelpfullAdsManager::OnCreate()
{
    instance = this;
    // Inactive children count too, so a help may sit on a disabled object. The list is built once,
    // and helps added later are not found.
    helps = GetComponentsInChildren<HelpfulAds>(Inactive::Include);
    // The first offer may come at once.
    lastHelpTime = Time::Now() - HelpTimerLength;
}

bool HelpfullAdsManager::IsReady() const
{
    // Strictly later: with a length of 60 and an answer at 100, the cooldown is over just after
    // 160.
    return Time::Now() > lastHelpTime + HelpTimerLength && AdsManager::IsRewardReady();
}

Ref<HelpfulAds> HelpfullAdsManager::GetAdsByType(HelpfullAdsType helpType) const
{
    // The references were collected at creation, so an empty one is skipped before HelpType is
    // called on it.
    const auto found = std::ranges::find_if(
        helps, [helpType](const Ref<HelpfulAds>& help) { return help && help->HelpType() == helpType; });
    return found == helps.end() ? Ref<HelpfulAds>() : *found;
}

void HelpfullAdsManager::OfferAssistance(HelpfullAdsType helpType, Answer callback)
{
    if (!IsReady()) {
        if (callback)
            callback(false);
        return;
    }
    const Ref<HelpfulAds> help = GetAdsByType(helpType);
    if (!help)
        Fail("HelpfullAds for {} type not found!", EnumName(helpType));
    const Ref<UniversalYesNoPanel> dialog = UniversalYesNoPanel::Instance();
    if (!dialog) {
        Log::Warning("A help offer needs the scene's yes/no dialog");
        if (callback)
            callback(false);
        return;
    }
    // The flag is cleared only by an answer, so a set flag with a closed dialog means the earlier
    // offer got none; its caller hears false before the new offer is stored.
    if (asking) {
        // One question at a time: the open one keeps its caller, who would otherwise never hear an answer.
        if (dialog->IsShown()) {
            if (callback)
                callback(false);
            return;
        }
        // The question was put away unanswered.
        if (const Answer dropped = std::exchange(lastCallback, {}))
            dropped(false);
    }
    // The offer's state is complete before the dialog opens, so an answer finds it in place.
    asking = true;
    lastHelpfulAds = help;
    lastCallback = std::move(callback);
    // The handlers test this reference when they run, because the manager may be gone by the time
    // the player answers.
    const Ref<HelpfullAdsManager> self = this;
    const auto answer = [self](bool accepted) {
        return [self, accepted] {
            if (self)
                self->SelectionChoosed(accepted);
        };
    };
    dialog->DisplayOffer({}, help->Message, answer(true), true, answer(false), false);
}

void HelpfullAdsManager::SelectionChoosed(bool accepted)
{
    // The cooldown runs from the answer, not from the offer.
    lastHelpTime = Time::Now();
    asking = false;
    // On a yes lastCallback stays stored for the advert's result; on a no it is taken out and
    // answered here.
    if (accepted) {
        const Ref<HelpfullAdsManager> self = this;
        AdsManager::ShowRewardAd([self](AdsResult result) {
            if (self)
                self->Callback(result);
        });
    } else if (const Answer refused = std::exchange(lastCallback, {})) {
        refused(false);
    }
}

void HelpfullAdsManager::Callback(AdsResult result)
{
    const Ref<HelpfullAdsManager> self = this;
    // Handing the result over makes the grant and the caller's answer run on the main thread,
    // whichever thread reported it. The manager is tested again there, as it may have gone in
    // between.
    MainThreadExecuter::Run([self, result] {
        if (self)
            self->CallbackResolver(result);
    });
}

void HelpfullAdsManager::CallbackResolver(AdsResult result)
{
    // Taken out first, so a callback that makes a new offer does not have its own stored callback
    // wiped afterwards.
    const Answer answer = std::exchange(lastCallback, {});
    // Finished is the one result that grants. The help is given before the answer, so a caller
    // that hears true can already read the new state.
    if (result == AdsResult::Finished) {
        if (lastHelpfulAds)
            lastHelpfulAds->HelpAccepted();
        if (answer)
            answer(true);
    } else if (answer) {
        answer(false);
    }
}

} // namespace Game
