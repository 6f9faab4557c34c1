/*
 * Reports play statistics: a start event, retention, milestones of money, gems, level and play
 * time, and one sample of the frame rate. WaitToStart delays the first batch, and from then on
 * OnStep repeats the milestones at a fixed period. Milestones and the frame-rate sample are marked
 * in BaseProfile under a key, so later batches skip them, while retention events carry no such
 * mark. FPSCountersController sorts frame times against a running average and calls back when its
 * sampling time is over.
 */
#include "shell/analytics/analytics_controller.h"

#include "core/profile/base_profile.h"
#include "core/quality/quality_manager.h"
#include "core/timing/time_manager.h"
#include "items/counters/player_info_manager.h"
#include "shell/analytics/analytics_events.h"
#include "shell/analytics/analytics_manager.h"

#include <numeric>

namespace Game {

REGISTER_CLASS(AnalyticsController, Component);

// The frame rate.

Routine FPSCountersController::StartCount(std::function<void()> callback)
{
    const float started = Time::SinceSceneLoad();
    for (;;) {
        // Waiting comes first, so one sample is taken at the end of each frame, and the frame that
        // crosses the time limit ends the count without being added.
        co_await EndOfFrame();
        if (Time::SinceSceneLoad() - started > TimeThresholdToStopCountFPS) {
            callback();
            co_return;
        }
        AddFrame(Time::Delta());
    }
}

void FPSCountersController::AddFrame(float deltaTime)
{
    // Raised before the division below, so the first frame divides by 1 and the average starts as
    // that frame's own time.
    ++frameCount;
    // Running mean without a stored history: after a frame of 0.02 s, one of 0.04 s gives 0.02 +
    // 0.02 / 2 = 0.03.
    movingAverageSec += (deltaTime - movingAverageSec) / static_cast<float>(frameCount);
    // The bounds move with the average, which already includes the frame being sorted; earlier
    // frames keep their group. A frame below the lower bound is counted in neither group.
    upperBound = movingAverageSec * UpperScale;
    lowerBound = movingAverageSec * LowerScale;
    if (deltaTime >= lowerBound && deltaTime <= upperBound)
        NormalFPS.Count(deltaTime);
    else if (deltaTime > upperBound)
        SpikeFPS.Count(deltaTime);
}

int FPSCountersController::GetPercentageFPSAtUpperBound() const
{
    // How far the mean spike lies above the bound, in percent: 0.5 s against a bound of 0.25 s
    // gives 200 - 100 = 100. The bound is a divisor, so AddFrame has to have run before.
    return static_cast<int>(SpikeFPS.GetAverageOfSeconds() * 100 / upperBound) - 100;
}

int FPSCountersController::GetMovingAverageFPS() const
{
    // The reciprocal of the mean frame time, cut to a whole number: 0.03 s gives 33. This too
    // needs at least one counted frame.
    return static_cast<int>(1 / movingAverageSec);
}

// Retention.

DateTime RetentionChecker::GetDateOfTheFirstGame()
{
    // The stored date is read on the first call and reused afterwards.
    if (!dateTimeOfTheFirstGameLoaded) {
        dateTimeOfTheFirstGame = TimeManager::GetDateOfTheFirstGame(); // stores now when missing
        dateTimeOfTheFirstGameLoaded = true;
    }
    return dateTimeOfTheFirstGame;
}

int RetentionChecker::GetHoursFromFirstGame()
{
    // Only full hours count: 23 hours and 59 minutes give 23.
    return static_cast<int>((DateTime::Now() - GetDateOfTheFirstGame()).TotalHours());
}

bool RetentionChecker::NeedSendUniquEvent(RetentionUniqueEventType& type)
{
    const int hours = GetHoursFromFirstGame();
    // Both bounds belong to a window, and the first match wins where two windows share an hour.
    // The out parameter is set on either path.
    for (const RetentionUniqueEvent& window : uniqueEvents)
        if (window.LowerBoundOfHours <= hours && hours <= window.UpperBoundOfHours) {
            type = window.Type;
            return true;
        }
    type = RetentionUniqueEventType::none;
    return false;
}

// The controller.

void AnalyticsController::Describe(TypeInfo<AnalyticsController>& type)
{
    type.Field("ReceivedMoneyEventsValues", &AnalyticsController::ReceivedMoneyEventsValues)
        .Field("SpentMoneyEventsValues", &AnalyticsController::SpentMoneyEventsValues)
        .Field("ReceivedGemsEventsValues", &AnalyticsController::ReceivedGemsEventsValues)
        .Field("SpentGemsEventsValues", &AnalyticsController::SpentGemsEventsValues)
        .Field("ExchangedGemsEventsValues", &AnalyticsController::ExchangedGemsEventsValues)
        .Field("PlayerLevelEventsValues", &AnalyticsController::PlayerLevelEventsValues)
        .Field("TimeInGameEventsValues", &AnalyticsController::TimeInGameEventsValues)
        .Field("NormalFPSRanges", &AnalyticsController::NormalFPSRanges);
}

bool AnalyticsController::WasSendAlready(const std::string& key)
{
    // The default of false makes a key that was never stored read as not sent.
    return BaseProfile::ResolveValue(key, false);
}

void AnalyticsController::SetAsSend(const std::string& key)
{
    BaseProfile::StoreValue(true, key);
}

std::string AnalyticsController::GetShortenedNumber(int value)
{
    // Integer division drops the remainder: 999 stays "999", while 1500 becomes "1k".
    return value < 1000 ? std::to_string(value) : std::to_string(value / 1000) + "k";
}

std::string AnalyticsController::GetRangeFromArray(int value, const std::vector<int>& bounds)
{
    // The bounds have to ascend. A shared bound falls into the lower range: with 0, 30 and 60, a
    // value of 30 gives "0-30" and 75 gives "60+". An empty list gives an empty string.
    for (size_t i = 0; i < bounds.size(); ++i) {
        if (i == bounds.size() - 1)
            return std::to_string(bounds[i]) + "+";
        if (bounds[i] <= value && value <= bounds[i + 1])
            return std::to_string(bounds[i]) + "-" + std::to_string(bounds[i + 1]);
    }
    return "";
}

Routine AnalyticsController::WaitToStart()
{
    co_await Seconds(TimeThresholdToStartSendingEvents);
    SendStartEvents();
}

void AnalyticsController::OnStep()
{
    // Counted ahead of the guard, so play time before the first batch is included.
    TrackTimeInGame();
    if (!firstEventIsSent)
        return;
    timer += Time::Delta();
    if (timer >= TimePeriodToRepeatSendingEvents) {
        // Subtracting the period instead of resetting to zero carries the overshoot into the next
        // wait, so the sending does not drift.
        timer -= TimePeriodToRepeatSendingEvents;
        SendEvents();
    }
}

void AnalyticsController::TrackTimeInGame()
{
    constexpr float Minute = 60;
    // Here the overshoot is dropped: a minute counted at 60.5 s makes the next one count after
    // 120.5 s. The total is kept in minutes, the unit that SendTimeInGame compares with.
    if (Time::SinceSceneLoad() - alreadyConsideredTime > Minute) {
        alreadyConsideredTime = Time::SinceSceneLoad();
        PlayerInfoManager::SetTotalTimeInGame(PlayerInfoManager::TotalTimeInGame() + 1);
    }
}

void AnalyticsController::SendStartEvents()
{
    // Lets OnStep start its periodic sending.
    firstEventIsSent = true;
    if (IAnalyticsManager* analytics = BaseAnalyticsManager::Instance())
        analytics->SendEvent(AnalyticEventActionType::T, "TInGame", "20sec");
    // The labelled record of the same moment, which once per install marks that the game was really played.
    AnalyticsEventHelper::SendAnalyticsEvent(EventsLabels::GamePlayed20sec);
    SendRetentionEvents();
    SendEvents();
    // The key is stored as soon as counting starts, not when the result is sent, so the sample is
    // attempted once per profile even if the session ends early.
    if (!WasSendAlready(FPSSendKey)) {
        StartRoutine(fpsCountersController.StartCount([this] { SendFPSStats(); }));
        SetAsSend(FPSSendKey);
    }
}

void AnalyticsController::SendRetentionEvents()
{
    IAnalyticsManager* analytics = BaseAnalyticsManager::Instance();
    if (!analytics)
        return;
    constexpr int ReturnAfterHours = 23;
    // The hours are already cut to whole ones, so this first holds at 24 full hours.
    if (retentionChecker.GetHoursFromFirstGame() > ReturnAfterHours)
        analytics->SendEvent(AnalyticEventActionType::T, RetentionChecker::PrefexKey, "userReturn");
    RetentionChecker::RetentionUniqueEventType type{};
    if (retentionChecker.NeedSendUniquEvent(type))
        SendRetentionUniqueEvent(type);
}

void AnalyticsController::SendRetentionUniqueEvent(RetentionChecker::RetentionUniqueEventType type)
{
    // No once-key: every pass inside a window sends it again.
    if (IAnalyticsManager* analytics = BaseAnalyticsManager::Instance())
        analytics->SendEvent(AnalyticEventActionType::T, RetentionChecker::PrefexKey, std::string(EnumName(type)));
}

// Each sender skips the milestones it has marked, so the whole batch can be repeated without
// sending them twice.
void AnalyticsController::SendEvents()
{
    SendReceivedMoney();
    SendReceivedGems();
    SendSpentMoney();
    SendSpentGems();
    SendExchangedGems();
    SendPlayerLevel();
    SendVIPLevel();
    SendTimeInGame();
}

void AnalyticsController::SendMilestones(int counter, const std::vector<int>& thresholds, const char* actionType,
                                         const std::string& valueName, const std::function<std::string(int)>& valueOf,
                                         const std::function<std::string(int)>& keyOf)
{
    IAnalyticsManager* analytics = BaseAnalyticsManager::Instance();
    // Every threshold reached and not yet marked is sent, so a jump past several reports each of
    // them: with 10, 20 and 50, a counter of 25 sends 10 and 20. The list need not be sorted.
    for (const int threshold : thresholds) {
        if (counter < threshold)
            continue;
        // Joined, the parts read like "MMReceived1k". Changing any of these texts makes milestones
        // already sent go out again, and thresholds in one list need distinct key texts, or the
        // first one sent suppresses the others.
        const std::string key = actionType + valueName + keyOf(threshold);
        if (WasSendAlready(key))
            continue;
        if (analytics)
            analytics->SendEvent(actionType, valueName, valueOf(threshold));
        SetAsSend(key);
    }
}

void AnalyticsController::SendReceivedMoney()
{
    SendMilestones(PlayerInfoManager::TotalReceivedMoney(), ReceivedMoneyEventsValues, "M", "MReceived",
                   GetShortenedNumber, GetShortenedNumber);
}

void AnalyticsController::SendReceivedGems()
{
    SendMilestones(PlayerInfoManager::AllRecievedGems(), ReceivedGemsEventsValues, "G", "GReceived", GetShortenedNumber,
                   GetShortenedNumber);
}

void AnalyticsController::SendSpentMoney()
{
    // The absolute value lets the thresholds stay positive whichever sign the spent total is kept
    // with.
    SendMilestones(std::abs(PlayerInfoManager::TotalSpentMoney()), SpentMoneyEventsValues, "M", "MSpent",
                   GetShortenedNumber, GetShortenedNumber);
}

void AnalyticsController::SendSpentGems()
{
    SendMilestones(std::abs(PlayerInfoManager::TotalSpentGems()), SpentGemsEventsValues, "G", "GSpent",
                   GetShortenedNumber, GetShortenedNumber);
}

void AnalyticsController::SendExchangedGems()
{
    SendMilestones(std::abs(PlayerInfoManager::TotalExchangedGems()), ExchangedGemsEventsValues, "G", "GExchanged",
                   GetShortenedNumber, GetShortenedNumber);
}

void AnalyticsController::SendPlayerLevel()
{
    // The event carries the full level and the key the shortened one; the two agree below 1000.
    SendMilestones(
        PlayerInfoManager::Level(), PlayerLevelEventsValues, "GP", "PLevel",
        [](int threshold) { return std::to_string(threshold); }, GetShortenedNumber);
}

void AnalyticsController::SendVIPLevel()
{
    // Each level from 0 to the current one is a threshold: level 3 gives 0, 1, 2 and 3. A negative
    // level still yields a list with 0, which the counter does not reach, so nothing is sent.
    std::vector<int> levels(static_cast<size_t>(std::max(0, PlayerInfoManager::VipLevel()) + 1));
    std::iota(levels.begin(), levels.end(), 0);
    const auto decimal = [](int level) { return std::to_string(level); };
    SendMilestones(PlayerInfoManager::VipLevel(), levels, "AS", "VIP", decimal, decimal);
}

void AnalyticsController::SendTimeInGame()
{
    constexpr int MinutesInHour = 60;
    const auto asTime = [](int minutes) {
        // Hours begin above 60 minutes and lose their remainder: 60 gives "60M", 90 gives "1H" and
        // 120 gives "2H".
        return minutes > MinutesInHour ? std::to_string(minutes / MinutesInHour) + "H" : std::to_string(minutes) + "M";
    };
    SendMilestones(PlayerInfoManager::TotalTimeInGame(), TimeInGameEventsValues, "T", "TInGame", asTime, asTime);
}

void AnalyticsController::SendFPSStats()
{
    // Runs as the callback of StartCount. Only the normal group is reported, so spikes do not pull
    // the figure down.
    if (IAnalyticsManager* analytics = BaseAnalyticsManager::Instance())
        analytics->SendEvent(AnalyticEventActionType::P, "FNormal",
                             GetRangeFromArray(fpsCountersController.NormalFPS.GetFPS(), NormalFPSRanges));
    CheckForDirtyTest();
}

void AnalyticsController::CheckForDirtyTest()
{
    // With custom quality settings a second event follows the frame-rate one, marking that the
    // sample was taken under them.
    if (!QualityManager::CustomQualitySettings())
        return;
    if (IAnalyticsManager* analytics = BaseAnalyticsManager::Instance())
        analytics->SendEvent(AnalyticEventActionType::P, "FPSTest", "Dirty");
}

} // namespace Game
