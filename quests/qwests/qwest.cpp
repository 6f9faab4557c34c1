/*
 * Runs a quest from Init through its tasks to completion. Init binds the tasks and starts the
 * first; from then on control returns through MoveToTask, which finishes the current task and
 * starts the given one, or completes the quest when given none. The quest owns its tasks through
 * the private tasks vector, while TasksList and currentTask only refer to them. Dialogs, feed,
 * countdown, rewards and analytics are called along the way.
 */
#include "quests/qwests/qwest.h"

#include "core/feed/in_game_log_manager.h"
#include "quests/bus/game_event_manager.h"
#include "quests/dialogs/dialog_manager.h"
#include "quests/qwests/qwest_fields.h"
#include "quests/tasks/base_task.h"
#include "quests/timed/qwest_timer_manager.h"
#include "quests/views/qwest_complete_view_controller.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/hud/ui_game.h"

namespace Game {

namespace {

Ref<QwestCompleteViewController> CompletionPopup()
{
    const Ref<UIGame> hud = UIGame::Instance();
    return hud ? hud->questCompleteUI : nullptr;
}

void SendAnalytics(std::string_view label, int number)
{
    if (IAnalyticsManager* analytics = BaseAnalyticsManager::Instance())
        analytics->SendEvent(std::string(label), "Quest", std::to_string(number));
}

} // namespace

Qwest::Qwest() = default;

Qwest::Qwest(std::vector<std::unique_ptr<BaseTask>> tasks)
{
    for (std::unique_ptr<BaseTask>& task : tasks)
        AddTask(std::move(task));
    // Lets GetQwestTarget and GetQwestStatus answer before Init, which picks the same front task
    // again.
    if (!TasksList.empty())
        currentTask = TasksList.front();
}

Qwest::~Qwest() = default;

// The same walk serves writing and reading, so one entry covers both. The names are keys in stored
// lists, odd spellings included: after a rename, older data would no longer fill that member, and
// it would keep its default.
void Qwest::Fields(QwestFields& fields)
{
    fields.Member("Name", Name);
    fields.Member("QwestTitle", QwestTitle);
    fields.Member("Rewards", Rewards);
    fields.Member("ShowQwestCompletePanel", ShowQwestCompletePanel);
    fields.Member("TimerValue", TimerValue);
    fields.Member("RepeatableQuest", RepeatableQuest);
    fields.Member("MMMarkId", MMMarkId);
    fields.Links("TasksList", TasksList);
    fields.Link("ParentQwest", ParentQwest);
    fields.Links("QwestTree", QwestTree);
    fields.Member("StartPosition", StartPosition);
    fields.Member("AdditionalStartPointRadius", AdditionalStartPointRadius);
    fields.Member("StartDialog", StartDialog);
    fields.Member("EndDialog", EndDialog);
    fields.Member("AnaltyicsIdentificator", AnaltyicsIdentificator);
}

BaseTask& Qwest::AddTask(std::unique_ptr<BaseTask> task)
{
    BaseTask& added = Own(std::move(task));
    TasksList.push_back(added);
    return added;
}

BaseTask& Qwest::Own(std::unique_ptr<BaseTask> task)
{
    // The task lives behind its own pointer, so the returned reference stays good when the vector
    // grows.
    tasks.push_back(std::move(task));
    return *tasks.back();
}

void Qwest::Init()
{
    StartSelectedDialog(StartDialog);
    // Every task is bound to the quest before the first one starts.
    for (const Ref<BaseTask>& task : TasksList)
        task->Init(*this);
    if (IsTimeQwest())
        QwestTimerManager::Instance()->StartCountdown(TimerValue, *this);
    InGameLogManager::Announce(MessageType::QuestStart, QwestTitle);
    // A quest without tasks is announced, and timed if it has a limit, but sends no start event.
    if (TasksList.empty())
        return;
    currentTask = TasksList.front();
    currentTask->TaskStart();
    SendAnalyticsOnStart();
}

// The old task hears Finished while it is still the current one. When the quest completes,
// currentTask keeps naming the last task.
void Qwest::MoveToTask(Ref<BaseTask> task)
{
    if (const Ref<BaseTask> finishing = currentTask)
        finishing->Finished();
    if (!task) {
        Complete();
        return;
    }
    currentTask = task;
    if (IsTimeQwest() && task->AdditionalTimer > 0) {
        // Extra time counts only while the running countdown belongs to this quest. The feed shows
        // whole seconds, cut and not rounded: 12.7 is added in full and announced as 12.
        if (const Ref<QwestTimerManager> timer = QwestTimerManager::Instance(); timer->IsCountingFor(*this)) {
            timer->AddAdditionalTime(task->AdditionalTimer);
            InGameLogManager::Announce(MessageType::AddQuestTime,
                                       std::to_string(static_cast<int>(task->AdditionalTimer)));
        }
    }
    task->TaskStart();
    // Comes after TaskStart, so the new task is current and started when the arrow is refreshed.
    if (GameEventManager::HasInstance())
        GameEventManager::Instance()->RefreshQwestArrow();
}

void Qwest::Complete()
{
    StartSelectedDialog(EndDialog);
    InGameLogManager::Announce(MessageType::QuestFinished, QwestTitle);
    if (IsTimeQwest())
        QwestTimerManager::Instance()->EndCountdown();
    Rewards.GiveReward();
    if (ShowQwestCompletePanel)
        if (const Ref<QwestCompleteViewController> popup = CompletionPopup())
            popup->Show(Rewards);
    // This quest must outlive the call, because its analytics number is read right after.
    if (GameEventManager::HasInstance())
        GameEventManager::Instance()->QwestResolved(*this);
    SendAnalyticsOnEnd();
}

Ref<Object> Qwest::GetQwestTarget() const
{
    return currentTask ? currentTask->TaskTarget() : nullptr;
}

std::string Qwest::GetQwestStatus() const
{
    return QwestTitle + ": " + (currentTask ? currentTask->TaskStatus() : std::string());
}

void Qwest::StartSelectedDialog(const std::string& dialog) const
{
    if (dialog.size() <= MinCharDialogLength)
        return;
    DialogManager::Instance()->StartDialog(dialog);
}

void Qwest::SendAnalyticsOnStart() const
{
    SendAnalytics("QuestStart", AnaltyicsIdentificator);
}

void Qwest::SendAnalyticsOnEnd() const
{
    SendAnalytics("QuestDone", AnaltyicsIdentificator);
}

// The phone-call quest.

QuestForBuyItem::QuestForBuyItem(const Qwest& plain)
{
    // Copied member by member, so a field added to Qwest has to be added here as well if it is to
    // be taken over.
    QwestTitle = plain.QwestTitle;
    Rewards = plain.Rewards;
    ShowQwestCompletePanel = plain.ShowQwestCompletePanel;
    TimerValue = plain.TimerValue;
    RepeatableQuest = plain.RepeatableQuest;
    StartDialog = plain.StartDialog;
    EndDialog = plain.EndDialog;
    MMMarkId = plain.MMMarkId;
    StartPosition = plain.StartPosition;
    AdditionalStartPointRadius = plain.AdditionalStartPointRadius;
}

std::string QuestForBuyItem::TypeName() const
{
    // Stored as the quest's $type and compared by the reader, so changing it makes stored lists
    // with the old name unreadable.
    return "Game.GlobalComponent.Qwest.QuestForBuyItem";
}

void QuestForBuyItem::Fields(QwestFields& fields)
{
    Qwest::Fields(fields);
    fields.Member("buyItemReward", buyItemReward);
}

void QuestForBuyItem::MoveToTask(Ref<BaseTask> task)
{
    Qwest::MoveToTask(task);
    // Only the call without a next task gets past here. The base has completed the quest by then,
    // so the offer is shown after the reward pop-up.
    if (task || !buyItemReward.isBuyRewardActive)
        return;
    if (const Ref<QwestCompleteViewController> popup = CompletionPopup())
        popup->ShowBuyItemPanel(std::string(OfferHeader), buyItemReward);
}

} // namespace Game
