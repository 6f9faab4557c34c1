#pragma once

#include <string>

namespace Platform {

/// Receives reports on how the game is played. The local service only writes them to the log, as
/// "Analytics event (simulated): name" and "Analytics hit (simulated): category, action, label, value".
class AnalyticsService {
public:
    static AnalyticsService& Instance();

    virtual ~AnalyticsService() = default;

    virtual void SendEvent(const std::string& name) = 0;
    /// A hit for web measurement.
    virtual void SendHit(const std::string& category, const std::string& action, const std::string& label,
                         long long value) = 0;
};

} // namespace Platform
