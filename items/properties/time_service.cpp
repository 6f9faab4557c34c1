/*
 * Fetches the time, stores when each property's period began and works out what is left of it.
 * RequestServerTime sends the request, waits and hands a valid time to a callback: DataMaster
 * writes it to the profile under the property's name, DateMaster takes it as its clock and runs it
 * on each frame. GetBalance joins the two, so it has an answer only when both a stored start and a
 * clock exist. A failed or unreadable reply calls nobody back, and whatever was known before stays
 * in force.
 */
#include "items/properties/time_service.h"

#include "core/profile/base_profile.h"
#include "platform/data/json.h"
#include "platform/services/web_request.h"

#include <charconv>

namespace Game {
namespace {

constexpr std::string_view settingsFile = "settings/time_service";

/// What the built-in service answers: its clock is the device's, since it runs on the device.
std::string LocalReply()
{
    // The doubled braces are how the formatter writes single ones, so the text has the form
    // {"code":200,"message":1000} and passes through the same parser as a real reply.
    return fmt::format(R"({{"code":200,"message":{}}})", DateTime::Now().ToUnixMilliseconds());
}

WebRequest SendTimeRequest()
{
    const TimeServiceSettings& settings = TimeServiceSettings::Get();
    if (settings.url.empty())
        return WebRequest::AnswerLocally(LocalReply());
    // A GET with the headers of an empty form, as the service expects.
    return WebRequest::Get(settings.url, {.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                                                      {"Auth-Token", settings.token}}});
}

/// The time a reply carries, or none.
std::optional<DateTime> ReadTimeReply(const WebRequest& request)
{
    if (!request.Succeeded()) {
        Log::Warning("The time service did not answer: {}", request.ErrorText());
        return std::nullopt;
    }
    const std::optional<int64_t> milliseconds = ParseTimeReply(request.Text());
    if (!milliseconds)
        return std::nullopt;
    // The conversion to double loses nothing: ParseTimeReply lets through at most about 2.5e14,
    // and a double holds whole numbers exactly up to about 9e15.
    return DataMaster::UnixTimeStampToDateTime(static_cast<double>(*milliseconds));
}

} // namespace

// "code" is not examined.
std::optional<int64_t> ParseTimeReply(std::string_view text)
{
    try {
        const Value reply = ParseJson(text);
        // A reply that is valid JSON but no table, such as a bare number, is turned down here
        // without an exception; text that cannot be parsed ends in the catch below.
        const Value* message = reply.IsTable() ? reply.Find("message") : nullptr;
        if (!message || !message->IsNumber())
            return std::nullopt;
        const int64_t milliseconds = message->AsInteger();
        constexpr int64_t latest = 253'402'300'799'000; // the last moment of 9999
        if (milliseconds < 0 || milliseconds > latest)
            return std::nullopt;
        return milliseconds;
    } catch (const std::exception& error) {
        Log::Warning("The time service's reply is no time: {}", error.what());
        return std::nullopt;
    }
}

REGISTER_CLASS(TimeServiceSettings, Asset);
REGISTER_CLASS(DataMaster, Component);
REGISTER_CLASS(DateMaster, Component);

void TimeServiceSettings::Describe(TypeInfo<TimeServiceSettings>& type)
{
    type.Field("url", &TimeServiceSettings::url).Field("token", &TimeServiceSettings::token);
}

const TimeServiceSettings& TimeServiceSettings::Get()
{
    return *Assets::Load<TimeServiceSettings>(settingsFile);
}

// The callback is taken by value, so the coroutine keeps its own copy while it waits for the
// reply; a reference could outlive what it refers to.
Routine RequestServerTime(std::function<void(DateTime)> onReply)
{
    const WebRequest request = SendTimeRequest();
    co_await request;
    if (const std::optional<DateTime> time = ReadTimeReply(request))
        onReply(*time);
}

void DataMaster::Describe(TypeInfo<DataMaster>& type)
{
    type.Method("SavePurchaseTime", &DataMaster::SavePurchaseTime);
}

void DataMaster::OnCreate()
{
    _listOfProperty = BaseProfile::ResolveArray<std::string>(key_array);
}

DateTime DataMaster::UnixTimeStampToDateTime(double unixTimeStamp)
{
    return DateTime::FromUnixMilliseconds(static_cast<int64_t>(unixTimeStamp)).ToLocal();
}

void DataMaster::SavePurchaseTime(const std::string& propertyname)
{
    // The name is captured by copy because the reply comes after this call has returned, when the
    // caller's string may be gone.
    StartRoutine(RequestServerTime([this, propertyname](DateTime time) { SavePeriodStart(propertyname, time); }));
}

void DataMaster::SavePeriodStart(const std::string& propertyname, DateTime start)
{
    const Preferences::Batch together;
    BaseProfile::StoreValue(std::to_string(start.ToLocal().ToBinary()), propertyname);
    // A name is listed once, however often its period begins again; later calls replace just the
    // stored time.
    if (std::ranges::find(_listOfProperty, propertyname) != _listOfProperty.end())
        return;
    _listOfProperty.push_back(propertyname);
    BaseProfile::StoreArray(_listOfProperty, key_array);
}

void DataMaster::DeleteAllPropertys()
{
    // Goes by the list in the profile and not by an instance, so it works when no DataMaster
    // exists. The list is cleared after the values, since it is what tells which names to clear.
    for (const std::string& name : BaseProfile::ResolveArray<std::string>(key_array))
        BaseProfile::ClearValue(name);
    BaseProfile::ClearArray(key_array);
    if (const Ref<DataMaster> master = instance)
        master->_listOfProperty.clear();
}

void DateMaster::Describe(TypeInfo<DateMaster>& type)
{
    type.Method("GetTimeNow", &DateMaster::GetTimeNow);
}

void DateMaster::GetTimeNow()
{
    StartRoutine(RequestServerTime([this](DateTime time) { DateTimeNow = time; }));
}

void DateMaster::OnFrame()
{
    // The unscaled delta keeps the clock running when game time is slowed or stopped. Before the
    // first reply there is nothing to advance.
    if (DateTimeNow)
        *DateTimeNow = *DateTimeNow + TimeSpan::FromSeconds(Time::UnscaledDelta());
}

std::optional<DateTime> DateMaster::StoredPeriodStart(const std::string& propertyname)
{
    // A property without a time reads as an empty text, which is then stored.
    const std::string stored = BaseProfile::ResolveValue<std::string>(propertyname, "");
    int64_t binary = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), binary);
    // The whole text must be one number that fits 64 bits: an empty text, "12x" or an overflowing
    // value gives none instead of a wrong date.
    if (stored.empty() || error != std::errc() || end != stored.data() + stored.size())
        return std::nullopt;
    return DateTime::FromBinary(binary);
}

std::optional<TimeSpan> DateMaster::GetDifferenceTime(const std::string& propertyname)
{
    const std::optional<DateTime> start = StoredPeriodStart(propertyname);
    if (!start || !DateTimeNow)
        return std::nullopt;
    return *DateTimeNow - *start;
}

std::optional<TimeSpan> DateMaster::GetBalance(const std::string& namproperty, const std::string& period)
{
    const std::optional<TimeSpan> difference = GetDifferenceTime(namproperty);
    const std::optional<TimeSpan> length = TimeSpan::Parse(period);
    if (!difference || !length)
        return std::nullopt;
    // With a period of one hour begun 20 minutes ago, 40 minutes are left; begun 70 minutes ago,
    // the result would be -10 minutes and is raised to zero, which the panel reads as ready to
    // collect.
    const TimeSpan left = *length - *difference;
    return left > TimeSpan() ? left : TimeSpan();
}

} // namespace Game
