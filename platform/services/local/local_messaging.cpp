// Push and analytics with nobody at the other end: both only say in the log what they were asked to do.

#include "platform/base/log.h"
#include "platform/services/analytics.h"
#include "platform/services/push.h"

namespace Platform {
namespace {

class LocalPushService : public PushService {
public:
    // Neither argument is used. The handler is dropped here, so a caller who passes one never
    // hears from it.
    void Start(const std::string&, std::function<void(const std::string&)>) override
    {
        Log::Info("Push (simulated): started");
    }

    void SetInFocusDisplay(InFocusDisplay display) override
    {
        // Only None reads as "dropped"; whatever else is passed reads as "shown". The choice goes
        // into the log and is not kept.
        Log::Info("Push (simulated): notifications are {} during play",
                  display == InFocusDisplay::None ? "dropped" : "shown");
    }

    void ClearNotifications() override { Log::Info("Push (simulated): notifications cleared"); }
};

class LocalAnalyticsService : public AnalyticsService {
public:
    void SendEvent(const std::string& name) override { Log::Info("Analytics event (simulated): {}", name); }

    void SendHit(const std::string& category, const std::string& action, const std::string& label,
                 long long value) override
    {
        Log::Info("Analytics hit (simulated): {}, {}, {}, {}", category, action, label, value);
    }
};

} // namespace

PushService& PushService::Instance()
{
    // Built on the first call, which C++ guards against two threads at once, and kept to the end
    // of the program. The class adds no state of its own, so there is nothing to reset.
    static LocalPushService service;
    return service;
}

AnalyticsService& AnalyticsService::Instance()
{
    static LocalAnalyticsService service;
    return service;
}

} // namespace Platform
