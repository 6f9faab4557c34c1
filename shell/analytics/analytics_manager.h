#pragma once

#include "core/game.h"

namespace Game {

enum class AnalyticEventActionType { UN, T, M, P, AM, AS, U, G, GP, CP };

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

/// The live receiver of analytics events, kept across loads; a later copy destroys itself.
class BaseAnalyticsManager : public Component, public IAnalyticsManager {
public:
    static void Describe(TypeInfo<BaseAnalyticsManager>& type);

    /// Null while there is none.
    static IAnalyticsManager* Instance();

    using IAnalyticsManager::SendEvent;
    void SendEvent(AnalyticEventActionType actionType, const std::string& valueName, int value) override;
    void SendEvent(const std::string& eventName, const std::string& valueName, int value) override;
    virtual void SendIntEvent(const std::string& eventName, const std::string& valueName, int value);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    static inline BaseAnalyticsManager* instance = nullptr;
};

/// Passes every event to the analytics service of the platform, named "T_TInGame_20sec" and the like.
class AnalyticsManager : public BaseAnalyticsManager {
public:
    static constexpr const char* GoogleAnalyticStateKey = "EnableGoogleAnalytic";
    static constexpr int UsersPercentWithGoogleAnalytics = 5;

    static void Describe(TypeInfo<AnalyticsManager>& type);

    using BaseAnalyticsManager::SendEvent;
    void SendEvent(AnalyticEventActionType actionType, const std::string& valueName, const std::string& value) override;
    void SendEvent(const std::string& eventName, const std::string& valueName, const std::string& value) override;
    void SendEvent(const std::string& eventName) override;

    bool sendEventsInGoogle = false;
    // TODO: the two adapters, the labelled events and their once-guards are not built yet; events go straight to the
    // platform's service.
};

} // namespace Game
