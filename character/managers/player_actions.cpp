/*
 * Runs lists of actions bound to the moments of a form. On creation the controller looks for a
 * context among its object's components, merges the authored triggers by type into triggersMap and
 * hands the actions that context. PullActionTrigger then finds the entry of the moment and calls
 * Act on its actions in order, passing the puller's objects through unchanged.
 */
#include "character/managers/player_actions.h"

#include "items/equipping/stuff_helper.h"

namespace Game {

REGISTER_CLASS(BasePlayerAction, Component);
REGISTER_CLASS(PlayerActionController, Component);
REGISTER_CLASS(SimplePlayerContext, Component);

void BasePlayerAction::Describe(TypeInfo<BasePlayerAction>&) {}

void PlayerActionTrigger::Describe(TypeInfo<PlayerActionTrigger>& type)
{
    type.Field("triggerType", &PlayerActionTrigger::triggerType).Field("actions", &PlayerActionTrigger::actions);
}

void PlayerActionTrigger::Init(IPlayerContext* context)
{
    // The working list starts again from the authored one, so whatever AddActions appended before
    // is dropped by a new Init.
    playerActions = actions;
    for (const Ref<BasePlayerAction>& action : playerActions)
        if (action)
            action->Init(context);
}

void PlayerActionTrigger::Pull(const std::vector<Ref<Object>>& theObjects) const
{
    for (const Ref<BasePlayerAction>& action : playerActions)
        if (action)
            action->Act(theObjects);
}

void PlayerActionTrigger::AddActions(const std::vector<Ref<BasePlayerAction>>& incActions)
{
    playerActions.insert(playerActions.end(), incActions.begin(), incActions.end());
}

void PlayerActionController::Describe(TypeInfo<PlayerActionController>& type)
{
    type.Field("triggers", &PlayerActionController::triggers)
        .Method("PullActionTrigger", [](PlayerActionController& controller, PlayerActionTriggerTypes trigger) {
            controller.PullActionTrigger(trigger, {});
        });
}

void PlayerActionController::OnCreate()
{
    IPlayerContext* context = nullptr;
    // The first component that implements IPlayerContext is taken; without one the context stays
    // null, and actions must allow for that.
    for (const std::unique_ptr<Component>& part : GetObject().OwnedComponents())
        if ((context = dynamic_cast<IPlayerContext*>(part.get())))
            break;
    Init(context);
}

void PlayerActionController::Init(IPlayerContext* context)
{
    triggersMap.clear();
    for (const PlayerActionTrigger& trigger : triggers) {
        // Later triggers of a type lend their actions to the first one.
        const auto [place, first] = triggersMap.try_emplace(trigger.triggerType, trigger);
        // A trigger with action a and a later one of the same type with b become one entry with a,
        // b. Only the map's copy grows, so a repeated Init doubles nothing.
        if (!first)
            place->second.actions.insert(place->second.actions.end(), trigger.actions.begin(), trigger.actions.end());
    }
    for (auto& [type, trigger] : triggersMap)
        trigger.Init(context);
}

void PlayerActionController::PullActionTrigger(PlayerActionTriggerTypes trigger,
                                               const std::vector<Ref<Object>>& theObjects)
{
    if (const auto found = triggersMap.find(trigger); found != triggersMap.end())
        found->second.Pull(theObjects);
}

void SimplePlayerContext::Describe(TypeInfo<SimplePlayerContext>& type)
{
    type.Field("StuffHelper", &SimplePlayerContext::StuffHelper);
}

} // namespace Game
