#pragma once

#include "core/game.h"

namespace Game {

/// The kinds of analytics event; their names are sent as event names.
enum class AnalyticEventActionType { UN, T, M, P, AM, AS, U, G, GP, CP };
/// Value names that the code sends.
enum class AnalyticValueName { TInGame, FNormal, Session, Retention };

/// Where every analytics event of the game goes.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    virtual void SendEvent(AnalyticEventActionType actionType, const std::string& valueName,
                           const std::string& value) = 0;
    virtual void SendEvent(AnalyticEventActionType actionType, const std::string& valueName, int value) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& valueName, const std::string& value) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& valueName, int value) = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
};

/// The live receiver of analytics events, kept across loads; a later copy destroys itself. It sends nothing itself.
class BaseAnalyticsManager : public Component, public IAnalyticsManager {
public:
    static void Describe(TypeInfo<BaseAnalyticsManager>& type);

    /// Null while there is none. Nothing keeps what is sent before it exists.
    static IAnalyticsManager* Instance();

    void SendEvent(AnalyticEventActionType actionType, const std::string& valueName, const std::string& value) override;
    void SendEvent(AnalyticEventActionType actionType, const std::string& valueName, int value) override;
    void SendEvent(const std::string&, const std::string&, const std::string&) override {}
    void SendEvent(const std::string&, const std::string&, int) override {}
    void SendEvent(const std::string&) override {}
    virtual void SendIntEvent(const std::string&, const std::string&, int) {}

protected:
    void OnCreate() override;
    void OnDestroy() override;

    static inline BaseAnalyticsManager* instance = nullptr;
};

/// One way out for events. The adapters on the manager's object each get every event.
class BaseAnalyticsAdapter : public Component {
public:
    static void Describe(TypeInfo<BaseAnalyticsAdapter>& type);

    virtual void SendEvent(const std::string& eventName, const std::string& valueName, const std::string& value) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& valueName, int value) = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
};

/// Web measurement: a hit with category, action, label and value. Only a sampled few installs use it.
class GoogleAnalyticsAdapter : public BaseAnalyticsAdapter {
public:
    static void Describe(TypeInfo<GoogleAnalyticsAdapter>& type);

    void SendEvent(const std::string& eventName, const std::string& valueName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const std::string& valueName, int value) override;
    void SendEvent(const std::string& eventName) override;
};

/// The platform's custom events, named "T_TInGame_20sec" and the like.
class EngineAnalyticsAdapter : public BaseAnalyticsAdapter {
public:
    static constexpr const char* Separator = "_";

    static void Describe(TypeInfo<EngineAnalyticsAdapter>& type);

    void SendEvent(const std::string& eventName, const std::string& valueName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const std::string& valueName, int value) override;
    void SendEvent(const std::string& eventName) override;
};

/// Hands every event to the adapters on its object, the web one only on the sampled installs, and says when a
/// session starts.
class AnalyticsManager : public BaseAnalyticsManager {
public:
    static constexpr const char* GoogleAnalyticStateKey = "EnableGoogleAnalytic";
    static constexpr int UsersPercentWithGoogleAnalytics = 5;

    static void Describe(TypeInfo<AnalyticsManager>& type);

    /// The stored draw, or a new one, stored for good.
    static bool GoogleAnalyticIsEnable();
    /// A fresh draw, not stored.
    static bool EnableGoogleAnalyticForThisUser();

    using BaseAnalyticsManager::SendEvent;
    void SendEvent(const std::string& eventName, const std::string& valueName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const std::string& valueName, int value) override;
    void SendEvent(const std::string& eventName) override;
    void SendIntEvent(const std::string& eventName, const std::string& valueName, int value) override;

    bool sendEventsInGoogle = false;

private:
    void OnCreate() override;
    void OnStart() override;

    template <class Send>
    void ToAdapters(const Send& send) const;

    static inline std::vector<Ref<BaseAnalyticsAdapter>> adapters;
};

} // namespace Game
