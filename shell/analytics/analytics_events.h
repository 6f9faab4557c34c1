// Labelled analytics events: a table authored in the scene, sent by code or by UI components, with guards that send
// an event once per run or once per install, and counting actions that send milestones.
#pragma once

#include "core/game.h"
#include "platform/input/pointer.h"
#include "shell/analytics/analytics_manager.h"

namespace Game {

/// The keys of the labelled events.
enum class EventsLabels {
    Disabled,
    GamePlayed20sec,
    MoneyEarned,
    MoneySpent,
    TotalTimeInGame,
    ExitToMenu,
    Settings,
    Quests,
    Upgrades,
    Achievments,
    Shop,
    BackToGame,
    InAppGems,
    Weapon,
    Skins,
    Bonuses,
    Money,
    Patrons,
    Superpowers,
    Vehicles,
    Tutorial,
    CPOpened,
    CPClicked,
    CPRewarded,
    QuestStart,
    QuestDone,
    HealthKits,
    BodyArmors,
    BossFS,
    BossFC,
    SCEnter,
    SCExit
};

/// Something more that happens when a labelled event is sent, whether or not the event itself went out.
class BaseAnalyticAction : public Component {
public:
    static void Describe(TypeInfo<BaseAnalyticAction>& type);

    virtual void Perform(const std::string& /*withValue*/) {}
    virtual void SendEvent();
    virtual void SendEvent(AnalyticEventActionType type, const std::string& label, const std::string& value);

    AnalyticEventActionType analyticActionType = AnalyticEventActionType::UN;
    std::string analyticLabel;
    std::string analyticValue;

protected:
    /// Sends it unless its once-key is stored, then stores the key.
    void SendOncePerInstall(const std::string& value);
};

/// Sends its event once per install after `invokationRequired` calls in one run.
class InvokationCounter : public BaseAnalyticAction {
public:
    static void Describe(TypeInfo<InvokationCounter>& type);

    void Perform(const std::string& withValue) override;

    int invokationRequired = 3;

private:
    void OnCreate() override { achievedCount = 0; }

    int achievedCount = 0;
};

/// Sends its event once per install when called with `requiredValue`.
class InvokedWithValue : public BaseAnalyticAction {
public:
    static void Describe(TypeInfo<InvokedWithValue>& type);

    void Perform(const std::string& withValue) override;

    std::string requiredValue;
};

/// Counts its calls across runs and sends each grade of `invokationRequiredGradation` once per install.
class TotalInvokationCounter : public BaseAnalyticAction {
public:
    static void Describe(TypeInfo<TotalInvokationCounter>& type);

    void Perform(const std::string& withValue) override;

    std::string counterPrefsKey = "SomeKey";
    std::vector<int> invokationRequiredGradation;

private:
    void OnCreate() override;

    int achievedCount = -1; ///< -1 until loaded
};

/// One row of the table.
struct AnalyticsEvent {
    static void Describe(TypeInfo<AnalyticsEvent>& type);

    std::string Name; ///< for the people who read the data
    AnalyticEventActionType ActionType = AnalyticEventActionType::UN;
    EventsLabels EventLabel = EventsLabels::Disabled;
    std::string ValueName;
    std::string Value; ///< unless the sender gives one
    bool OnePerLifetime = false;
    bool OnePerSession = false;
    std::vector<Ref<BaseAnalyticAction>> AdditionalActions;
    std::vector<std::string> sendInSession; ///< the keys sent since launch

    std::string KeyFor(const std::string& value) const;
    bool AlreadySendWithValue(const std::string& value) const;
    void SetAsSendWithValue(const std::string& value);
};

/// The table of labelled events. The first helper of the process registers its rows; later ones add nothing.
class AnalyticsEventHelper : public Component {
public:
    static void Describe(TypeInfo<AnalyticsEventHelper>& type);

    /// Nothing for `Disabled` or an unknown label. An empty `customValue` sends the row's own value.
    static void SendAnalyticsEvent(EventsLabels label, const std::string& customValue = {});

    std::vector<AnalyticsEvent> Events;

private:
    void OnCreate() override;

    static inline std::map<EventsLabels, AnalyticsEvent> eventDictionary;
    static inline bool inited = false;
};

/// Sends its label when it is shown or clicked.
class AnalyticsEventPerformer : public Component, public ClickHandler {
public:
    static void Describe(TypeInfo<AnalyticsEventPerformer>& type);

    void SendAnalyticsEvent() { AnalyticsEventHelper::SendAnalyticsEvent(Label); }
    void OnClick(const Pointer&) override;

    AnalyticEventActionType ActionType = AnalyticEventActionType::UN; ///< read by nothing
    EventsLabels Label = EventsLabels::Disabled;
    bool SendEventOnEnable = false;
    bool SendEventOnClick = false;

private:
    void OnEnable() override;
};

} // namespace Game
