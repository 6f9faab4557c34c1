#pragma once

#include <functional>
#include <string>

namespace Platform {

/// Notifications sent to the device from outside.
class PushService {
public:
    /// What becomes of a notification that arrives while the game is in front.
    enum class InFocusDisplay { None, Notification };

    static PushService& Instance();

    virtual ~PushService() = default;

    /// `onOpened` gets the text of a notification that the player taps, on another thread than the main one.
    virtual void Start(const std::string& appId, std::function<void(const std::string&)> onOpened) = 0;
    virtual void SetInFocusDisplay(InFocusDisplay display) = 0;
    virtual void ClearNotifications() = 0;
};

} // namespace Platform
