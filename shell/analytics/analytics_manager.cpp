/*
 * Carries analytics events from the game to AnalyticsService. The typed overloads turn the enum
 * into its name and call the string overloads, which AnalyticsManager passes through ToAdapters to
 * the adapters on its object. The live manager and the adapter list are static, so OnCreate
 * settles which copy owns them before OnStart reports the session. Whether the web adapter takes
 * part is drawn once and read back from the profile on later launches.
 */
#include "shell/analytics/analytics_manager.h"

#include "core/profile/base_profile.h"
#include "platform/device/date_time.h"
#include "platform/math/random.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"

namespace Game {

REGISTER_CLASS(BaseAnalyticsManager, Component);
REGISTER_CLASS(AnalyticsManager, BaseAnalyticsManager);
REGISTER_CLASS(BaseAnalyticsAdapter, Component);
REGISTER_CLASS(GoogleAnalyticsAdapter, BaseAnalyticsAdapter);
REGISTER_CLASS(EngineAnalyticsAdapter, BaseAnalyticsAdapter);

void BaseAnalyticsManager::Describe(TypeInfo<BaseAnalyticsManager>&) {}

IAnalyticsManager* BaseAnalyticsManager::Instance()
{
    return instance;
}

void BaseAnalyticsManager::OnCreate()
{
    if (instance) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    // Detached first, so that the object kept across loads hangs under no parent from the scene.
    GetObject().SetParent({});
    Scenes::KeepAcrossLoads(GetObject());
}

void BaseAnalyticsManager::OnDestroy()
{
    // A rejected copy is destroyed too, and must not clear the pointer to the live manager.
    if (instance == this)
        instance = nullptr;
}

void BaseAnalyticsManager::SendEvent(AnalyticEventActionType actionType, const std::string& valueName,
                                     const std::string& value)
{
    // The string overload is virtual, so this call ends in the derived manager; in the base it
    // does nothing.
    SendEvent(std::string(EnumName(actionType)), valueName, value);
}

void BaseAnalyticsManager::SendEvent(AnalyticEventActionType actionType, const std::string& valueName, int value)
{
    SendEvent(std::string(EnumName(actionType)), valueName, value);
}

// The adapters.

void BaseAnalyticsAdapter::Describe(TypeInfo<BaseAnalyticsAdapter>&) {}
void GoogleAnalyticsAdapter::Describe(TypeInfo<GoogleAnalyticsAdapter>&) {}
void EngineAnalyticsAdapter::Describe(TypeInfo<EngineAnalyticsAdapter>&) {}

namespace {

constexpr const char* HitCategory = "d-category";
constexpr long long NoValue = -1;

} // namespace

void GoogleAnalyticsAdapter::SendEvent(const std::string& eventName, const std::string& valueName,
                                       const std::string& value)
{
    // Text joins the label, so Session and start become Session.start and the hit carries no
    // number. The int overload below fills the value field instead.
    AnalyticsService::Instance().SendHit(HitCategory, eventName, fmt::format("{}.{}", valueName, value), NoValue);
}

void GoogleAnalyticsAdapter::SendEvent(const std::string& eventName, const std::string& valueName, int value)
{
    AnalyticsService::Instance().SendHit(HitCategory, eventName, valueName, value);
}

void GoogleAnalyticsAdapter::SendEvent(const std::string& eventName)
{
    AnalyticsService::Instance().SendHit(HitCategory, eventName, "", NoValue);
}

void EngineAnalyticsAdapter::SendEvent(const std::string& eventName, const std::string& valueName,
                                       const std::string& value)
{
    // T, Session and start become T_Session_start. Numbers end up in the name as well, so each
    // distinct number makes a distinct event name.
    AnalyticsService::Instance().SendEvent(eventName + Separator + valueName + Separator + value);
}

void EngineAnalyticsAdapter::SendEvent(const std::string& eventName, const std::string& valueName, int value)
{
    SendEvent(eventName, valueName, std::to_string(value));
}

void EngineAnalyticsAdapter::SendEvent(const std::string& eventName)
{
    AnalyticsService::Instance().SendEvent(eventName);
}

// The manager.

void AnalyticsManager::Describe(TypeInfo<AnalyticsManager>& type)
{
    type.Property("sendEventsInGoogle", &AnalyticsManager::sendEventsInGoogle);
}

bool AnalyticsManager::GoogleAnalyticIsEnable()
{
    // The optional tells a stored false from no stored answer, so an install that drew false keeps
    // it instead of drawing again.
    if (const std::optional<bool> stored = BaseProfile::ResolveValueWitoutDefault<bool>(GoogleAnalyticStateKey))
        return *stored;
    const bool enabled = EnableGoogleAnalyticForThisUser();
    BaseProfile::StoreValue(enabled, GoogleAnalyticStateKey);
    return enabled;
}

bool AnalyticsManager::EnableGoogleAnalyticForThisUser()
{
    // An own generator, so that the draw leaves the world's random sequence alone.
    RandomGenerator draw(static_cast<uint64_t>(DateTime::Now().ToFileTime()));
    // A draw of 3.2 turns the web adapter on, 40 leaves it off.
    return draw.Range(0.0f, 100.0f) <= UsersPercentWithGoogleAnalytics;
}

void AnalyticsManager::OnCreate()
{
    // Read before the base call, which sets the pointer itself. The pointer is tested as well as
    // the list, because the static list outlives a destroyed manager and would turn its successor
    // away. The second test below catches a copy rejected while the list was empty.
    const bool alreadySet = instance && !adapters.empty();
    BaseAnalyticsManager::OnCreate();
    if (alreadySet || instance != this)
        return;
    adapters = GetComponents<BaseAnalyticsAdapter>();
    sendEventsInGoogle = GoogleAnalyticIsEnable();
}

void AnalyticsManager::OnStart()
{
    // A rejected copy must not report a second session start.
    if (instance == this)
        BaseAnalyticsManager::SendEvent(AnalyticEventActionType::T, "Session", "start");
}

template <class Send>
void AnalyticsManager::ToAdapters(const Send& send) const
{
    for (const Ref<BaseAnalyticsAdapter>& adapter : adapters) {
        if (!adapter)
            continue;
        // The flag is read at each send, so a change to it applies from the next event.
        if (!sendEventsInGoogle && adapter.As<GoogleAnalyticsAdapter>())
            continue;
        send(*adapter);
    }
}

void AnalyticsManager::SendEvent(const std::string& eventName, const std::string& valueName, const std::string& value)
{
    ToAdapters([&](BaseAnalyticsAdapter& adapter) { adapter.SendEvent(eventName, valueName, value); });
}

void AnalyticsManager::SendEvent(const std::string& eventName, const std::string& valueName, int value)
{
    ToAdapters([&](BaseAnalyticsAdapter& adapter) { adapter.SendEvent(eventName, valueName, value); });
}

void AnalyticsManager::SendEvent(const std::string& eventName)
{
    ToAdapters([&](BaseAnalyticsAdapter& adapter) { adapter.SendEvent(eventName); });
}

void AnalyticsManager::SendIntEvent(const std::string& eventName, const std::string& valueName, int value)
{
    SendEvent(eventName, valueName, value);
}

} // namespace Game
