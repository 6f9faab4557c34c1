/*
 * Turns a tree of authored quest objects into Qwest objects with their tasks, and registers the
 * component classes and their fields. QwestMaker::Rebuild numbers the quests, walks the tree from
 * the container down and calls QwestNode::ToPo for each quest it reaches. That call gets a task
 * from each child TaskNode, turns links between nodes into links between tasks in a second pass,
 * and hands the tasks to the virtual GetTask. A rebuild changes nothing on the nodes except quest
 * ids.
 */
#include "quests/authoring/qwest_nodes.h"

#include "items/catalogue/game_item.h"
#include "navigation/minimap/map_marks.h"
#include "navigation/pickups/quest_pick_up.h"
#include "quests/bus/game_event_manager.h"
#include "quests/dialogs/dialog.h"
#include "quests/qwests/qwest.h"
#include "quests/qwests/qwest_list.h"
#include "quests/tasks/combat_tasks.h"
#include "quests/tasks/point_tasks.h"

namespace Game {

REGISTER_CLASS(QwestMaker, Component);
REGISTER_CLASS(QwestNode, Component);
REGISTER_CLASS(QuestNodeBuyItem, QwestNode);
REGISTER_CLASS(TaskNode, Component);
REGISTER_CLASS(ReachPointTaskNode, TaskNode);
REGISTER_CLASS(ReachPointTaskNodeBuyItem, ReachPointTaskNode);
REGISTER_CLASS(FinishDrivingAndBuyingQuestNode, ReachPointTaskNode);
REGISTER_CLASS(DriveToPointTaskNode, TaskNode);
REGISTER_CLASS(DriveToPointTaskNodeBuyItem, DriveToPointTaskNode);
REGISTER_CLASS(LeaveACarAtPointTaskNode, DriveToPointTaskNode);
REGISTER_CLASS(StealAVehicleTaskNode, TaskNode);
REGISTER_CLASS(UseAVehicleTaskNode, TaskNode);
REGISTER_CLASS(TeleportPlayerToPositionTaskNode, TaskNode);
REGISTER_CLASS(MassacreTaskNode, TaskNode);
REGISTER_CLASS(MassacareBuyItemNode, TaskNode);
REGISTER_CLASS(ComboTaskNode, TaskNode);
REGISTER_CLASS(CollectItemTaskNode, TaskNode);
REGISTER_CLASS(BuyGameItemTaskNode, TaskNode);
REGISTER_CLASS(CounterTaskNode, TaskNode);

namespace {

// Text typed on the node wins, and the asset is turned to JSON only when that text is empty. With
// neither, the result is an empty string.
std::string DialogText(const std::string& text, const Ref<DialogAsset>& asset)
{
    if (!text.empty() || !asset)
        return text;
    return asset->Dialog.ToJson();
}

// Looks at direct children only: a quest under a child that carries no QwestNode is not found, and
// an inactive child drops out together with the quests below it.
std::vector<Ref<QwestNode>> QuestChildren(const Object& node)
{
    std::vector<Ref<QwestNode>> children;
    for (const Ref<Object>& child : node.Children())
        if (child->IsActive())
            if (const Ref<QwestNode> quest = child->GetComponent<QwestNode>())
                children.push_back(quest);
    return children;
}

} // namespace

// The maker.

void QwestMaker::Describe(TypeInfo<QwestMaker>& type)
{
    // Reading this property runs a full rebuild, so it also writes ids into unnumbered nodes. It
    // gives 0 when the manager or container is not found, and -1 when the rebuild throws an Error.
    type.Property("QwestCount", [](QwestMaker& maker) {
        try {
            return static_cast<int>(maker.Rebuild().size());
        } catch (const Error&) {
            return -1;
        }
    });
}

Ref<Object> QwestMaker::Container() const
{
    return GetObject().ChildCount() > 0 ? GetObject().Child(0) : nullptr;
}

// Counts the nodes that already have an id and numbers the rest from that count. With ids 0, -1,
// 1, -1 the count is 2, so the two open nodes get 2 and 3. The ids stay in the nodes, so a later
// call finds them set and leaves them alone.
void QwestMaker::SetupQuestIDs(Object& container)
{
    const std::vector<Ref<QwestNode>> nodes = container.GetComponentsInChildren<QwestNode>();
    int next = static_cast<int>(
        std::ranges::count_if(nodes, [](const Ref<QwestNode>& node) { return node->AnaltyicsIdentificator >= 0; }));
    for (const Ref<QwestNode>& node : nodes)
        if (node->AnaltyicsIdentificator < 0)
            node->AnaltyicsIdentificator = next++;
}

// A missing manager or container is logged and gives an empty list. An exception from a node's
// ToPo passes through to the caller, and the quests built so far are freed.
std::vector<std::unique_ptr<Qwest>> QwestMaker::Rebuild()
{
    std::vector<std::unique_ptr<Qwest>> list;
    if (!GetComponentInParent<GameEventManager>()) {
        Log::Error("GameEventManager not found");
        return list;
    }
    const Ref<Object> container = Container();
    if (!container) {
        Log::Error("QwestContainer not found");
        return list;
    }
    // Must come before the quests are built, because Fill copies the id from the node into the
    // quest.
    SetupQuestIDs(*container);
    for (const Ref<QwestNode>& root : QuestChildren(*container)) {
        std::unique_ptr<Qwest> qwest = root->ToPo();
        qwest->Name = root->GetObject().Name();
        // Taken before the move, since qwest is null afterwards. The reference stays valid while
        // the list grows: the vector moves its pointers, not the quests they own.
        Qwest& built = *qwest;
        list.push_back(std::move(qwest));
        QwestNodeBypass(list, root->GetObject(), built);
    }
    return list;
}

// Goes depth first, so a quest stands ahead of its descendants, and those ahead of its next
// sibling. For roots A and B, where A has children A1 and A2 and A1 has a child X, the list reads
// A, A1, X, A2, B. The list is what owns the quests.
void QwestMaker::QwestNodeBypass(std::vector<std::unique_ptr<Qwest>>& list, const Object& node, Qwest& qwest)
{
    for (const Ref<QwestNode>& child : QuestChildren(node)) {
        std::unique_ptr<Qwest> built = child->ToPo();
        built->Name = child->GetObject().Name();
        built->ParentQwest = qwest;
        qwest.QwestTree.push_back(*built);
        Qwest& childQwest = *built;
        list.push_back(std::move(built));
        QwestNodeBypass(list, child->GetObject(), childQwest);
    }
}

// The quests must live until WriteQwestList has read them, so qwests keeps them for the whole
// call. An exception from Rebuild is not caught here.
std::string QwestMaker::RebuildText()
{
    const std::vector<std::unique_ptr<Qwest>> qwests = Rebuild();
    std::vector<Ref<Qwest>> list;
    for (const std::unique_ptr<Qwest>& qwest : qwests)
        list.push_back(*qwest);
    return WriteQwestList(list);
}

// The node of a quest.

void QwestNode::Describe(TypeInfo<QwestNode>& type)
{
    type.Field("QwestTitle", &QwestNode::QwestTitle)
        .Field("Rewards", &QwestNode::Rewards)
        .Field("ShowQwestCompletePanel", &QwestNode::ShowQwestCompletePanel)
        .Field("TimerValue", &QwestNode::TimerValue)
        .Field("RepeatableQuest", &QwestNode::RepeatableQuest)
        .Field("StartDialog", &QwestNode::StartDialog)
        .Field("EndDialog", &QwestNode::EndDialog)
        .Field("StartDialogAsset", &QwestNode::StartDialogAsset)
        .Field("EndDialogAsset", &QwestNode::EndDialogAsset)
        .Field("MMMark", &QwestNode::MMMark)
        .Field("StartPosition", &QwestNode::StartPosition)
        .Field("AdditionalPointRadius", &QwestNode::AdditionalPointRadius)
        .Field("AnaltyicsIdentificator", &QwestNode::AnaltyicsIdentificator)
        .Field("IsDebug", &QwestNode::IsDebug);
}

// Builds the tasks first and links them second, since a link may name a node further down that has
// no task yet. Entry i of built and of nodes belongs to the same child. Inactive children are not
// filtered out, so an inactive task node still gives a task.
std::unique_ptr<Qwest> QwestNode::ToPo() const
{
    std::vector<std::unique_ptr<BaseTask>> tasks;
    std::vector<BaseTask*> built;
    std::vector<const TaskNode*> nodes;
    for (const Ref<Object>& child : GetObject().Children()) {
        // A child without a TaskNode, such as a child quest, is passed over here; QwestNodeBypass
        // picks the quests up.
        const Ref<TaskNode> node = child->GetComponent<TaskNode>();
        if (!node)
            continue;
        tasks.push_back(node->ToPo());
        BaseTask* task = tasks.back().get();
        // Neighbours are chained in child order here, then ProceedTaskLinks sets both links again
        // from the node's own fields. What remains is the authored link, and a field left empty
        // ends as null.
        if (!built.empty()) {
            built.back()->NextTask = *task;
            task->PrevTask = *built.back();
        }
        built.push_back(task);
        nodes.push_back(node.Get());
    }
    for (size_t index = 0; index < built.size(); ++index)
        nodes[index]->ProceedTaskLinks(*built[index], built, nodes);
    // The mark is stored as its object's place among its siblings, so reordering the marks changes
    // the id at the next rebuild. -1 stands for no mark.
    const int markid = MMMark ? MMMark->GetObject().SiblingIndex() : -1;
    return GetTask(std::move(tasks), markid);
}

// Used by both versions of GetTask, so the common fields are copied in one place. Name,
// ParentQwest and QwestTree are left to the maker, which walks the tree.
void QwestNode::Fill(Qwest& qwest, int markid) const
{
    qwest.QwestTitle = QwestTitle;
    qwest.Rewards = Rewards;
    qwest.ShowQwestCompletePanel = ShowQwestCompletePanel;
    qwest.TimerValue = TimerValue;
    qwest.RepeatableQuest = RepeatableQuest;
    qwest.StartDialog = DialogText(StartDialog, StartDialogAsset);
    qwest.EndDialog = DialogText(EndDialog, EndDialogAsset);
    qwest.MMMarkId = markid;
    qwest.StartPosition = StartPosition ? StartPosition->Position() : GetObject().Position();
    qwest.AdditionalStartPointRadius = AdditionalPointRadius;
    qwest.AnaltyicsIdentificator = AnaltyicsIdentificator;
}

// Virtual so that a derived node can make another kind of quest from the same tasks. They arrive
// already linked, and their ownership passes to the quest.
std::unique_ptr<Qwest> QwestNode::GetTask(std::vector<std::unique_ptr<BaseTask>> tasks, int markid) const
{
    auto qwest = std::make_unique<Qwest>(std::move(tasks));
    Fill(*qwest, markid);
    return qwest;
}

void QuestNodeBuyItem::Describe(TypeInfo<QuestNodeBuyItem>& type)
{
    type.Field("BuyItemReward", &QuestNodeBuyItem::BuyItemReward);
}

// QuestForBuyItem is made from a filled quest and not from a task list, so the common fields go
// through a plain Qwest first. The tasks then move in one at a time, in child order.
std::unique_ptr<Qwest> QuestNodeBuyItem::GetTask(std::vector<std::unique_ptr<BaseTask>> tasks, int markid) const
{
    Qwest plain;
    Fill(plain, markid);
    auto qwest = std::make_unique<QuestForBuyItem>(plain);
    for (std::unique_ptr<BaseTask>& task : tasks)
        qwest->AddTask(std::move(task));
    qwest->buyItemReward = BuyItemReward;
    return qwest;
}

// The nodes of tasks.

void TaskNode::Describe(TypeInfo<TaskNode>& type)
{
    type.Field("TaskText", &TaskNode::TaskText)
        .Field("AdditionalTimer", &TaskNode::AdditionalTimer)
        .Field("DialogData", &TaskNode::DialogData)
        .Field("EndDialogData", &TaskNode::EndDialogData)
        .Field("DialogAsset", &TaskNode::DialogAsset)
        .Field("EndDialogAsset", &TaskNode::EndDialogAsset)
        .Field("PrevTask", &TaskNode::PrevTask)
        .Field("NextTask", &TaskNode::NextTask)
        .Field("IsDebug", &TaskNode::IsDebug);
}

// Derived nodes override this, make their own task type and call ToPoBase for the common part.
// Links are left out, because the tasks they lead to may not exist yet.
std::unique_ptr<BaseTask> TaskNode::ToPo() const
{
    auto task = std::make_unique<BaseTask>();
    ToPoBase(*task);
    return task;
}

void TaskNode::ToPoBase(BaseTask& task) const
{
    task.TaskText = TaskText;
    task.AdditionalTimer = AdditionalTimer;
    task.DialogData = DialogText(DialogData, DialogAsset);
    task.EndDialogData = DialogText(EndDialogData, EndDialogAsset);
}

void TaskNode::ProceedTaskLinks(BaseTask& task, const std::vector<BaseTask*>& tasks,
                                const std::vector<const TaskNode*>& nodes) const
{
    task.NextTask = GetBaseTask(NextTask.Get(), tasks, nodes);
    task.PrevTask = GetBaseTask(PrevTask.Get(), tasks, nodes);
}

// Finds the node by address and returns the task at the same index: a node at index 2 gives
// tasks[2], so the two lists must match entry for entry. Null is a valid empty link, but a node of
// another quest is an error.
Ref<BaseTask> TaskNode::GetBaseTask(const TaskNode* node, const std::vector<BaseTask*>& tasks,
                                    const std::vector<const TaskNode*>& nodes) const
{
    if (!node)
        return nullptr;
    const auto found = std::ranges::find(nodes, node);
    if (found == nodes.end()) {
        // A root object has no parent, hence the empty name. For a node Drive at index 1 under
        // Trip that links to Talk at index 0, the message ends in Trip->Drive(1)-Talk(0).
        const std::string parent = GetObject().Parent() ? GetObject().Parent()->Name() : std::string();
        Fail("TaskNode-Task corresponding failed {4}->{0}({1})-{2}({3}) ", GetObject().Name(),
             GetObject().SiblingIndex(), node->GetObject().Name(), node->GetObject().SiblingIndex(), parent);
    }
    return *tasks[found - nodes.begin()];
}

// The result is a set of coordinates read at build time, so moving the object later changes
// nothing until the next rebuild.
Vector3 TaskNode::PointOf(const Ref<Object>& transform) const
{
    return transform ? transform->Position() : GetObject().Position();
}

void ReachPointTaskNode::Describe(TypeInfo<ReachPointTaskNode>& type)
{
    type.Field("PointPosition", &ReachPointTaskNode::PointPosition)
        .Field("AdditionalPointRadius", &ReachPointTaskNode::AdditionalPointRadius);
}

// Shared by the three point nodes, which differ only in the type of task. Task must derive from
// BaseTask and have both fields set below.
template <class Task>
std::unique_ptr<BaseTask> ReachPointTaskNode::Point() const
{
    auto task = std::make_unique<Task>();
    ToPoBase(*task);
    task->PointPosition = PointOf(PointPosition);
    task->AdditionalPointRadius = AdditionalPointRadius;
    return task;
}

std::unique_ptr<BaseTask> ReachPointTaskNode::ToPo() const
{
    return Point<ReachPointTask>();
}

std::unique_ptr<BaseTask> ReachPointTaskNodeBuyItem::ToPo() const
{
    return Point<ReachPointTaskBuyTask>();
}

std::unique_ptr<BaseTask> FinishDrivingAndBuyingQuestNode::ToPo() const
{
    return Point<FinishDrivingBuyTask>();
}

void DriveToPointTaskNode::Describe(TypeInfo<DriveToPointTaskNode>& type)
{
    type.Field("PointPosition", &DriveToPointTaskNode::PointPosition)
        .Field("VehicleName", &DriveToPointTaskNode::VehicleName)
        .Field("PointRadius", &DriveToPointTaskNode::PointRadius)
        .Field("VehicleType", &DriveToPointTaskNode::VehicleType);
}

// Unlike Point, this returns the concrete task type, so LeaveACarAtPointTaskNode can set further
// fields before returning it as a BaseTask.
template <class Task>
std::unique_ptr<Task> DriveToPointTaskNode::Drive() const
{
    auto task = std::make_unique<Task>();
    ToPoBase(*task);
    task->PointPosition = PointOf(PointPosition);
    task->SpecificVehicleName = VehicleName;
    task->PointRadius = PointRadius;
    task->VehicleType = VehicleType;
    return task;
}

std::unique_ptr<BaseTask> DriveToPointTaskNode::ToPo() const
{
    return Drive<DriveToPointTask>();
}

std::unique_ptr<BaseTask> DriveToPointTaskNodeBuyItem::ToPo() const
{
    return Drive<DriveToPointBuyCarTask>();
}

void LeaveACarAtPointTaskNode::Describe(TypeInfo<LeaveACarAtPointTaskNode>& type)
{
    type.Field("LeaveRange", &LeaveACarAtPointTaskNode::LeaveRange)
        .Field("AtPointDialog", &LeaveACarAtPointTaskNode::AtPointDialog)
        .Field("AtPointDialogAsset", &LeaveACarAtPointTaskNode::AtPointDialogAsset);
}

// PointRadius and LeaveRange are separate distances, 2 and 10 by default; Drive copies the first
// and this method the second.
std::unique_ptr<BaseTask> LeaveACarAtPointTaskNode::ToPo() const
{
    std::unique_ptr<LeaveACarAtPointTask> task = Drive<LeaveACarAtPointTask>();
    task->Range = LeaveRange;
    task->AtPointDialog = DialogText(AtPointDialog, AtPointDialogAsset);
    return task;
}

void StealAVehicleTaskNode::Describe(TypeInfo<StealAVehicleTaskNode>& type)
{
    type.Field("VehicleName", &StealAVehicleTaskNode::VehicleName)
        .Field("VehicleType", &StealAVehicleTaskNode::VehicleType)
        .Field("MarksCount", &StealAVehicleTaskNode::MarksCount)
        .Field("MarksType", &StealAVehicleTaskNode::MarksType);
}

std::unique_ptr<BaseTask> StealAVehicleTaskNode::ToPo() const
{
    auto task = std::make_unique<StealAVehicleTask>();
    ToPoBase(*task);
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = VehicleType;
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    return task;
}

void UseAVehicleTaskNode::Describe(TypeInfo<UseAVehicleTaskNode>& type)
{
    type.Field("MarksCount", &UseAVehicleTaskNode::MarksCount)
        .Field("MarksType", &UseAVehicleTaskNode::MarksType)
        .Field("carSpawnPointPosition", &UseAVehicleTaskNode::carSpawnPointPosition)
        .Field("VehicleName", &UseAVehicleTaskNode::VehicleName)
        .Field("VehicleType", &UseAVehicleTaskNode::VehicleType);
}

std::unique_ptr<BaseTask> UseAVehicleTaskNode::ToPo() const
{
    auto task = std::make_unique<CheckAVehicleTast>();
    ToPoBase(*task);
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    task->carSpawnPoint = PointOf(carSpawnPointPosition);
    return task;
}

void TeleportPlayerToPositionTaskNode::Describe(TypeInfo<TeleportPlayerToPositionTaskNode>& type)
{
    type.Field("m_TargetPositon", &TeleportPlayerToPositionTaskNode::m_TargetPositon)
        .Field("m_TargetRotation", &TeleportPlayerToPositionTaskNode::m_TargetRotation)
        .Field("m_LoadPositionFromTargetTransform",
               &TeleportPlayerToPositionTaskNode::m_LoadPositionFromTargetTransform)
        .Field("m_TargetPoint", &TeleportPlayerToPositionTaskNode::m_TargetPoint);
}

// Overwrites the typed pose, which ToPo then uses even with the flag off. Without a point the
// typed values are kept.
void TeleportPlayerToPositionTaskNode::UpdatePostions()
{
    if (!m_TargetPoint)
        return;
    m_TargetPositon = m_TargetPoint->Position();
    m_TargetRotation = m_TargetPoint->Rotation();
}

std::unique_ptr<BaseTask> TeleportPlayerToPositionTaskNode::ToPo() const
{
    auto task = std::make_unique<TeleportPlayerToPositionTask>();
    ToPoBase(*task);
    task->targetPosition = m_TargetPositon;
    task->targetRotarion = m_TargetRotation;
    // The point replaces the typed pose only when the flag is set and a point is given. With the
    // flag set but no point, the typed pose still applies. Position and rotation come from the
    // same source either way.
    if (m_LoadPositionFromTargetTransform && m_TargetPoint) {
        task->targetPosition = m_TargetPoint->Position();
        task->targetRotarion = m_TargetPoint->Rotation();
    }
    return task;
}

void MassacreTaskNode::Describe(TypeInfo<MassacreTaskNode>& type)
{
    type.Field("WeaponItemID", &MassacreTaskNode::WeaponItemID)
        .Field("RequiredVictimsCount", &MassacreTaskNode::RequiredVictimsCount)
        .Field("OfferWeapon", &MassacreTaskNode::OfferWeapon)
        .Field("MarksTypeNPC", &MassacreTaskNode::MarksTypeNPC)
        .Field("MarksCount", &MassacreTaskNode::MarksCount);
}

std::unique_ptr<BaseTask> MassacreTaskNode::ToPo() const
{
    auto task = std::make_unique<MassacreTask>();
    ToPoBase(*task);
    task->WeaponItemID = WeaponItemID;
    task->RequiredVictimsCount = RequiredVictimsCount;
    task->OfferWeapon = OfferWeapon;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksCount = MarksCount;
    return task;
}

void MassacareBuyItemNode::Describe(TypeInfo<MassacareBuyItemNode>& type)
{
    type.Field("RequiredVictimsCount", &MassacareBuyItemNode::RequiredVictimsCount)
        .Field("MarksTypeNPC", &MassacareBuyItemNode::MarksTypeNPC)
        .Field("MarksCount", &MassacareBuyItemNode::MarksCount);
}

// The node has no weapon fields, so whatever else the task holds keeps the value it was
// constructed with.
std::unique_ptr<BaseTask> MassacareBuyItemNode::ToPo() const
{
    auto task = std::make_unique<MassacreTaskBuyItem>();
    ToPoBase(*task);
    task->RequiredVictimsCount = RequiredVictimsCount;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksCount = MarksCount;
    return task;
}

void ComboTaskNode::Describe(TypeInfo<ComboTaskNode>& type)
{
    type.Field("WeaponDependent", &ComboTaskNode::WeaponDependent)
        .Field("RequiredWeapon", &ComboTaskNode::RequiredWeapon)
        .Field("RequiredComboCount", &ComboTaskNode::RequiredComboCount);
}

std::unique_ptr<BaseTask> ComboTaskNode::ToPo() const
{
    auto task = std::make_unique<ComboTask>();
    ToPoBase(*task);
    task->WeaponDependent = WeaponDependent;
    task->RequiredWeapon = RequiredWeapon;
    task->RequiredComboCount = RequiredComboCount;
    return task;
}

void CollectItemTaskNode::Describe(TypeInfo<CollectItemTaskNode>& type)
{
    type.Field("ItemCount", &CollectItemTaskNode::ItemCount)
        .Field("QwestPickupType", &CollectItemTaskNode::QwestPickupType)
        .Field("TagetFaction", &CollectItemTaskNode::TagetFaction)
        .Field("MarksCount", &CollectItemTaskNode::MarksCount)
        .Field("MarksTypeNPC", &CollectItemTaskNode::MarksTypeNPC)
        .Field("MarksTypePickUp", &CollectItemTaskNode::MarksTypePickUp);
}

std::unique_ptr<BaseTask> CollectItemTaskNode::ToPo() const
{
    auto task = std::make_unique<CollectItemsTask>();
    ToPoBase(*task);
    task->InitialCountToCollect = ItemCount;
    task->PickupType = QwestPickupType;
    task->TargetFaction = TagetFaction;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksTypePickUp = MarksTypePickUp;
    return task;
}

void BuyGameItemTaskNode::Describe(TypeInfo<BuyGameItemTaskNode>& type)
{
    type.Field("ItemID", &BuyGameItemTaskNode::ItemID)
        .Field("AddMoneyBeforeStartTask", &BuyGameItemTaskNode::AddMoneyBeforeStartTask)
        .Field("InGems", &BuyGameItemTaskNode::InGems);
}

std::unique_ptr<BaseTask> BuyGameItemTaskNode::ToPo() const
{
    auto task = std::make_unique<BuyGameItemTask>();
    ToPoBase(*task);
    task->ItemID = ItemID;
    task->AddMoneyBeforeStartTask = AddMoneyBeforeStartTask;
    task->InGems = InGems;
    return task;
}

void CounterTaskNode::Describe(TypeInfo<CounterTaskNode>& type)
{
    type.Field("Counts", &CounterTaskNode::Counts).Field("ReturnTask", &CounterTaskNode::ReturnTask);
}

// ReturnTask is not set here, because its target may not be built yet; ProceedTaskLinks fills it
// in.
std::unique_ptr<BaseTask> CounterTaskNode::ToPo() const
{
    auto task = std::make_unique<CounterTask>();
    ToPoBase(*task);
    task->TaskChecksCount = Counts;
    return task;
}

void CounterTaskNode::ProceedTaskLinks(BaseTask& task, const std::vector<BaseTask*>& tasks,
                                       const std::vector<const TaskNode*>& nodes) const
{
    // Without the base call the authored next and previous links would not be applied.
    TaskNode::ProceedTaskLinks(task, tasks, nodes);
    // The cast holds because ToPo above makes a CounterTask and QwestNode::ToPo hands each task
    // back to the node that made it. A derived node with its own ToPo must still return a
    // CounterTask.
    static_cast<CounterTask&>(task).ReturnTask = GetBaseTask(ReturnTask.Get(), tasks, nodes);
}

} // namespace Game
