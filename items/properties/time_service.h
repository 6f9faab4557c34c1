// The network time that properties are timed by: `DataMaster` stores when each property's period began, `DateMaster`
// keeps a running copy of the server's clock. Neither ever reads the device's clock.
#pragma once

#include "core/instance.h"
#include "platform/device/date_time.h"

namespace Game {

/// Where the time service is and the token it wants. Without an address, a built-in service answers in its format.
class TimeServiceSettings : public Asset {
public:
    static void Describe(TypeInfo<TimeServiceSettings>& type);
    static const TimeServiceSettings& Get();

    std::string url;   ///< ends in "getTime_1_0"
    std::string token; ///< 40 hexadecimal digits; never logged
};

/// The milliseconds since 1970 that a reply of the time service carries in its "message", or none: for text that is
/// no JSON object, a missing or non-numeric "message", or a time outside the years 1970 to 9999.
std::optional<int64_t> ParseTimeReply(std::string_view text);

/// Stores, under each property's name, the server time at which its current period began.
class DataMaster : public Component, public LazyInstance<DataMaster> {
public:
    static void Describe(TypeInfo<DataMaster>& type);

    static constexpr std::string_view key_array = "SavedPropertyArray";

    /// Asks the server the time, and stores the reply as the beginning of the property's period.
    void SavePurchaseTime(const std::string& propertyname);
    /// Stores a moment already known as the beginning of the property's period.
    void SavePeriodStart(const std::string& propertyname, DateTime start);
    /// Forgets every stored period.
    static void DeleteAllPropertys();
    /// The server's "message": milliseconds since 1970, universal time; as local time.
    static DateTime UnixTimeStampToDateTime(double unixTimeStamp);

    static std::string Url() { return TimeServiceSettings::Get().url; }

    std::vector<std::string> _listOfProperty;

private:
    void OnCreate() override;
    Routine SavePurchaseTimeRoutine(std::string propertyname);
};

/// A copy of the server's clock: asked for once, then run on by real time, also while the game is paused.
class DateMaster : public Component, public LazyInstance<DateMaster> {
public:
    static void Describe(TypeInfo<DateMaster>& type);

    void GetTimeNow();
    /// How long since the property's period began; none without a stored beginning.
    std::optional<TimeSpan> GetDifferenceTime(const std::string& propertyname);
    /// What is left of the period, at least zero; none without a stored beginning.
    std::optional<TimeSpan> GetBalance(const std::string& namproperty, const std::string& period);
    /// The beginning stored for a property; none when there is none or it cannot be read.
    static std::optional<DateTime> StoredPeriodStart(const std::string& propertyname);

    std::optional<DateTime> DateTimeNow;

private:
    void OnFrame() override;
    Routine GetTimeNowRoutine();
};

/// A time request to the configured service, or to the built-in one. The reply is none when the request fails or
/// does not carry a time.
Routine RequestServerTime(std::function<void(DateTime)> onReply);

} // namespace Game
