#include "quests/views/quest_count.h"

#include "quests/bus/game_event_manager.h"

namespace Game {

REGISTER_CLASS(CountScriptable, Asset);
REGISTER_CLASS(QuestCount, CountScriptable);

void CountScriptable::Describe(TypeInfo<CountScriptable>& type)
{
    type.Field("updateDelay", &CountScriptable::updateDelay);
}

void QuestCount::Describe(TypeInfo<QuestCount>&) {}

int QuestCount::GetCount()
{
    // The manager of each city scene in turn: the asset outlives them.
    if (!manager && GameEventManager::HasInstance())
        manager = GameEventManager::Instance();
    return manager ? static_cast<int>(manager->ActiveQwests.size()) : 0;
}

bool QuestCount::NeedShow()
{
    return GetCount() > 0 && static_cast<bool>(manager);
}

} // namespace Game
