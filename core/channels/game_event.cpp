/*
 * Keeps a list of listeners and calls them in reverse order of registration. Listeners join when
 * enabled and leave when disabled, so the list can change in the middle of a raise.
 */
#include "core/channels/game_event.h"

namespace Game {

REGISTER_CLASS(GameEvent, Asset);

void GameEvent::Describe(TypeInfo<GameEvent>& type)
{
    type.Method("Raise", &GameEvent::Raise);
}

void GameEvent::Raise()
{
    // Walking a copy keeps the loop valid while responses register or unregister. Listeners A, B,
    // C answer as C, B, A, and one added meanwhile waits for the next raise.
    const std::vector latestFirst(eventListeners.rbegin(), eventListeners.rend());
    for (const Ref<GameEventListener>& listener : latestFirst) {
        if (IsRegistered(listener)) // an earlier response may have switched it off
            listener->OnEventRaised();
    }
}

void GameEvent::RegisterListener(GameEventListener& listener)
{
    if (!IsRegistered(listener))
        eventListeners.emplace_back(listener);
}

void GameEvent::UnregisterListener(GameEventListener& listener)
{
    std::erase(eventListeners, &listener);
}

bool GameEvent::IsRegistered(const Ref<GameEventListener>& listener) const
{
    return std::ranges::find(eventListeners, listener) != eventListeners.end();
}

REGISTER_CLASS(GameEventListener, Component);

void GameEventListener::Describe(TypeInfo<GameEventListener>& type)
{
    type.Field("Event", &GameEventListener::Event)
        .Field("Response", &GameEventListener::Response)
        .Method("OnEventRaised", &GameEventListener::OnEventRaised);
}

} // namespace Game
