// The quests as they are authored: a tree of objects under the quest manager. A `QwestNode` per quest, whose child
// objects are its tasks (a `TaskNode` each) and its child quests. `QwestMaker` turns the tree into the quest list.
#pragma once

#include "core/game.h"
#include "platform/data/checkable.h"
#include "quests/rewards/universal_reward.h"
#include "vehicles/vehicle_types.h"

namespace Game {

class BaseTask;
class DialogAsset;
class MarkForMiniMap;
class Qwest;
class TaskNode;
enum class Faction;
enum class QwestPickupType;
namespace Shop {
enum class WeaponNameList;
}

/// Child 0 of its object holds the root quests.
class QwestMaker : public Component, public Checkable {
public:
    static void Describe(TypeInfo<QwestMaker>& type);

    /// The quests of the tree, each root followed by its subtree; they own their tasks. Throws on a broken link.
    std::vector<std::unique_ptr<Qwest>> Rebuild();
    /// The same, as the quest list's text; logs what is missing and gives nothing then.
    std::string RebuildText();
    std::vector<std::string> ContentFaults() const override;

    static void SetupQuestIDs(Object& container);
    static void QwestNodeBypass(std::vector<std::unique_ptr<Qwest>>& list, const Object& node, Qwest& qwest);

private:
    Ref<Object> Container() const;
};

/// One quest. Its start place is `StartPosition`, or the node itself.
class QwestNode : public Component {
public:
    static void Describe(TypeInfo<QwestNode>& type);

    /// The quest with its tasks.
    std::unique_ptr<Qwest> ToPo() const;
    virtual std::unique_ptr<Qwest> GetTask(std::vector<std::unique_ptr<BaseTask>> tasks, int markid) const;

    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = true;
    float TimerValue = 0;
    bool RepeatableQuest = false;
    std::string StartDialog; ///< dialog JSON; or the assets below
    std::string EndDialog;
    Ref<DialogAsset> StartDialogAsset;
    Ref<DialogAsset> EndDialogAsset;
    Ref<MarkForMiniMap> MMMark;
    Ref<Object> StartPosition;
    float AdditionalPointRadius = 0;
    int AnaltyicsIdentificator = -1; ///< negative: numbered by the maker
    bool IsDebug = false;

protected:
    void Fill(Qwest& qwest, int markid) const;
};

/// A phone-call quest, which ends with the purchase offer.
class QuestNodeBuyItem : public QwestNode {
public:
    static void Describe(TypeInfo<QuestNodeBuyItem>& type);
    std::unique_ptr<Qwest> GetTask(std::vector<std::unique_ptr<BaseTask>> tasks, int markid) const override;

    Game::BuyItemReward BuyItemReward;
};

/// One task; the links name sibling task nodes, and a node without `NextTask` ends its quest.
class TaskNode : public Component {
public:
    static void Describe(TypeInfo<TaskNode>& type);

    /// The plain node makes a step that never moves on by itself.
    virtual std::unique_ptr<BaseTask> ToPo() const;
    void ToPoBase(BaseTask& task) const;
    virtual void ProceedTaskLinks(BaseTask& task, const std::vector<BaseTask*>& tasks,
                                  const std::vector<const TaskNode*>& nodes) const;
    /// The task made by `node`; throws when `node` is no task of this quest.
    Ref<BaseTask> GetBaseTask(const TaskNode* node, const std::vector<BaseTask*>& tasks,
                              const std::vector<const TaskNode*>& nodes) const;

    std::string TaskText;
    float AdditionalTimer = 0;
    std::string DialogData; ///< dialog JSON; or the assets below
    std::string EndDialogData;
    Ref<Game::DialogAsset> DialogAsset;
    Ref<Game::DialogAsset> EndDialogAsset;
    Ref<TaskNode> PrevTask;
    Ref<TaskNode> NextTask;
    bool IsDebug = false;

protected:
    /// A point given by a transform, or the node's own place.
    Vector3 PointOf(const Ref<Object>& transform) const;
};

class ReachPointTaskNode : public TaskNode {
public:
    static void Describe(TypeInfo<ReachPointTaskNode>& type);
    std::unique_ptr<BaseTask> ToPo() const override;

    Ref<Object> PointPosition;
    float AdditionalPointRadius = 0;

protected:
    template <class Task>
    std::unique_ptr<BaseTask> Point() const;
};

class ReachPointTaskNodeBuyItem : public ReachPointTaskNode {
public:
    std::unique_ptr<BaseTask> ToPo() const override;
};

class FinishDrivingAndBuyingQuestNode : public ReachPointTaskNode {
public:
    std::unique_ptr<BaseTask> ToPo() const override;
};

class DriveToPointTaskNode : public TaskNode {
public:
    static void Describe(TypeInfo<DriveToPointTaskNode>& type);
    std::unique_ptr<BaseTask> ToPo() const override;

    Ref<Object> PointPosition;
    VehicleList VehicleName = VehicleList::None;
    float PointRadius = 2;
    Game::VehicleType VehicleType = Game::VehicleType::Any;

protected:
    template <class Task>
    std::unique_ptr<Task> Drive() const;
};

class DriveToPointTaskNodeBuyItem : public DriveToPointTaskNode {
public:
    std::unique_ptr<BaseTask> ToPo() const override;
};

class LeaveACarAtPointTaskNode : public DriveToPointTaskNode {
public:
    static void Describe(TypeInfo<LeaveACarAtPointTaskNode>& type);
    std::unique_ptr<BaseTask> ToPo() const override;

    float LeaveRange = 10;
    std::string AtPointDialog;
    Ref<Game::DialogAsset> AtPointDialogAsset;
};

class StealAVehicleTaskNode : public TaskNode {
public:
    static void Describe(TypeInfo<StealAVehicleTaskNode>& type);
    std::unique_ptr<BaseTask> ToPo() const override;

    VehicleList VehicleName = VehicleList::None;
    Game::VehicleType VehicleType = Game::VehicleType::Any;
    int MarksCount = 5;
    std::string MarksType = "Vehicle";
};

class UseAVehicleTaskNode : public TaskNode {
public:
    static void Describe(TypeInfo<UseAVehicleTaskNode>& type);
    std::unique_ptr<BaseTask> ToPo() const override;

    int MarksCount = 3;
    std::string MarksType = "Vehicle";
    Ref<Object> carSpawnPointPosition;
    VehicleList VehicleName = VehicleList::None; ///< not carried over: the car is the quest's reward
    Game::VehicleType VehicleType = Game::VehicleType::Any;
};

class TeleportPlayerToPositionTaskNode : public TaskNode {
public:
    static void Describe(TypeInfo<TeleportPlayerToPositionTaskNode>& type);
    std::unique_ptr<BaseTask> ToPo() const override;
    /// Takes the pose of `m_TargetPoint` when asked to.
    void UpdatePostions();

    Vector3 m_TargetPositon;
    Quaternion m_TargetRotation = noRotation;
    bool m_LoadPositionFromTargetTransform = false;
    Ref<Object> m_TargetPoint;
};

class MassacreTaskNode : public TaskNode {
public:
    static void Describe(TypeInfo<MassacreTaskNode>& type);
    std::unique_ptr<BaseTask> ToPo() const override;

    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    bool OfferWeapon = true;
    std::string MarksTypeNPC = "Kill";
    int MarksCount = 5;
};

class MassacareBuyItemNode : public TaskNode {
public:
    static void Describe(TypeInfo<MassacareBuyItemNode>& type);
    std::unique_ptr<BaseTask> ToPo() const override;

    int RequiredVictimsCount = 50;
    std::string MarksTypeNPC = "Kill";
    int MarksCount = 5;
};

class ComboTaskNode : public TaskNode {
public:
    static void Describe(TypeInfo<ComboTaskNode>& type);
    std::unique_ptr<BaseTask> ToPo() const override;

    bool WeaponDependent = true;
    Shop::WeaponNameList RequiredWeapon{-2};
    int RequiredComboCount = 10;
};

class CollectItemTaskNode : public TaskNode {
public:
    static void Describe(TypeInfo<CollectItemTaskNode>& type);
    std::unique_ptr<BaseTask> ToPo() const override;

    int ItemCount = 3;
    Game::QwestPickupType QwestPickupType{};
    Faction TagetFaction{2};
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill";
    std::string MarksTypePickUp = "Pickup";
};

class BuyGameItemTaskNode : public TaskNode {
public:
    static void Describe(TypeInfo<BuyGameItemTaskNode>& type);
    std::unique_ptr<BaseTask> ToPo() const override;

    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;
};

class CounterTaskNode : public TaskNode {
public:
    static void Describe(TypeInfo<CounterTaskNode>& type);
    std::unique_ptr<BaseTask> ToPo() const override;
    void ProceedTaskLinks(BaseTask& task, const std::vector<BaseTask*>& tasks,
                          const std::vector<const TaskNode*>& nodes) const override;

    int Counts = 3;
    Ref<TaskNode> ReturnTask;
};

} // namespace Game
