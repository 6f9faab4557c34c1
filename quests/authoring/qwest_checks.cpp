// What the content check asks of the quest tree, beyond what loading it enforces.
#include "quests/authoring/qwest_nodes.h"

#include "items/catalogue/game_item.h"
#include "navigation/marks/ui_mark_manager.h"

#include "quests/dialogs/dialog.h"
#include "quests/qwests/qwest.h"
#include "quests/tasks/combat_tasks.h"
#include "quests/tasks/point_tasks.h"
#include <set>

namespace Game {

namespace {

/// The catalogue's IDs, when the catalogue is in the same tree; empty when it is not there to ask.
std::set<int> CatalogueIds(const Object& anywhere)
{
    std::set<int> ids;
    // Inactive objects are searched too, so an item that is switched off still counts as existing.
    for (const Ref<GameItem>& item : anywhere.Root().GetComponentsInChildren<GameItem>(Inactive::Include))
        ids.insert(item->ID);
    return ids;
}

/// The screen marks' types, when their list is in the same tree.
const GlobalComponent::MarkListBase* MarkTypes(const Object& anywhere)
{
    const auto screen = anywhere.Root().GetComponentInChildren<GlobalComponent::UIMarkManager>(Inactive::Include);
    // Null covers both a missing mark manager and one without a list; in either case Quest skips
    // the check of mark types.
    return screen && screen->m_MarksData ? screen->m_MarksData.Get() : nullptr;
}

/// The mark types that a task asks for.
std::vector<std::string> MarksOf(const BaseTask& task)
{
    if (const auto* steal = dynamic_cast<const StealAVehicleTask*>(&task))
        return {steal->markVisualType};
    if (const auto* check = dynamic_cast<const CheckAVehicleTast*>(&task))
        return {check->markVisualType};
    if (const auto* massacre = dynamic_cast<const MassacreTask*>(&task))
        return {massacre->MarksTypeNPC};
    if (const auto* collect = dynamic_cast<const CollectItemsTask*>(&task))
        return {collect->MarksTypeNPC, collect->MarksTypePickUp};
    // Other kinds of task give an empty list, so the loop over their marks does nothing.
    return {};
}

bool NeedsWayBack(const BaseTask& task)
{
    return dynamic_cast<const DriveToPointTask*>(&task) || dynamic_cast<const CollectItemsTask*>(&task);
}

bool IsBuyKind(const BaseTask& task)
{
    return dynamic_cast<const ReachPointTaskBuyTask*>(&task) || dynamic_cast<const DriveToPointBuyCarTask*>(&task);
}

// Writes one line per fault into the caller's vector, which it holds by reference and must not
// outlive. A single instance has to serve all quests, because the dialog names it remembers are
// compared across them.
class Faults {
public:
    Faults(std::vector<std::string>& lines, std::set<int> items, const GlobalComponent::MarkListBase* marks)
        : lines(lines), items(std::move(items)), marks(marks)
    {
    }

    void Quest(const Qwest& qwest)
    {
        if (qwest.TasksList.empty())
            Add(qwest, "has no tasks");
        Item(qwest, qwest.Rewards.ItemRewardID, "its reward");
        Dialog(qwest, qwest.StartDialog);
        Dialog(qwest, qwest.EndDialog);
        const bool buys = dynamic_cast<const QuestForBuyItem*>(&qwest);
        for (const Ref<BaseTask>& task : qwest.TasksList) {
            // A task without text is named by its type, so that the line still points at
            // something.
            const std::string what = task->TaskText.empty() ? task->TypeName() : task->TaskText;
            if (NeedsWayBack(*task) && !task->PrevTask)
                Add(qwest, fmt::format("task \"{}\" has no PrevTask, so falling back would complete the quest", what));
            if (IsBuyKind(*task) && !buys)
                Add(qwest, fmt::format("task \"{}\" belongs in a buy-item quest", what));
            if (const auto* buy = dynamic_cast<const BuyGameItemTask*>(task.Get()))
                Item(qwest, buy->ItemID, what);
            // Zero stands for no weapon asked for.
            if (const auto* massacre = dynamic_cast<const MassacreTask*>(task.Get());
                massacre && massacre->WeaponItemID)
                Item(qwest, massacre->WeaponItemID, what);
            if (const auto* leave = dynamic_cast<const LeaveACarAtPointTask*>(task.Get()))
                Dialog(qwest, leave->AtPointDialog);
            // A negative index means that the list does not know the type.
            for (const std::string& type : MarksOf(*task))
                if (marks && marks->GetIndexByType(type) < 0)
                    Add(qwest, fmt::format("task \"{}\" asks for the unknown mark type \"{}\"", what, type));
            Dialog(qwest, task->DialogData);
            Dialog(qwest, task->EndDialogData);
        }
    }

private:
    void Add(const Qwest& qwest, const std::string& fault)
    {
        lines.push_back(fmt::format("quest {} {}", qwest.Name, fault));
    }

    void Item(const Qwest& qwest, int id, const std::string& what)
    {
        // An ID of 0 names no item, and an empty catalogue set means there was none to ask.
        // Without that second test, every item named would be reported.
        if (id && !items.empty() && !items.contains(id))
            Add(qwest, fmt::format("names item {} in {}, which the catalogue lacks", id, what));
    }

    void Dialog(const Qwest& qwest, const std::string& text)
    {
        // Text this short counts as no dialog at all, so an empty field is not reported as
        // unreadable.
        if (text.size() <= Qwest::MinCharDialogLength)
            return;
        try {
            // The type needs its namespace here, since inside this class the plain name means the
            // method.
            const Game::Dialog dialog = Game::Dialog::FromJson(text);
            // The first text seen under a name is kept and later ones are compared with it. Two
            // quests sharing the very same dialog pass; the same name over a different text is
            // reported for the later quest.
            const auto [earlier, added] = dialogs.emplace(dialog.DialogName, text);
            if (!added && earlier->second != text)
                Add(qwest, fmt::format("repeats the dialog name \"{}\"", dialog.DialogName));
        } catch (const Error& error) {
            // An unreadable dialog becomes a line of its own, so the checking goes on with the
            // next one.
            Add(qwest, fmt::format("has a dialog that cannot be read: {}", error.what()));
        }
    }

    std::vector<std::string>& lines;
    std::set<int> items;
    const GlobalComponent::MarkListBase* marks;
    std::map<std::string, std::string> dialogs;
};

} // namespace

std::vector<std::string> QwestMaker::ContentFaults() const
{
    std::vector<std::string> lines;
    try {
        // The quests are built anew for the check and live until the end of this block, which
        // covers the loop that reads them. Rebuild is not const, hence the cast.
        const std::vector<std::unique_ptr<Qwest>> qwests = const_cast<QwestMaker*>(this)->Rebuild();
        Faults faults(lines, CatalogueIds(GetObject()), MarkTypes(GetObject()));
        for (const std::unique_ptr<Qwest>& qwest : qwests)
            faults.Quest(*qwest);
    } catch (const Error& error) {
        // A quest tree that fails to load ends the check, and its error is added as the last line
        // after any faults already found.
        lines.push_back(error.what());
    }
    return lines;
}

} // namespace Game
