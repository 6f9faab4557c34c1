/*
 * Checks that PlayerActionController runs the actions of its triggers in list order. Small actions
 * log the name of their object, Init readies the controller, and PullActionTrigger is then called
 * for one moment that has triggers and one that has none.
 */
#include "character/managers/player_actions.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// Writes its name into a shared log when it acts.
class LoggingAction : public BasePlayerAction {
public:
    void Act(const std::vector<Ref<Object>>&) override { log->push_back(GetObject().Name()); }

    // Borrowed from the test, which has to set it before a trigger is pulled, since Act writes
    // through it.
    std::vector<std::string>* log = nullptr;
};

TEST_F(GameTest, TriggersOfOneMomentRunTheirActionsInOrderOnce)
{
    const Ref<Object> form = Object::Create("Form");
    std::vector<std::string> log;
    std::vector<Ref<BasePlayerAction>> actions;
    for (const char* name : {"A", "B", "C", "D"}) {
        const Ref<LoggingAction> action = Object::Create(name, form)->AddComponent<LoggingAction>();
        action->log = &log;
        actions.push_back(action);
    }
    const Ref<PlayerActionController> controller = form->AddComponent<PlayerActionController>();
    const auto trigger = [](PlayerActionTriggerTypes type, std::vector<Ref<BasePlayerAction>> of) {
        PlayerActionTrigger made;
        made.triggerType = type;
        made.actions = std::move(of);
        return made;
    };
    // Two entries share the enter-start moment with another moment between them, so the log must
    // join both, A and B and then C, and leave out D.
    controller->triggers = {trigger(PlayerActionTriggerTypes::OnVehicleEnterStart, {actions[0], actions[1]}),
                            trigger(PlayerActionTriggerTypes::OnVehicleExitEnd, {actions[3]}),
                            trigger(PlayerActionTriggerTypes::OnVehicleEnterStart, {actions[2]})};
    controller->Init(nullptr);
    controller->PullActionTrigger(PlayerActionTriggerTypes::OnVehicleEnterStart, {});
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
    log.clear();
    controller->PullActionTrigger(PlayerActionTriggerTypes::OnVehicleEnterEnd, {});
    EXPECT_TRUE(log.empty()) << "a moment without actions does nothing";
}

} // namespace
} // namespace Game
