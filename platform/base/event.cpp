/*
 * Keeps an event's listeners in a shared list that is copied on write. Notify holds a second
 * reference to the list while it calls out, so a listener may add or remove others without
 * disturbing the round under way.
 */
#include "platform/base/event.h"

#include "platform/base/guard.h"

#include <algorithm>

namespace Platform {

void ListenerList::RemoveAll(const Tracked* owner)
{
    std::erase_if(Editable(), [owner](const Listener& listener) { return listener.owner == owner; });
}

bool ListenerList::HasListeners() const
{
    return listeners && !std::ranges::all_of(*listeners, &Listener::Orphaned);
}

void ListenerList::Append(Listener listener)
{
    Editable().push_back(std::move(listener));
}

void ListenerList::RemoveLast(const Tracked* owner, const ErasedPointer& key)
{
    std::vector<Listener>& list = Editable();
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Listener& listener) {
        return listener.owner == owner && listener.key == key;
    });
    // The base of a reverse iterator lies one past its element, so stepping on once first gives
    // the element itself.
    if (found != list.rend())
        list.erase(std::next(found).base());
}

void ListenerList::Notify(void* arguments) const
{
    const auto snapshot = listeners;
    if (!snapshot)
        return;
    for (const Listener& listener : *snapshot) {
        if (!listener.Orphaned())
            Guarded(listener.owner, [&] { listener.call(arguments); });
    }
}

std::vector<ListenerList::Listener>& ListenerList::Editable()
{
    // A use count above one means a Notify is still walking this list, so the change goes to a
    // copy.
    if (!listeners)
        listeners = std::make_shared<std::vector<Listener>>();
    else if (listeners.use_count() > 1)
        listeners = std::make_shared<std::vector<Listener>>(*listeners);
    std::erase_if(*listeners, std::mem_fn(&Listener::Orphaned));
    return *listeners;
}

} // namespace Platform
