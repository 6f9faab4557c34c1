#pragma once

#include "platform/math/vector.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace Platform {

/// Turns the window system's touches, keys and mouse into reports to `DeviceFeed`.
class InputTranslator {
public:
    /// `windowSize` is in the window system's units, which on a dense display are larger than pixels.
    void Translate(const SDL_Event& event, Vector2 windowSize);

    /// For when the window will not hear of fingers being lifted.
    void ForgetFingers() { fingers.clear(); }

private:
    void TranslateFinger(const SDL_Event& event);
    int LowestFreeFinger() const;

    std::map<int64_t, int> fingers; ///< from the system's ids, which may be any number, to ours, which count from 0
};

} // namespace Platform
