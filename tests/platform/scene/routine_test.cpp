/*
 * Checks when routines resume, what ends them, and how they await loads, conditions and one
 * another. Counter offers small coroutines that report their progress through count, where -1
 * marks a line that was or was not to be reached. The tests start them with StartRoutine, let
 * frames pass and compare count or the handle. Timed calls, which are not routines, are tested at
 * the end.
 */
#include "tests/support/scene_test.h"

using namespace Platform;

namespace {

class Counter : public Component {
public:
    // Counts once before its first wait, then once after each wait. The wait is passed as a
    // function because each round needs a new one.
    Routine Count(Wait (*wait)())
    {
        for (;;) {
            ++count;
            if (onCount)
                onCount();
            co_await wait();
        }
    }

    Routine CountTwiceThenFail()
    {
        co_await CountOnce();
        co_await CountOnce();
        Fail("a fault");
    }

    Routine AwaitLoad(SceneOperation load)
    {
        co_await load;
        count = Scenes::Find("Table") ? 1 : -1;
    }

    Routine AwaitFailure()
    {
        co_await CountTwiceThenFail();
        // Not reached: the fault in the awaited routine ends this one too, and count stays at 2.
        count = -1;
    }

    Routine AwaitName(std::string name)
    {
        // Both conditions are named locals, so they live in the coroutine until it ends. This one
        // holds its own copy of the name.
        const auto named = [name, this] { return heard == name; };
        co_await Until(named);
        const auto counted = [this] { return count > 0; };
        co_await Until(counted);
        count = -1;
    }

    std::string heard;

    int count = 0;
    std::function<void()> onCount;

private:
    Routine CountOnce()
    {
        co_await NextFrame();
        ++count;
    }
};

using RoutineTest = SceneTest;

TEST_F(RoutineTest, OnlyWaitsInRealTimeGoOnDuringAPause)
{
    const struct {
        Wait (*wait)();
        int inASecond;
        bool goesOnInPause;
    } cases[] = {
        {[] { return Seconds(0.25f); }, 4, false},
        {[] { return RealSeconds(0.25f); }, 4, true},
        {&NextFrame, 60, true},
        {&EndOfFrame, 60, true},
        {&NextStep, 50, false},
    };
    for (const auto& test : cases) {
        const Ref<Counter> counter = Make<Counter>();
        counter->StartRoutine(counter->Count(test.wait));
        // StartRoutine runs the routine up to its first wait at once, so the first count is there
        // before any frame.
        EXPECT_EQ(std::exchange(counter->count, 0), 1);
        // The case before has left the scale at 0.
        Time::SetScale(1);
        RunSeconds(1);
        EXPECT_EQ(std::exchange(counter->count, 0), test.inASecond);
        Time::SetScale(0);
        RunSeconds(1);
        EXPECT_EQ(counter->count > 0, test.goesOnInPause);
    }
}

TEST_F(RoutineTest, ARoutineSurvivesDisablingButNotWhatEndsItFromWithin)
{
    using Action = void (*)(Counter&, RoutineHandle);
    const std::pair<Action, bool> cases[] = {
        {[](Counter& counter, RoutineHandle) { counter.SetEnabled(false); }, true},
        {[](Counter&, RoutineHandle self) { self.Stop(); }, false},
        {[](Counter& counter, RoutineHandle) { Destroy(counter.GetObject()); }, false},
        {[](Counter& counter, RoutineHandle) {
             // Deactivating ends the routine for good, and activating the object again does not
             // bring it back.
             counter.GetObject().SetActive(false);
             counter.GetObject().SetActive(true);
         },
         false},
    };
    for (const auto& [action, survives] : cases) {
        const Ref<Counter> counter = Make<Counter>();
        const RoutineHandle handle = counter->StartRoutine(counter->Count(&NextFrame));
        // Set only after the start, since the action needs the handle. It therefore first runs at
        // the second count, from inside the running routine. std::ref makes it act on the counter
        // itself.
        counter->onCount = std::bind_front(action, std::ref(*counter), handle);
        RunFrames(3);
        EXPECT_EQ(handle.IsRunning(), survives);
    }
}

TEST_F(RoutineTest, HandlesAreEqualExactlyWhenTheyStandForOneStartedRoutine)
{
    const Ref<Counter> counter = Make<Counter>();
    const RoutineHandle first = counter->StartRoutine(counter->Count(&NextFrame));
    const RoutineHandle copy = first;
    const RoutineHandle second = counter->StartRoutine(counter->Count(&NextFrame));
    EXPECT_EQ(first, copy);
    EXPECT_NE(first, second);
    EXPECT_EQ(RoutineHandle{}, RoutineHandle{});
    EXPECT_NE(first, RoutineHandle{});
}

TEST_F(RoutineTest, AFaultInAnAwaitedRoutineEndsItsCallerOnly)
{
    const Ref<Counter> counter = Make<Counter>("Clerk");
    const RoutineHandle failing = counter->StartRoutine(counter->AwaitFailure());
    const Ref<Counter> bystander = Make<Counter>();
    bystander->StartRoutine(bystander->Count(&NextFrame));
    RunFrames(5);
    EXPECT_EQ(counter->count, 2);
    EXPECT_FALSE(failing.IsRunning());
    // One count at the start and one for each of the 5 frames, undisturbed by the fault next door.
    EXPECT_EQ(bystander->count, 6);
    EXPECT_TRUE(TakeError("Clerk:Counter: a fault"));
}

TEST_F(RoutineTest, ARoutineAwaitsABackgroundLoadThroughAPause)
{
    Mount("scenes/room.json", R"({"children": [{"name": "Table"}]})");
    Time::SetScale(0);
    const Ref<Counter> counter = Make<Counter>();
    counter->StartRoutine(counter->AwaitLoad(Scenes::LoadInBackground("Room", LoadMode::Additive)));
    // The load is not done yet, so the routine is still waiting; -1 would mean that it went on
    // before the table existed.
    EXPECT_EQ(counter->count, 0);
    RunFrames(5);
    EXPECT_EQ(counter->count, 1);
}

// Under GCC 12 a condition that owns a string, made inside the `co_await`, frees that string twice.
using OwningCondition = decltype([text = std::string()] { return text.empty(); });
using BorrowingCondition = decltype([text = static_cast<const char*>(nullptr)] { return text == nullptr; });
// Tests whether the call would compile, without making it. A plain type stands for a temporary and
// a reference type for a named condition. A temporary that owns a string is refused, but one that
// merely holds a pointer is accepted.
template <class Condition>
concept Awaitable = requires(Condition&& condition)
{
    Until(std::forward<Condition>(condition));
};
static_assert(!Awaitable<OwningCondition>);
static_assert(Awaitable<OwningCondition&>);
static_assert(Awaitable<BorrowingCondition>);

TEST_F(RoutineTest, ANamedConditionMayOwnWhatItTests)
{
    const Ref<Counter> counter = Make<Counter>();
    const RoutineHandle handle =
        counter->StartRoutine(counter->AwaitName("a name too long to be kept inside the string itself"));
    RunFrames(3);
    counter->heard = "a name too long to be kept inside the string itself";
    RunFrames(1);
    // The name has matched, but the routine now waits for its second condition.
    EXPECT_TRUE(handle.IsRunning());
    counter->count = 1;
    RunFrames(1);
    EXPECT_EQ(counter->count, -1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, TimedCallsFireOnInactiveObjectsWithoutDrift)
{
    const Ref<Counter> counter = Make<Counter>();
    counter->CallRepeating(0.11f, 0.11f, [&] { ++counter->count; });
    // A routine would end here, but timed calls go on.
    counter->GetObject().SetActive(false);
    RunSeconds(11.05);
    // The 100th call is due at 11.00 s and the next at 11.11 s. If each interval were rounded up
    // to whole frames, 7 / 60 = 0.117 s, only 94 calls would fit.
    EXPECT_EQ(counter->count, 100);
    counter->CancelTimedCalls();
    RunSeconds(1);
    EXPECT_EQ(counter->count, 100);
}

} // namespace
