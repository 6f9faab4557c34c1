// Badges: a counter asset that says whether something is waiting and what number to show.
#pragma once

#include "core/game.h"

namespace Game {

class GameEventManager;

/// The counter behind a badge.
class CountScriptable : public Asset {
public:
    static void Describe(TypeInfo<CountScriptable>& type);

    virtual bool NeedShow() = 0;
    virtual std::string GetValue() = 0;
    float UpdateDelay() const { return updateDelay; }

    float updateDelay = 0.5f; ///< seconds between two polls of a badge
};

/// How many quests are under way.
class QuestCount : public CountScriptable {
public:
    static void Describe(TypeInfo<QuestCount>& type);

    int GetCount();
    bool NeedShow() override;
    std::string GetValue() override { return std::to_string(GetCount()); }

private:
    Ref<GameEventManager> manager;
};

} // namespace Game
