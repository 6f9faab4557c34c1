/*
 * Holds what quest steps have in common: creation from the type tag in the quest list, the stored
 * members, the start and end dialogs, and moving the quest on or back. A kind of task overrides
 * the hooks and calls MoveOn or FallBack when its goal is met or lost. Both act through
 * CurrentQwest, which Init sets, so before that call a task shows no dialogs and moves nothing.
 */
#include "quests/tasks/base_task.h"

#include "quests/bus/game_event_manager.h"
#include "quests/qwests/qwest.h"
#include "quests/qwests/qwest_fields.h"
#include "quests/tasks/combat_tasks.h"
#include "quests/tasks/point_tasks.h"

namespace Game {

namespace {

constexpr std::string_view kindPrefix = "Game.GlobalComponent.Qwest.";

template <class Kind>
std::unique_ptr<BaseTask> Make()
{
    return std::make_unique<Kind>();
}

// The table of kinds that Create can make. A new kind needs an entry here, and the keys must stay
// as the quest lists spell them, or tasks with that tag are no longer found.
const std::map<std::string_view, std::unique_ptr<BaseTask> (*)()>& Kinds()
{
    static const std::map<std::string_view, std::unique_ptr<BaseTask> (*)()> kinds = {
        {"ReachPointTask", &Make<ReachPointTask>},
        {"ReachPointTaskBuyTask", &Make<ReachPointTaskBuyTask>},
        {"FinishDrivingBuyTask", &Make<FinishDrivingBuyTask>},
        {"DriveToPointTask", &Make<DriveToPointTask>},
        {"DriveToPointBuyCarTask", &Make<DriveToPointBuyCarTask>},
        {"LeaveACarAtPointTask", &Make<LeaveACarAtPointTask>},
        {"StealAVehicleTask", &Make<StealAVehicleTask>},
        {"CheckAVehicleTast", &Make<CheckAVehicleTast>},
        {"TeleportPlayerToPositionTask", &Make<TeleportPlayerToPositionTask>},
        {"MassacreTask", &Make<MassacreTask>},
        {"MassacreTaskBuyItem", &Make<MassacreTaskBuyItem>},
        {"ComboTask", &Make<ComboTask>},
        {"CollectItemsTask", &Make<CollectItemsTask>},
        {"BuyGameItemTask", &Make<BuyGameItemTask>},
        {"CounterTask", &Make<CounterTask>},
    };
    return kinds;
}

} // namespace

std::unique_ptr<BaseTask> BaseTask::Create(std::string_view typeName)
{
    // The plain step is not in the table, so its full name and an empty tag are handled here.
    if (typeName.empty() || typeName == "Game.GlobalComponent.Qwest.BaseTask")
        return std::make_unique<BaseTask>();
    if (!typeName.starts_with(kindPrefix))
        return nullptr;
    // The prefix is cut off before the lookup: "Game.GlobalComponent.Qwest.ComboTask" is found as
    // "ComboTask".
    const auto found = Kinds().find(typeName.substr(kindPrefix.size()));
    return found == Kinds().end() ? nullptr : found->second();
}

std::string BaseTask::TaggedName(std::string_view kind)
{
    return std::string(kindPrefix) + std::string(kind);
}

BaseTask::~BaseTask() = default;

void BaseTask::Fields(QwestFields& fields)
{
    fields.Member("TaskText", TaskText);
    // Links point to other tasks, which may be shared, so they are not stored as plain values.
    fields.Link("NextTask", NextTask);
    fields.Link("PrevTask", PrevTask);
    fields.Member("AdditionalTimer", AdditionalTimer);
    fields.Member("DialogData", DialogData);
    fields.Member("EndDialogData", EndDialogData);
}

void BaseTask::Init(Qwest& qwest)
{
    CurrentQwest = qwest;
}

void BaseTask::TaskStart()
{
    // Without a manager there is no massacre flag to respect, and the dialog is shown.
    if (!Manager() || !Manager()->MassacreTaskActive)
        StartDialog(DialogData);
}

void BaseTask::Finished(bool onSucces)
{
    if (onSucces)
        StartDialog(EndDialogData);
    Target = nullptr;
}

void BaseTask::StartDialog(const std::string& dialog) const
{
    if (CurrentQwest)
        CurrentQwest->StartSelectedDialog(dialog);
}

bool BaseTask::IsCurrent() const
{
    return CurrentQwest && CurrentQwest->GetCurrentTask() == this;
}

void BaseTask::MoveOn()
{
    // A late signal from a task that the quest has already left is dropped here, so it cannot skip
    // a step.
    if (IsCurrent())
        CurrentQwest->MoveToTask(NextTask);
}

void BaseTask::FallBack()
{
    if (IsCurrent())
        CurrentQwest->MoveToTask(PrevTask);
}

Ref<GameEventManager> BaseTask::Manager()
{
    return GameEventManager::HasInstance() ? GameEventManager::Instance() : nullptr;
}

bool BaseTask::OnHold() const
{
    const Ref<GameEventManager> manager = Manager();
    return manager && CurrentQwest && manager->IsOnHold(CurrentQwest);
}

} // namespace Game
