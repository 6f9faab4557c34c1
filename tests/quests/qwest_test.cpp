/*
 * Builds quest trees from JSON, starts quests through a GameEventManager and raises events on its
 * bus to check how tasks advance and how quests complete, fail, run out of time and open their
 * children. Start turns the node objects into quests, which Current, Available and Reach then
 * address by name. Finished quests are recorded in QwestProfile, which outlives the manager and so
 * links one scene to the next. Separate tests cover writing and reading a QwestList without a
 * scene, and the pick of an item for a spontaneous reward.
 */
#include "combat/combos/combo_manager.h"
#include "core/pools/pool_manager.h"
#include "items/catalogue/game_item.h"
#include "items/shop/shop_manager.h"
#include "platform/ui/text.h"
#include "quests/authoring/qwest_nodes.h"
#include "quests/bus/game_event_manager.h"
#include "quests/bus/qwest_profile.h"
#include "quests/qwests/qwest.h"
#include "quests/qwests/qwest_list.h"
#include "quests/tasks/combat_tasks.h"
#include "quests/tasks/point_tasks.h"
#include "quests/timed/qwest_timer_manager.h"
#include "quests/timed/start_spontaious_quest.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// A quest manager whose tree is written in the test, and the countdown beside it.
class QwestTest : public GameTest {
protected:
    /// `quests` are the container's children.
    Ref<GameEventManager> Start(std::string_view quests)
    {
        // A test may call Start twice, or make its own countdown with a label first, so an
        // existing instance is kept instead of adding a second one.
        if (!QwestTimerManager::HasInstance())
            Make<QwestTimerManager>("Countdown");
        // Doubled braces are literal ones to fmt; the single pair inside Container takes the
        // quests. The nesting Quests, Maker, Container is what the manager is given to find the
        // quest nodes in.
        const Ref<Object> root = Build(fmt::format(
            R"({{"name": "Quests", "GameEventManager": {{}}, "children": [{{"name": "Maker", "QwestMaker": {{}},
                 "children": [{{"name": "Container", "children": [{}]}}]}}]}})",
            quests));
        RunFrames();
        return root->GetComponent<GameEventManager>();
    }

    // The name must belong to a quest that was built, as the result of FindQwest is used without a
    // check.
    static Ref<BaseTask> Current(const Ref<GameEventManager>& manager, std::string_view quest)
    {
        return manager->FindQwest(quest)->GetCurrentTask();
    }

    static bool Available(const Ref<GameEventManager>& manager, std::string_view quest)
    {
        // The iterators of two calls are compared, so AvailableQwests must give the same container
        // both times, not a fresh copy.
        return std::ranges::find(manager->AvailableQwests(), manager->FindQwest(quest)) !=
               manager->AvailableQwests().end();
    }

    /// Tells the bus that the point of the quest's current task is reached.
    static void Reach(const Ref<GameEventManager>& manager, std::string_view quest)
    {
        // Passing the quest's own current task makes the event fit whichever point task the quest
        // has got to, so repeated calls walk it along its links.
        manager->Event.PointReachedEvent({}, Current(manager, quest));
    }
};

// Links are paths relative to the node that holds them: "../B" goes from A up to Root and down to
// B. A task without NextTask ends its quest, as B, D, E and F do. A quest node nested in another
// becomes its child quest, so Child waits on Root and Later on Again.
constexpr std::string_view chain = R"(
    {"name": "Root", "QwestNode": {"QwestTitle": "Root", "Rewards": {"MoneyReward": 100}}, "children": [
        {"name": "A", "ReachPointTaskNode": {"NextTask": "../B"}},
        {"name": "B", "ReachPointTaskNode": {"PrevTask": "../A"}},
        {"name": "Child", "QwestNode": {"QwestTitle": "Child"}, "children": [
            {"name": "C", "ReachPointTaskNode": {"NextTask": "../D"}},
            {"name": "D", "ReachPointTaskNode": {}}]}]},
    {"name": "Again", "QwestNode": {"RepeatableQuest": true}, "children": [
        {"name": "E", "ReachPointTaskNode": {}},
        {"name": "Later", "QwestNode": {}, "children": [{"name": "F", "ReachPointTaskNode": {}}]}]})";

TEST_F(QwestTest, ACompletedQuestIsSavedAndOpensItsChildrenNowAndAtTheNextStart)
{
    Ref<GameEventManager> manager = Start(chain);
    EXPECT_TRUE(Available(manager, "Root"));
    EXPECT_FALSE(Available(manager, "Child"));
    manager->StartQwest(manager->FindQwest("Root"));
    EXPECT_EQ(manager->MarkedQwest, manager->FindQwest("Root"));
    Reach(manager, "Root");
    EXPECT_EQ(Current(manager, "Root"), manager->FindQwest("Root")->TasksList[1]);
    // B has no NextTask, so this second call completes Root: it leaves the active list, loses the
    // mark, is saved and opens Child.
    Reach(manager, "Root");
    EXPECT_TRUE(manager->ActiveQwests.empty());
    EXPECT_FALSE(manager->MarkedQwest);
    EXPECT_TRUE(QwestProfile::QwestStatus().Contains("Root"));
    EXPECT_TRUE(Available(manager, "Child"));

    // Half-way through the child, the scene ends; the next one begins it again from its first task.
    manager->StartQwest(manager->FindQwest("Child"));
    // Child moves from C to D here, but that step is not kept. After the restart the profile knows
    // Root as finished, so Root is no longer offered, while Child is offered and starts at C
    // again.
    Reach(manager, "Child");
    Destroy(manager->GetObject());
    RunFrames();
    manager = Start(chain);
    EXPECT_FALSE(Available(manager, "Root"));
    EXPECT_TRUE(Available(manager, "Child"));
    manager->StartQwest(manager->FindQwest("Child"));
    EXPECT_EQ(Current(manager, "Child"), manager->FindQwest("Child")->TasksList[0]);
}

TEST_F(QwestTest, ARepeatableQuestComesBackUnsavedAndOpensNoChild)
{
    const Ref<GameEventManager> manager = Start(chain);
    manager->StartQwest(manager->FindQwest("Again"));
    // E is the single task of Again, so one event completes the quest. Being repeatable, it goes
    // back on offer instead of into the profile, and Later, which would need a saved parent, stays
    // closed.
    Reach(manager, "Again");
    EXPECT_TRUE(Available(manager, "Again"));
    EXPECT_FALSE(Available(manager, "Later"));
    EXPECT_FALSE(QwestProfile::QwestStatus().Contains("Again"));
}

TEST_F(QwestTest, OnlyAuthoredLinksCountAndNumbersFillTheGaps)
{
    const Ref<GameEventManager> manager = Start(R"(
        {"name": "Unlinked", "QwestNode": {"AnaltyicsIdentificator": 4}, "children": [
            {"name": "A", "ReachPointTaskNode": {}}, {"name": "B", "ReachPointTaskNode": {}}]},
        {"name": "N1", "QwestNode": {}, "children": [{"name": "T", "TaskNode": {}}]},
        {"name": "N9", "QwestNode": {"AnaltyicsIdentificator": 9}, "children": [{"name": "T", "TaskNode": {}}]},
        {"name": "N2", "QwestNode": {}, "children": [{"name": "T", "TaskNode": {}}]},
        {"name": "Off", "active": false, "QwestNode": {}, "children": [{"name": "T", "TaskNode": {}}]},
        {"name": "N3", "QwestNode": {}, "children": [{"name": "T", "TaskNode": {}}]})");
    const Ref<Qwest> unlinked = manager->FindQwest("Unlinked");
    ASSERT_EQ(unlinked->TasksList.size(), 2U);
    // Standing next to each other in the tree does not link two tasks. A therefore has no
    // successor, and reaching it alone completes the quest although B was never current.
    EXPECT_FALSE(unlinked->TasksList[0]->NextTask);
    manager->StartQwest(unlinked);
    Reach(manager, "Unlinked");
    EXPECT_TRUE(QwestProfile::QwestStatus().Contains("Unlinked"));

    EXPECT_FALSE(manager->FindQwest("Off"));
    // Quests without an authored number are numbered in tree order: N1, N2 and N3 get 2, 3 and 4.
    // N9 stands between N1 and N2 but keeps its 9 without pushing N2 on, and the inactive Off
    // becomes no quest and uses up no number.
    EXPECT_EQ(manager->FindQwest("N1")->AnaltyicsIdentificator, 2);
    EXPECT_EQ(manager->FindQwest("N2")->AnaltyicsIdentificator, 3);
    EXPECT_EQ(manager->FindQwest("N3")->AnaltyicsIdentificator, 4);
    EXPECT_EQ(manager->FindQwest("N9")->AnaltyicsIdentificator, 9);
}

TEST_F(QwestTest, ATimedQuestAloneHearsEventsAndFailsAtZero)
{
    const Ref<GameEventManager> manager = Start(R"(
        {"name": "Timed", "QwestNode": {"TimerValue": 2}, "children": [
            {"name": "A", "ReachPointTaskNode": {"NextTask": "../B"}}, {"name": "B", "ReachPointTaskNode": {}}]},
        {"name": "Other", "QwestNode": {}, "children": [
            {"name": "A", "ReachPointTaskNode": {"NextTask": "../B"}}, {"name": "B", "ReachPointTaskNode": {}}]})");
    manager->StartQwest(manager->FindQwest("Other"));
    manager->StartQwest(manager->FindQwest("Timed"));
    EXPECT_EQ(manager->CurrentTimeQwest, manager->FindQwest("Timed"));
    // Remembered so that the same event can be compared before and after the timeout: it must
    // leave this task current while Timed runs and move past it afterwards.
    const Ref<BaseTask> waiting = Current(manager, "Other");
    Reach(manager, "Other");
    EXPECT_EQ(Current(manager, "Other"), waiting);
    // Just beyond the limit of 2 seconds. Running out fails the quest, which stops the countdown,
    // clears CurrentTimeQwest and puts Timed back on offer.
    RunSeconds(2.1);
    EXPECT_FALSE(manager->CurrentTimeQwest);
    EXPECT_TRUE(Available(manager, "Timed"));
    EXPECT_FALSE(QwestTimerManager::Instance()->Counting());
    Reach(manager, "Other");
    EXPECT_NE(Current(manager, "Other"), waiting);
}

TEST_F(QwestTest, ACounterRunsItsPartOfTheQuestTheGivenNumberOfTimes)
{
    const Ref<GameEventManager> manager = Start(R"(
        {"name": "Rounds", "QwestNode": {}, "children": [
            {"name": "A", "ReachPointTaskNode": {"NextTask": "../Count"}},
            {"name": "Count", "CounterTaskNode": {"Counts": 3, "ReturnTask": "../A", "NextTask": "../B"}},
            {"name": "B", "ReachPointTaskNode": {}}]})");
    manager->StartQwest(manager->FindQwest("Rounds"));
    const Ref<Qwest> rounds = manager->FindQwest("Rounds");
    // Reaching A hands over to Count, which sends the quest back to A on the first and second pass
    // and on to B on the third. A is thus current at the top of rounds 0, 1 and 2, and B, at index
    // 2, after the loop.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(rounds->GetCurrentTask(), rounds->TasksList[0]) << round;
        Reach(manager, "Rounds");
    }
    EXPECT_EQ(rounds->GetCurrentTask(), rounds->TasksList[2]);
}

TEST_F(QwestTest, AQuestDoneInsideItsOwnStartIsNeitherFollowedNorTimed)
{
    const Ref<GameEventManager> manager = Start(R"(
        {"name": "AtOnce", "QwestNode": {"TimerValue": 30}, "children": [
            {"name": "Count", "CounterTaskNode": {"Counts": 1}}]})");
    // With Counts at 1 and no NextTask, the counter is through as soon as it starts, so the whole
    // quest completes before StartQwest returns. Marking it or starting its 30 seconds after that
    // point would leave a finished quest followed and timed.
    manager->StartQwest(manager->FindQwest("AtOnce"));
    EXPECT_TRUE(QwestProfile::QwestStatus().Contains("AtOnce"));
    EXPECT_FALSE(manager->MarkedQwest);
    EXPECT_FALSE(manager->CurrentTimeQwest);
    EXPECT_FALSE(QwestTimerManager::Instance()->Counting());
}

TEST_F(QwestTest, ABrokenQuestListIsAnErrorThatPlacesNothing)
{
    // A status stored beforehand shows whether a failed read wipes the profile; it has to be there
    // still at the end.
    QwestProfile::SetQwestStatus({{"Kept", true}});
    // SerializedQwests is JSON text inside a JSON string, hence the escaped quotes. Its one task
    // names a kind that does not exist, and the whole list is refused, not just that task.
    const Ref<GameEventManager> manager = Build<GameEventManager>(
        R"({"GameEventManager": {"SerializedQwests": )"
        R"("{\"$type\": \"Game.GlobalComponent.Qwest.Qwest[]\", \"$content\": [{\"Name\": \"Q\", \"TasksList\": )"
        R"([{\"$type\": \"Game.GlobalComponent.Qwest.NoSuchTask\"}]}]}"}})");
    EXPECT_TRUE(TakeError("unknown task kind"));
    EXPECT_FALSE(manager->QwestsRead());
    EXPECT_TRUE(manager->AvailableQwests().empty());
    EXPECT_TRUE(QwestProfile::QwestStatus().Contains("Kept"));
}

TEST(QwestListTest, SharedTasksAndQuestsComeBackAsOneObjectEach)
{
    Qwest parent;
    parent.Name = "Parent";
    // The reference is used again after another AddTask, so tasks must keep their address when the
    // list grows. Holding them by unique_ptr allows that.
    BaseTask& first = parent.AddTask(std::make_unique<ReachPointTask>());
    auto drive = std::make_unique<DriveToPointTask>();
    drive->SpecificVehicleName = VehicleList::Taxi;
    drive->PointPosition = {1, 2, 3};
    BaseTask& second = parent.AddTask(std::move(drive));
    // These links form cycles, and the child is reachable both from the list and from its parent's
    // QwestTree. Writing must therefore refer back to an object it has already written instead of
    // writing it again or looping.
    first.NextTask = second;
    second.PrevTask = first;
    QuestForBuyItem child;
    child.Name = "Child";
    child.buyItemReward.isBuyRewardActive = true;
    child.AddTask(std::make_unique<MassacreTaskBuyItem>());
    child.ParentQwest = parent;
    parent.QwestTree.push_back(child);

    const QwestList list = ReadQwestList(WriteQwestList({parent, child}));
    ASSERT_EQ(list.qwests.size(), 2U);
    const Ref<Qwest> readParent = list.qwests[0];
    const Ref<Qwest> readChild = list.qwests[1];
    ASSERT_EQ(readParent->TasksList.size(), 2U);
    // The checks from here on compare references, not contents: a link that came back as an equal
    // copy of the task or quest would fail.
    EXPECT_EQ(readParent->TasksList[0]->NextTask, readParent->TasksList[1]);
    EXPECT_EQ(readParent->TasksList[1]->PrevTask, readParent->TasksList[0]);
    // The list holds tasks by their base type, so this checks that the concrete kind, and with it
    // the fields of that kind, survived the round trip.
    const auto readDrive = readParent->TasksList[1].As<DriveToPointTask>();
    ASSERT_TRUE(readDrive);
    EXPECT_EQ(readDrive->SpecificVehicleName, VehicleList::Taxi);
    EXPECT_EQ(readDrive->PointPosition, Vector3(1, 2, 3));
    EXPECT_EQ(readChild->ParentQwest, readParent);
    EXPECT_EQ(readParent->QwestTree.front(), readChild);
    const auto buy = readChild.As<QuestForBuyItem>();
    ASSERT_TRUE(buy);
    EXPECT_TRUE(buy->buyItemReward.isBuyRewardActive);
    EXPECT_TRUE(readChild->TasksList.front().As<MassacreTaskBuyItem>());
}

TEST(QwestListTest, UnknownKindsAndDanglingReferencesAreRejected)
{
    // In order: an unknown task kind, a reference to an id that nothing defines, an unknown quest
    // kind, an object where an array is due, and text that breaks off. ReadQwestList throws for
    // them; it is the manager that turns such a failure into a logged error.
    constexpr std::string_view broken[] = {
        R"([{"Name": "Q", "TasksList": [{"$type": "Game.GlobalComponent.Qwest.Nothing"}]}])",
        R"([{"Name": "Q", "TasksList": [{"$ref": "7"}]}])",
        R"([{"Name": "Q", "$type": "Game.GlobalComponent.Qwest.Unheard"}])",
        R"({"Name": "not a list"})",
        "[{",
    };
    for (const std::string_view text : broken)
        EXPECT_THROW(ReadQwestList(text), Error) << text;
}

} // namespace
} // namespace Game

namespace Game {
namespace {

TEST_F(QwestTest, AComboAtOrAboveTheGoalCountsAndOnlyWhenNoOtherQuestIsTimed)
{
    const Ref<ComboManager> combos = Make<ComboManager>("Combos");
    const Ref<GameEventManager> manager = Start(R"(
        {"name": "Combo", "QwestNode": {}, "children": [
            {"name": "A", "ComboTaskNode": {"WeaponDependent": false, "RequiredComboCount": 5, "NextTask": "../B"}},
            {"name": "B", "ReachPointTaskNode": {}}]},
        {"name": "Timed", "QwestNode": {"TimerValue": 60}, "children": [{"name": "A", "ReachPointTaskNode": {}}]})");
    manager->StartQwest(manager->FindQwest("Combo"));
    const Ref<Qwest> combo = manager->FindQwest("Combo");
    // Raises the combo event directly, without any fighting; everything but the multiplier keeps
    // its default, which will do for a task that is not WeaponDependent.
    const auto report = [&](int multiplier) {
        ComboManager::ComboInfo info;
        info.ComboMultiplier = multiplier;
        combos->OverallComboEvent(info);
    };
    report(4);
    EXPECT_EQ(combo->GetCurrentTask(), combo->TasksList[0]);
    manager->StartQwest(manager->FindQwest("Timed"));
    // 6 meets the goal of 5, where 4 fell short, but a timed quest is running and keeps the event
    // from Combo. No time passes in this test, so the 60 seconds cannot run out, and failing Timed
    // by hand is what lets the next 6 count.
    report(6);
    EXPECT_EQ(combo->GetCurrentTask(), combo->TasksList[0]) << "held up by the timed quest";
    manager->QwestFailed(manager->FindQwest("Timed"));
    report(6);
    EXPECT_EQ(combo->GetCurrentTask(), combo->TasksList[1]);
}

TEST_F(QwestTest, TheCountdownShowsMinutesAndSecondsAndNeverLessThanZero)
{
    const Ref<Text> label = Build<Text>(R"({"name": "Time", "Text": {}})");
    // Made before Start, which then finds this countdown and leaves it in place with its label.
    Make<QwestTimerManager>("Countdown")->TimerText = label;
    const Ref<GameEventManager> manager = Start(R"(
        {"name": "Timed", "QwestNode": {"TimerValue": 125}, "children": [{"name": "A", "ReachPointTaskNode": {}}]})");
    manager->StartQwest(manager->FindQwest("Timed"));
    // 125 seconds are 2 * 60 + 5. The label is filled by the start itself, before another frame.
    EXPECT_EQ(label->text, "02:05");
    // Half a second is left, and fractions are cut off, so the label already reads zero while the
    // quest still runs. The further second takes the time past zero, where the label is hidden
    // rather than showing a negative time.
    RunSeconds(124.5);
    EXPECT_EQ(label->text, "00:00");
    RunSeconds(1);
    EXPECT_FALSE(label->GetObject().IsActive());
    EXPECT_TRUE(Available(manager, "Timed"));
}

TEST(SpontaneousRewardTest, AnOwnedPickGivesWayToTheFirstFreeOne)
{
    const Ref<GameItem> first = Object::Create("First")->AddComponent<GameItem>();
    const Ref<GameItem> second = Object::Create("Second")->AddComponent<GameItem>();
    first->ID = 9101;
    second->ID = 9102;
    // Gives the first item a stored count of 1, which makes it owned.
    ShopManager::SetBIValue(9101, 1, false);
    // The draw is random, so one call could hit Second by luck; five make it likely that First is
    // drawn too and has to give way.
    for (int draw = 0; draw < 5; ++draw)
        EXPECT_EQ(StartSpontaiousQuest::takeRandomItemFromArray({first, second}), second);
    ShopManager::SetBIValue(9102, 1, false);
    EXPECT_FALSE(StartSpontaiousQuest::takeRandomItemFromArray({first, second}));
    // The shop's records are static and would otherwise leave both items owned for later tests.
    ShopManager::ClearBI(false);
}

} // namespace
} // namespace Game
