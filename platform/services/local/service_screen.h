#pragma once

#include "platform/audio/audio_device.h"
#include "platform/scene/component.h"

namespace Platform {

class Text;

/// A local service's window over the game. While it is open the game stands still and is silent, and scene loads leave
/// it alone.
class ServiceScreen : public Component {
public:
    enum class Answer { Cancel, Accept, Decline };

    static void Describe(TypeInfo<ServiceScreen>& type);

    /// Shows a template whose root has this component.
    static Ref<ServiceScreen> Open(std::string_view templatePath, std::function<void(Answer)> onClosed);
    static bool IsAnyOpen();

    void Close(Answer answer);
    void SetDetail(std::string text);

    /// Real seconds after which cancelling counts as accepting, as it does for a rewarded advert. The detail counts
    /// them down. 0 is never.
    float watchSeconds = 0;
    Ref<Text> detail;
    Ref<Object> watchedSign; ///< takes the countdown's place

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    float SecondsLeft() const;

    std::function<void(Answer)> onClosed;
    float openedAt = 0;
    std::optional<AudioDevice::Silence> silence;
};

} // namespace Platform
