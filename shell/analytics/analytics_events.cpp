/*
 * Looks up a label in a process-wide table, sends the matching row through the current analytics
 * manager unless a once-guard holds it back, then runs the row's extra actions. The actions count
 * calls or compare the value, and send their own event under a separate once-key. Keys that must
 * outlast the run go to AnalyticsController, while those of the current run sit in the table row.
 * A helper has to be created before the first send, because an empty table drops every label.
 */
#include "shell/analytics/analytics_events.h"

#include "core/profile/base_profile.h"
#include "shell/analytics/analytics_controller.h"

namespace Game {

REGISTER_CLASS(BaseAnalyticAction, Component);
REGISTER_CLASS(InvokationCounter, BaseAnalyticAction);
REGISTER_CLASS(InvokedWithValue, BaseAnalyticAction);
REGISTER_CLASS(TotalInvokationCounter, BaseAnalyticAction);
REGISTER_CLASS(AnalyticsEventHelper, Component);
REGISTER_CLASS(AnalyticsEventPerformer, Component);

// The actions.

void BaseAnalyticAction::Describe(TypeInfo<BaseAnalyticAction>& type)
{
    type.Field("analyticActionType", &BaseAnalyticAction::analyticActionType)
        .Field("analyticLabel", &BaseAnalyticAction::analyticLabel)
        .Field("analyticValue", &BaseAnalyticAction::analyticValue);
}

void BaseAnalyticAction::SendEvent()
{
    SendEvent(analyticActionType, analyticLabel, analyticValue);
}

void BaseAnalyticAction::SendEvent(AnalyticEventActionType type, const std::string& label, const std::string& value)
{
    if (IAnalyticsManager* analytics = BaseAnalyticsManager::Instance())
        analytics->SendEvent(type, label, value);
}

void BaseAnalyticAction::SendOncePerInstall(const std::string& value)
{
    // The key joins the type's name, the label and the value without separators: type GP, label
    // Shop and value 1k give GPShop1k. Changing one of the three makes a new key, so installs that
    // already sent the event would send it again.
    const std::string key = std::string(EnumName(analyticActionType)) + analyticLabel + value;
    if (AnalyticsController::WasSendAlready(key))
        return;
    SendEvent(analyticActionType, analyticLabel, value);
    AnalyticsController::SetAsSend(key);
}

void InvokationCounter::Describe(TypeInfo<InvokationCounter>& type)
{
    type.Field("invokationRequired", &InvokationCounter::invokationRequired);
}

void InvokationCounter::Perform(const std::string&)
{
    // With 3 required, calls 1 and 2 send nothing and call 3 sends. Later calls pass the test too,
    // and the stored key stops them.
    if (++achievedCount >= invokationRequired)
        SendOncePerInstall(analyticValue);
}

void InvokedWithValue::Describe(TypeInfo<InvokedWithValue>& type)
{
    type.Field("requiredValue", &InvokedWithValue::requiredValue);
}

void InvokedWithValue::Perform(const std::string& withValue)
{
    if (withValue == requiredValue)
        SendOncePerInstall(analyticValue);
}

void TotalInvokationCounter::Describe(TypeInfo<TotalInvokationCounter>& type)
{
    type.Field("counterPrefsKey", &TotalInvokationCounter::counterPrefsKey)
        .Field("invokationRequiredGradation", &TotalInvokationCounter::invokationRequiredGradation);
}

void TotalInvokationCounter::OnCreate()
{
    achievedCount = BaseProfile::ResolveValue(counterPrefsKey, 0);
}

void TotalInvokationCounter::Perform(const std::string&)
{
    // A call that comes before OnCreate loads the total here. Without this, a stored total of 7
    // would be replaced by 0, since the count starts at -1.
    if (achievedCount < 0)
        achievedCount = BaseProfile::ResolveValue(counterPrefsKey, 0);
    BaseProfile::StoreValue(++achievedCount, counterPrefsKey);
    // Every grade is checked on each call. With grades 10 and 100, call 100 passes both and the
    // stored key holds back 10. Grades that shorten to the same text share one key, so only the
    // first of them is sent.
    for (const int grade : invokationRequiredGradation)
        if (achievedCount >= grade)
            SendOncePerInstall(AnalyticsController::GetShortenedNumber(grade));
}

// The table.

void AnalyticsEvent::Describe(TypeInfo<AnalyticsEvent>& type)
{
    type.Field("Name", &AnalyticsEvent::Name)
        .Field("ActionType", &AnalyticsEvent::ActionType)
        .Field("EventLabel", &AnalyticsEvent::EventLabel)
        .Field("ValueName", &AnalyticsEvent::ValueName)
        .Field("Value", &AnalyticsEvent::Value)
        .Field("OnePerLifetime", &AnalyticsEvent::OnePerLifetime)
        .Field("OnePerSession", &AnalyticsEvent::OnePerSession)
        .Field("AdditionalActions", &AnalyticsEvent::AdditionalActions);
}

// The label is not part of the key, so lifetime rows that agree in type, value name and value
// block one another.
std::string AnalyticsEvent::KeyFor(const std::string& value) const
{
    return std::string(EnumName(ActionType)) + ValueName + value;
}

bool AnalyticsEvent::AlreadySendWithValue(const std::string& value) const
{
    // Without either flag a row never blocks. With both set, the lifetime rule decides.
    if (!OnePerLifetime && !OnePerSession)
        return false;
    const std::string key = KeyFor(value);
    const bool sentInThisRun = std::ranges::find(sendInSession, key) != sendInSession.end();
    if (OnePerLifetime)
        return sentInThisRun || AnalyticsController::WasSendAlready(key);
    return sentInThisRun;
}

void AnalyticsEvent::SetAsSendWithValue(const std::string& value)
{
    if (!OnePerLifetime && !OnePerSession)
        return;
    const std::string key = KeyFor(value);
    if (std::ranges::find(sendInSession, key) != sendInSession.end())
        return;
    sendInSession.push_back(key);
    if (OnePerLifetime)
        AnalyticsController::SetAsSend(key);
}

void AnalyticsEventHelper::Describe(TypeInfo<AnalyticsEventHelper>& type)
{
    type.Field("Events", &AnalyticsEventHelper::Events);
}

void AnalyticsEventHelper::OnCreate()
{
    if (inited)
        return;
    // Rows are copied into the map, so the session keys gather in the copies and outlive the
    // helper that brought them.
    for (const AnalyticsEvent& event : Events)
        if (!eventDictionary.try_emplace(event.EventLabel, event).second)
            Log::Warning("The analytics label {} is listed twice; the first row counts", EnumName(event.EventLabel));
    inited = true;
}

void AnalyticsEventHelper::SendAnalyticsEvent(EventsLabels label, const std::string& customValue)
{
    if (label == EventsLabels::Disabled)
        return;
    const auto found = eventDictionary.find(label);
    if (found == eventDictionary.end())
        return;
    // A reference, not a copy: the mark set below has to land in the table, or the session guard
    // would forget it.
    AnalyticsEvent& event = found->second;
    const std::string value = customValue.empty() ? event.Value : customValue;
    if (!event.AlreadySendWithValue(value)) {
        if (IAnalyticsManager* analytics = BaseAnalyticsManager::Instance())
            analytics->SendEvent(event.ActionType, event.ValueName, value);
        else
            Log::Info("The analytics event {} is dropped: no analytics manager yet", EnumName(label));
        event.SetAsSendWithValue(value);
    }
    for (const Ref<BaseAnalyticAction>& action : event.AdditionalActions)
        if (action)
            action->Perform(customValue);
}

void AnalyticsEventPerformer::Describe(TypeInfo<AnalyticsEventPerformer>& type)
{
    type.Field("ActionType", &AnalyticsEventPerformer::ActionType)
        .Field("Label", &AnalyticsEventPerformer::Label)
        .Field("SendEventOnEnable", &AnalyticsEventPerformer::SendEventOnEnable)
        .Field("SendEventOnClick", &AnalyticsEventPerformer::SendEventOnClick)
        .Method("SendAnalyticsEvent", &AnalyticsEventPerformer::SendAnalyticsEvent);
}

void AnalyticsEventPerformer::OnEnable()
{
    // Each enabling sends, so a panel shown five times sends five events unless its row has a once
    // flag.
    if (SendEventOnEnable)
        SendAnalyticsEvent();
}

void AnalyticsEventPerformer::OnClick(const Pointer&)
{
    if (SendEventOnClick)
        SendAnalyticsEvent();
}

} // namespace Game
