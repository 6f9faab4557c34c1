#pragma once

#include "platform/audio/audio_clip.h"

namespace Platform {

/// How a clip is to be heard right now.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    Vector3 direction{0, 0, 1}; ///< in the listener's space
    bool loop = false;
};

/// One clip sounding on the device. Destroying it fades it out without a click.
class Voice {
public:
    /// Null when no device is open or it has no room left.
    static std::unique_ptr<Voice> Start(const AudioClip& clip, double fromSeconds, const VoiceMix& mix);

    Voice(unsigned source, const AudioClip& clip);
    Voice(const Voice&) = delete;
    ~Voice();

    void Update(const VoiceMix& mix);

    /// Has the destructor leave it to play to its end: the device runs a little behind the game's clock.
    void LetRing() { ringOut = true; }

private:
    void TopUpStream(bool loop);

    unsigned source;
    Ref<Tracked> device; ///< empty once the device is closed, which takes the source with it
    Ref<const AudioClip> clip;
    bool streamed;
    int nextFrame = 0; ///< of a stream, the first not yet queued
    bool ringOut = false;
};

} // namespace Platform
