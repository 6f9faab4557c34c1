#pragma once

#include "platform/base/ref.h"

#include <string_view>

namespace Platform {

class Animator;

/// A state of an animator's layer, as it is playing.
struct StateInfo {
    bool IsName(std::string_view wanted) const { return name == wanted; }

    std::string_view name;    ///< empty when nothing plays
    float normalizedTime = 0; ///< in lengths of the state; it keeps growing past 1
    float clipLength = 0;     ///< seconds of its clip (in a blend, the first that has weight); 0 without one
    int layer = 0;
};

/// Game code attached to a state in a graph: `"behaviours": ["Name", {"type": "Name", fields...}]`. Every animator has
/// its own instance for each such state. Register a subclass with `REGISTER_CLASS(Name, StateBehaviour)`.
class StateBehaviour : public Tracked {
public:
    /// As the fade into the state begins.
    virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
    /// Straight after entering, and then whenever the animator advances, until the state has faded out.
    virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/) {}
    /// When the state has faded out, or just before it is entered again. Not when the animator is reset.
    virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) {}
};

} // namespace Platform
