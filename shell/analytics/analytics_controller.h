// Play statistics: lifetime counters turned into milestone events sent once per install, retention, and one
// measurement of the frame rate.
#pragma once

#include "core/game.h"
#include "platform/device/date_time.h"

namespace Game {

/// A class of frame times: how many and their total.
struct FPSCounter {
    int HitsCount = 0;
    float SecodsCount = 0;

    void Count(float seconds)
    {
        ++HitsCount;
        SecodsCount += seconds;
    }
    float GetAverageOfSeconds() const { return SecodsCount / static_cast<float>(HitsCount); }
    /// 0 without hits.
    int GetFPS() const { return HitsCount == 0 ? 0 : static_cast<int>(1 / GetAverageOfSeconds()); }
};

/// Sorts frame times around their running mean into normal ones and spikes.
class FPSCountersController {
public:
    static constexpr float TimeThresholdToStopCountFPS = 40; ///< seconds of level time
    static constexpr float BoundScale = 0.4f;
    static constexpr float UpperScale = 1.4f;
    static constexpr float LowerScale = 0.6f;

    /// Counts every frame's time until 40 s of level time have passed, then calls `callback`.
    Routine StartCount(std::function<void()> callback);
    void AddFrame(float deltaTime);
    int GetPercentageFPSAtUpperBound() const;
    int GetMovingAverageFPS() const;

    FPSCounter NormalFPS;
    FPSCounter SpikeFPS;

private:
    int frameCount = 0;
    float movingAverageSec = 0;
    float upperBound = 0;
    float lowerBound = 0;
};

/// The hours since the first game, and the retention window they fall in.
class RetentionChecker {
public:
    enum class RetentionUniqueEventType { none = -1, day0 = 0, day1 = 1, week1 = 2 };

    struct RetentionUniqueEvent {
        RetentionUniqueEventType Type;
        int LowerBoundOfHours; ///< both bounds count
        int UpperBoundOfHours;
    };

    static constexpr const char* PrefexKey = "Retention";
    static constexpr const char* DateOfTheFirstGameKey = "RetentionDateOfTheFirstGame";

    DateTime GetDateOfTheFirstGame();
    int GetHoursFromFirstGame();
    bool NeedSendUniquEvent(RetentionUniqueEventType& type);

private:
    DateTime dateTimeOfTheFirstGame;
    bool dateTimeOfTheFirstGameLoaded = false;
    std::array<RetentionUniqueEvent, 3> uniqueEvents{{{RetentionUniqueEventType::day0, 0, 1},
                                                      {RetentionUniqueEventType::day1, 24, 48},
                                                      {RetentionUniqueEventType::week1, 168, 336}}};
};

/// Sends the start events 20 s into play, then a milestone pass every 300 s of play, and keeps the total play time.
class AnalyticsController : public Component {
public:
    static constexpr float TimeThresholdToStartSendingEvents = 20; ///< seconds of game time
    static constexpr float TimePeriodToRepeatSendingEvents = 300;
    static constexpr const char* FPSSendKey = "FPSChecked";

    static void Describe(TypeInfo<AnalyticsController>& type);

    /// The once-keys of events sent once per install.
    static bool WasSendAlready(const std::string& key);
    static void SetAsSend(const std::string& key);
    /// 1500 is "1k".
    static std::string GetShortenedNumber(int value);
    /// "20-30" for 25 within 0, 20, 30, 60; the top bound and "+" for anything outside.
    static std::string GetRangeFromArray(int value, const std::vector<int>& bounds);

    void SendStartEvents();
    void SendEvents();
    void SendRetentionEvents();
    void SendFPSStats();

    std::vector<int> ReceivedMoneyEventsValues;
    std::vector<int> SpentMoneyEventsValues;
    std::vector<int> ReceivedGemsEventsValues;
    std::vector<int> SpentGemsEventsValues;
    std::vector<int> ExchangedGemsEventsValues;
    std::vector<int> PlayerLevelEventsValues;
    std::vector<int> TimeInGameEventsValues; ///< minutes
    std::vector<int> NormalFPSRanges;

private:
    void OnStart() override { StartRoutine(WaitToStart()); }
    void OnStep() override;

    Routine WaitToStart();
    void TrackTimeInGame();
    void CheckForDirtyTest();
    void SendRetentionUniqueEvent(RetentionChecker::RetentionUniqueEventType type);
    void SendMilestones(int counter, const std::vector<int>& thresholds, const char* actionType,
                        const std::string& valueName, const std::function<std::string(int)>& valueOf,
                        const std::function<std::string(int)>& keyOf);
    void SendReceivedMoney();
    void SendReceivedGems();
    void SendSpentMoney();
    void SendSpentGems();
    void SendExchangedGems();
    void SendPlayerLevel();
    void SendVIPLevel();
    void SendTimeInGame();

    float timer = 0;
    float alreadyConsideredTime = 0;
    bool firstEventIsSent = false;
    FPSCountersController fpsCountersController;
    RetentionChecker retentionChecker;
};

} // namespace Game
