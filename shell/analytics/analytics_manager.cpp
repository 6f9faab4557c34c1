#include "shell/analytics/analytics_manager.h"

#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"

namespace Game {

REGISTER_CLASS(BaseAnalyticsManager, Component);
REGISTER_CLASS(AnalyticsManager, BaseAnalyticsManager);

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
    GetObject().SetParent({});
    Scenes::KeepAcrossLoads(GetObject());
}

void BaseAnalyticsManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void BaseAnalyticsManager::SendEvent(AnalyticEventActionType actionType, const std::string& valueName, int value)
{
    SendEvent(actionType, valueName, std::to_string(value));
}

void BaseAnalyticsManager::SendEvent(const std::string& eventName, const std::string& valueName, int value)
{
    SendEvent(eventName, valueName, std::to_string(value));
}

void BaseAnalyticsManager::SendIntEvent(const std::string& eventName, const std::string& valueName, int value)
{
    SendEvent(eventName, valueName, value);
}

void AnalyticsManager::Describe(TypeInfo<AnalyticsManager>& type)
{
    type.Field("sendEventsInGoogle", &AnalyticsManager::sendEventsInGoogle);
}

void AnalyticsManager::SendEvent(AnalyticEventActionType actionType, const std::string& valueName,
                                 const std::string& value)
{
    SendEvent(std::string(EnumName(actionType)), valueName, value);
}

void AnalyticsManager::SendEvent(const std::string& eventName, const std::string& valueName, const std::string& value)
{
    SendEvent(eventName + "_" + valueName + "_" + value);
}

void AnalyticsManager::SendEvent(const std::string& eventName)
{
    AnalyticsService::Instance().SendEvent(eventName);
}

} // namespace Game
