#pragma once

#include "core/game.h"

namespace Game {

/// The one-shot callbacks that run just before a taken object goes back to its pool.
class PoolEventProcessor {
public:
    struct PoolEvent {
        Ref<const Tracked> owner;
        ErasedPointer identity; ///< with the owner, tells a callback that is added twice
        std::function<void(Object&)> call;
    };

    void AddBeforeReturnToPoolEvent(Ref<Object> object, PoolEvent event);
    /// Newest first. One whose owner is gone is skipped.
    void InvokeBeforeReturnToPoolEvents(Object& object);

private:
    std::unordered_map<Ref<Object>, std::vector<PoolEvent>> beforeReturnToPoolEvent;
};

} // namespace Game
