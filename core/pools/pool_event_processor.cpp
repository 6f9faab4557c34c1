/*
 * Collects callbacks for each taken object and runs them once, in reverse order, when it is
 * returned.
 */
#include "core/pools/pool_event_processor.h"

#include "platform/base/guard.h"

namespace Game {

void PoolEventProcessor::AddBeforeReturnToPoolEvent(Ref<Object> object, PoolEvent event)
{
    std::vector<PoolEvent>& events = beforeReturnToPoolEvent[object];
    const auto isSame = [&](const PoolEvent& other) {
        // Lambdas come with an empty identity and never match, so each one added is kept.
        return event.identity != ErasedPointer() && other.identity == event.identity && other.owner == event.owner;
    };
    if (std::ranges::none_of(events, isSame))
        events.push_back(std::move(event));
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(Object& object)
{
    // Taken out first, so a callback that adds another does not change the list being walked.
    const auto entry = beforeReturnToPoolEvent.extract(object);
    if (!entry)
        return;
    for (auto event = entry.mapped().rbegin(); event != entry.mapped().rend(); ++event) {
        if (event->owner)
            Guarded(event->owner, [&] { event->call(object); });
    }
    // Drops what callbacks added during the run, which would otherwise wait for the object's next
    // return.
    beforeReturnToPoolEvent.erase(object);
}

} // namespace Game
