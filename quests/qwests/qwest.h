// A quest: a chain of tasks with a title, a start place, dialogs, an optional countdown, a reward and a place in the
// tree of quests, whose children open when it is done.
#pragma once

#include "quests/rewards/universal_reward.h"

namespace Game {

class BaseTask;
class MarkForMiniMap;
class QwestFields;

class Qwest : public Tracked {
public:
    /// A dialog text no longer than this is no dialog: "{}" is what an empty one looks like.
    static constexpr size_t MinCharDialogLength = 2;

    Qwest();
    /// The first of `tasks` becomes current.
    explicit Qwest(std::vector<std::unique_ptr<BaseTask>> tasks);
    ~Qwest() override;

    /// What the quest list tags this kind with; empty for the plain quest.
    virtual std::string TypeName() const { return {}; }
    virtual void Fields(QwestFields& fields);

    /// Binds the tasks, starts the countdown of a timed quest and the first task.
    void Init();
    /// Ends the current task with success and starts `task`; without one the quest is done and pays.
    void MoveToTask(Ref<BaseTask> task);

    Ref<BaseTask> GetCurrentTask() const { return currentTask; }
    /// Empty without a current task or when it points nowhere.
    Ref<Object> GetQwestTarget() const;
    /// The title and the current task's status.
    std::string GetQwestStatus() const;
    bool IsTimeQwest() const { return TimerValue > 0; }
    void StartSelectedDialog(const std::string& dialog) const;
    void SendAnalyticsOnStart() const;
    void SendAnalyticsOnEnd() const;

    /// Takes the task and appends it to `TasksList`.
    BaseTask& AddTask(std::unique_ptr<BaseTask> task);
    /// Takes a task that `TasksList` or a link will name.
    BaseTask& Own(std::unique_ptr<BaseTask> task);

    std::string Name;       ///< the key in the completed-quest table
    std::string QwestTitle; ///< a text key
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = true;
    float TimerValue = 0; ///< seconds; above 0 makes it a timed quest
    bool RepeatableQuest = false;
    int MMMarkId = -1; ///< index of the start mark among the manager's map marks
    Ref<Game::MarkForMiniMap> MarkForMiniMap;
    std::vector<Ref<BaseTask>> TasksList;
    Ref<Qwest> ParentQwest;
    std::vector<Ref<Qwest>> QwestTree; ///< the direct children
    Vector3 StartPosition;
    float AdditionalStartPointRadius = 0; ///< the start marker is scaled by this + 1
    std::string StartDialog;              ///< dialog JSON
    std::string EndDialog;
    int AnaltyicsIdentificator = 0;

protected:
    /// The quest is done: dialog, feed, reward, pop-up, and the manager hears of it.
    void Complete();

    Ref<BaseTask> currentTask;

private:
    std::vector<std::unique_ptr<BaseTask>> tasks;
};

/// A phone-call quest: it ends by offering its car or its weapon for purchase.
class QuestForBuyItem : public Qwest {
public:
    static constexpr std::string_view OfferHeader = "We are offering you the following goods:";

    using Qwest::Qwest;
    /// Takes everything of `plain` but its name, tasks, tree and analytics number.
    explicit QuestForBuyItem(const Qwest& plain);

    std::string TypeName() const override;
    void Fields(QwestFields& fields) override;

    /// Not an override: only the buy tasks, which know their quest for what it is, end it with the offer.
    void MoveToTask(Ref<BaseTask> task);

    BuyItemReward buyItemReward;
};

} // namespace Game
