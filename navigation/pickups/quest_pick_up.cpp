/*
 * Reports a taken quest item to the event bus with its place, kind and task, then lets the base
 * class finish the taking.
 */
#include "navigation/pickups/quest_pick_up.h"

#include "core/feed/in_game_log_manager.h"
#include "quests/bus/game_event_manager.h"
#include "quests/tasks/base_task.h"

namespace Game {

REGISTER_CLASS(QuestPickUp, PickUp);

void QuestPickUp::Describe(TypeInfo<QuestPickUp>& type)
{
    type.Field("type", &QuestPickUp::type).Property("HasTask", [](const QuestPickUp& item) {
        return static_cast<bool>(item.RelatedTask);
    });
}

void QuestPickUp::TakePickUp()
{
    // The event goes out before the base call, since that sends the item back to the pool and
    // DeInit clears RelatedTask.
    if (GameEventManager::HasInstance())
        GameEventManager::Instance()->Event.PickedQwestItemEvent(GetObject().Position(), type, RelatedTask);
    InGameLogManager::Announce(MessageType::QuestItem, EnumName(type));
    PickUp::TakePickUp();
}

void QuestPickUp::DeInit()
{
    // A pooled item is used again, so it must not carry its old task into the next drop or keep a
    // reference to it meanwhile.
    RelatedTask = nullptr;
    PickUp::DeInit();
}

} // namespace Game
