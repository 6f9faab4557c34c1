/*
 * Checks the animator's state machine: conditions, triggers, groups, fades, clocks and the events
 * that clips call. Helper classes write to the fixture's journal when a state is entered, updated
 * or left, or when an event reaches them. The tests play a graph, change parameters, run frames
 * and compare the whole journal, so a missing call, an extra one or a wrong order all show.
 */
#include "tests/platform/animation/animator_test.h"

#include "platform/animation/animation_check.h"
#include "platform/base/text.h"

using namespace Platform;

namespace {

class Spy : public StateBehaviour {
public:
    // Lets a graph switch the updates on. By default they are left out, as their number depends on
    // the frames run.
    static void Describe(TypeInfo<Spy>& type) { type.Field("notesUpdates", &Spy::notesUpdates); }

    void OnStateEnter(Animator&, const StateInfo& state) override
    {
        // The count belongs to this instance, so the journal shows whether a behaviour is kept, or
        // is a new one for another animator.
        AnimatorTest::journal += fmt::format("enter{} {} ", ++entries, state.name);
    }
    void OnStateUpdate(Animator&, const StateInfo& state) override
    {
        if (notesUpdates)
            AnimatorTest::journal += fmt::format("update {:.1f} ", state.normalizedTime);
    }
    void OnStateExit(Animator&, const StateInfo& state) override
    {
        AnimatorTest::journal += fmt::format("exit {} ", state.name);
    }

    bool notesUpdates = false;
    int entries = 0;
};
REGISTER_CLASS(Spy, StateBehaviour);

class Listener : public Component {
public:
    static void Describe(TypeInfo<Listener>& type)
    {
        // Clip events find these methods by name. Unplug takes the graph from the animator while
        // that is still calling events.
        type.Method("Note", [](Listener&, const std::string& text) { AnimatorTest::journal += text; })
            .Method("Throw", [](Listener&) { Fail("a faulty receiver"); })
            .Method("Unplug", [](Listener& self) { self.GetComponent<Animator>()->SetGraph({}); });
    }
};
REGISTER_CLASS(Listener, Component);

/// Sets the parameter "Go" for exactly one physics step.
class Pulser : public Component {
    // Writes false on the other steps, so the value is gone again unless the animator looks at it
    // in the fourth.
    void OnStep() override { GetComponent<Animator>()->SetBool("Go", ++steps == 4); }
    int steps = 0;
};
REGISTER_CLASS(Pulser, Component);

using States = AnimatorTest;
using Events = AnimatorTest;

TEST_F(States, ConditionsCompareParameters)
{
    // A list after == means one of these, and after != none of these. The last case shows that &&
    // binds tighter than ||: grouped the other way, a false Off would make it all false.
    const std::pair<const char*, bool> cases[] = {
        {"On", true},
        {"!On", false},
        {"Off", false},
        {"Kind == 1,3", true},
        {"Kind != 1,3", false},
        {"Pace > -1", true},
        {"Pace < 0.5", false},
        {"Pace <= 0.5", true},
        {"Pace >= 0.6", false},
        {"On && Off", false},
        {"Off && On || Kind == 3", true},
    };
    // Every pass plays a new graph, which starts in No and leaves it if the condition holds.
    for (const auto& [condition, holds] : cases) {
        Play(fmt::format(R"("parameters": {{"On": "bool true", "Off": "bool", "Kind": "int 3", "Pace": "float 0.5"}},
                            "states": {{"No": {{"to": {{"Yes": "{}"}}}}, "Yes": {{}}}})",
                         condition));
        RunFrames();
        EXPECT_EQ(State(), holds ? "Yes" : "No") << condition;
    }
}

TEST_F(States, AFaultyGraphNamesItsFileAndTheFault)
{
    // Pairs the states of a graph with a piece of text that the error must contain. The faults
    // range from unknown names to an event at 2 in a clip of length 1 and keys whose times run
    // backwards.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"A": {"to": {"B": "Go"}}})", "no state \"B\""},
        {R"({"A": {"to": {"A": "Og"}}})", "no parameter \"Og\""},
        {R"({"A": {"to": {"A": "Go > x"}}})", "compare with a number"},
        {R"({"A": {"sped": 2}})", "\"sped\""},
        {R"({"A": {"behaviours": "Nobody"}})", "Nobody"},
        {R"({"A": "@clips/missing"})", "clips/missing"},
        {R"({"A": {"states": {"A": {}}}})", "already has"},
        {R"({"A": {"clip": {"length": 1, "events": [{"time": 2, "call": "Late"}]}}})", "outside the clip"},
        {R"({"A": {"clip": {"tracks": {"scale": [[1, 0], [0, 1]]}}}})", "out of order"},
        {"{}", "at least one state"},
    };
    for (const auto& [states, fault] : cases) {
        try {
            Play(fmt::format(R"("parameters": {{"Go": "bool"}}, "states": {})", states));
            // Reached only if Play accepted the graph, which would otherwise pass unnoticed.
            ADD_FAILURE() << "accepted " << states;
        } catch (const Error& error) {
            // The message must also give the graph's path, so that the faulty file can be found.
            EXPECT_TRUE(Contains(error.what(), fault) && Contains(error.what(), "graphs/")) << error.what();
        }
    }
}

TEST_F(States, ATriggerWaitsForATransitionAndIsUsedOnce)
{
    Play(R"("parameters": {"In": "trigger", "Out": "trigger"},
            "states": {"Foot": {"to": {"Seat": "In"}}, "Seat": {"behaviours": "Spy", "to": {"Foot": "Out"}}})");
    // Raised while Foot has no transition that asks for it, so it has to wait until Seat is
    // entered. The second trigger is given by hash, which must mean the same parameter.
    animator->SetTrigger("Out");
    animator->SetTrigger(Animator::Hash("In"));
    RunSeconds(1);
    EXPECT_EQ(TakeJournal(), "enter1 Seat exit Seat ");
    // In was used up on the way to Seat, so the animator does not go round again.
    EXPECT_EQ(State(), "Foot");
    EXPECT_FALSE(animator->GetBool("In") || animator->GetBool("Out"));
}

TEST_F(States, AParameterTrueForOneStepOfALongFrameIsNoticed)
{
    Play(R"("parameters": {"Go": "bool"}, "states": {"Idle": {"to": {"Shot": "Go"}}, "Shot": {}})", R"("Pulser": {},)");
    RunFrames(2, 0.11);
    // The value is false again by the end of the frame, so Shot can be reached only if conditions
    // are tested at the steps within it.
    EXPECT_FALSE(animator->GetBool("Go"));
    EXPECT_EQ(State(), "Shot");
}

TEST_F(States, AGroupIsEnteredAtTheMemberThatFitsAndLeftFromAnyOfThem)
{
    // With Move at -1 neither member fits, so the group is not entered although Hit is true.
    Play(R"("parameters": {"Hit": "bool true", "Move": "int -1"}, "any": {"Blows": "Hit"},
            "states": {"Idle": {}, "Blows": {"behaviours": "Spy", "to": {"Idle": {"when": "!Hit", "fade": 0}},
                       "states": {"Punch": {"when": "Move == 0"}, "Kick": {"when": "Move == 1,2"}}}})");
    RunFrames(3);
    EXPECT_EQ(State(), "Idle");
    animator->SetInteger("Move", 2);
    // Hit stays true all this time, yet the journal has a single entry: a group that is already
    // playing is not entered anew.
    RunFrames(30);
    // The way out is declared on the group and still applies to Kick, its member.
    animator->SetBool("Hit", false);
    RunFrames();
    EXPECT_EQ(TakeJournal(), "enter1 Kick exit Kick ");
}

TEST_F(States, BehavioursEnterAsTheFadeStartsAndExitAsItEnds)
{
    Play(R"("states": {"A": {"behaviours": "Spy", "to": {"B": {"exit": 0.45, "fade": 0.25}}},
                       "B": {"behaviours": "Spy"}})");
    RunFrames(5, 0.1);
    // B is entered while A is still fading out, so for a time both are active and A counts as the
    // current state.
    EXPECT_EQ(TakeJournal(), "enter1 A enter1 B ");
    EXPECT_TRUE(animator->CurrentState().IsName("A"));
    RunFrames(3, 0.1);
    EXPECT_EQ(TakeJournal(), "exit A ");
    EXPECT_TRUE(animator->CurrentState().IsName("B"));
}

TEST_F(States, AStateShorterThanAFrameIsStillUpdatedPastItsEnd)
{
    Play(R"("states": {"Blow": {"speed": 30, "behaviours": {"type": "Spy", "notesUpdates": true},
                                "to": {"Idle": {"fade": 0}}}, "Idle": {}})");
    RunFrames(2, 0.1);
    // At speed 30 the first frame of 0.1 seconds takes the state to three times its length. The
    // behaviour must see that time before the exit, or code that waits for the end would miss it.
    EXPECT_EQ(TakeJournal(), "enter1 Blow update 3.0 exit Blow ");
}

TEST_F(States, AStateEntersItselfAgainWithTheAnimatorsOwnBehaviour)
{
    Play(R"("parameters": {"Go": "trigger"}, "states": {"A": {"behaviours": "Spy", "to": {"A": "Go"}}})");
    RunSeconds(1);
    animator->SetTrigger("Go");
    RunFrames(5, 0.1);
    // The second entry says 2, so the same behaviour instance was used again, and the exit comes
    // before it.
    EXPECT_EQ(TakeJournal(), "enter1 A exit A enter2 A ");
    // The time starts again on re-entry. Had it gone on, it would be about 1.5.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.45f, 0.06f);
    Instantiate(object);
    RunFrames();
    // A copied object has its own behaviour, whose count starts at 1.
    EXPECT_EQ(TakeJournal(), "enter1 A ");
}

TEST_F(States, OnlyARealTimeAnimatorGoesOnInAPause)
{
    const char* graph = R"("states": {"A": {"behaviours": {"type": "Spy", "notesUpdates": true}}})";
    Time::SetScale(0);
    // These two stay in the scene, one on the default clock and one on the step clock, and do not
    // even enter their state while time stands still.
    Play(graph);
    Play(graph, "", R"("clock": "Step",)");
    RunFrames(2, 0.1);
    EXPECT_EQ(TakeJournal(), "");
    Play(graph, "", R"("clock": "RealTime",)");
    RunFrames(2, 0.1);
    EXPECT_EQ(TakeJournal(), "enter1 A update 0.1 update 0.2 ");
}

TEST_F(States, DisablingFreezesDeactivatingRewindsAndRebindingResets)
{
    Play(R"("parameters": {"Go": "trigger", "Pace": "float"}, "states": {"A": {"to": {"B": "Go"}}, "B": {}})");
    animator->SetTrigger("Go");
    animator->SetFloat("Pace", 2);
    RunSeconds(0.5);
    const float time = animator->CurrentState().normalizedTime;
    animator->SetEnabled(false);
    RunSeconds(0.5);
    animator->SetEnabled(true);
    // Compared exactly, since a disabled animator must not advance at all.
    EXPECT_EQ(animator->CurrentState().normalizedTime, time);

    object->SetActive(false);
    object->SetActive(true);
    // Switching the object off and on returns to the first state but keeps the parameters. Only
    // Rebind sets them back.
    EXPECT_EQ(State(), "A");
    EXPECT_EQ(animator->GetFloat("Pace"), 2);
    animator->Rebind();
    EXPECT_EQ(animator->GetFloat("Pace"), 0);
}

TEST_F(States, DampingApproachesAndBadParametersAreReported)
{
    Play(R"("parameters": {"Pace": "float"}, "states": {"A": {}})");
    for (int step = 0; step < 5; ++step)
        animator->SetFloat("Pace", 1, 0.1f, 0.02f);
    // Must be reported and dropped: the check below expects the damped value to be still there.
    animator->SetFloat("Pace", std::nanf(""));
    EXPECT_TRUE(TakeError("Pace"));
    EXPECT_NEAR(animator->GetFloat("Pace"), 0.6f, 0.05f);
    animator->SetBool("Typo", true);
    EXPECT_TRUE(Logged("Typo"));
}

TEST_F(States, ATriggerRaisedOnAParameterDeclaredOtherwiseIsAnError)
{
    // A bool raised as a trigger is never used up, and its transition would be taken again and again.
    Play(R"("parameters": {"Kick": "bool", "Go": "trigger"}, "states": {"A": {"to": {"B": "Go"}}, "B": {}})");
    animator->SetTrigger("Go");
    EXPECT_FALSE(TakeError("Go"));
    animator->SetTrigger("Kick");
    EXPECT_TRUE(TakeError("Kick"));
    // The same mistake is not reported a second time, so repeated calls do not flood the log.
    animator->SetTrigger("Kick");
    EXPECT_FALSE(TakeError("Kick"));
}

// Start, middle and end of a clip of length 1, the places where an event is easily lost or called
// twice.
constexpr std::string_view marks = R"("events": [{"time": 0, "call": "Note", "with": "a"},
    {"time": 0.5, "call": "Note", "with": "b"}, {"time": 1, "call": "Note", "with": "c"}])";

TEST_F(Events, EachIsCalledOnceAndInOrderWhateverTheFrameLength)
{
    struct Case {
        bool loop;
        float speed;
        int frames;
        double seconds;
        const char* expected;
    };
    // Frames of 0.0625 land exactly on 0.5 and 1, where an event must belong to one frame only. In
    // a loop the end of a lap is the start of the next, and there a comes before c: 2.7 laps in a
    // single frame give a, b, ac, b, ac, b. Backwards the order turns round, and at speed 0 not
    // even the event at 0 is called.
    for (const Case& test :
         {Case{false, 1, 120, 1.0 / 60, "abc"}, Case{false, 1, 24, 0.0625, "abc"}, Case{false, 100, 3, 0.1, "abc"},
          Case{false, -1, 24, 0.0625, "cba"}, Case{true, 1, 28, 0.0625, "abacb"}, Case{true, 27, 1, 0.1, "abacbacb"},
          Case{true, 0, 5, 0.1, ""}}) {
        Play(fmt::format(R"("parameters": {{"Pace": "float {}"}},
                            "states": {{"A": {{"speed": "Pace", "clip": {{"length": 1, "loop": {}, {}}}}}}})",
                         test.speed, test.loop, marks),
             R"("Listener": {},)");
        RunFrames(test.frames, test.seconds);
        EXPECT_EQ(TakeJournal(), test.expected) << "speed " << test.speed << ", frames " << test.frames;
        // Otherwise the earlier animators would go on writing to the journal that the next case
        // reads.
        object->SetActive(false);
    }
}

TEST_F(Events, OneThatBlendedClipsShareIsCalledOnceALap)
{
    // Both clips weigh a half and carry the same call at different times, 0.3 and 0.6. Called per
    // clip, it would come ten times in five seconds.
    Play(R"("parameters": {"Pace": "float 0.5"}, "states": {"Move": {"blend": "Pace", "of": [
              [0, {"clip": {"length": 1, "loop": true, "events": [{"time": 0.3, "call": "Note", "with": "x"}]}}],
              [1, {"clip": {"length": 1, "loop": true, "events": [{"time": 0.6, "call": "Note", "with": "x"}]}}]]}})",
         R"("Listener": {},)");
    RunSeconds(5);
    EXPECT_EQ(TakeJournal(), "xxxxx");
}

TEST_F(Events, AStateThatIsFadingOutStillCallsItsLastOne)
{
    Play(fmt::format(R"("states": {{"Vault": {{"clip": {{"length": 1, {}}}, "to": {{"Idle": 0.9}}}}, "Idle": {{}}}})",
                     marks),
         R"("Listener": {},)");
    RunSeconds(2);
    // The c at the very end falls due when Vault is already giving way to Idle.
    EXPECT_EQ(TakeJournal(), "abc");
}

TEST_F(Events, AReceiverMayThrowOrTakeTheGraphAway)
{
    // All four events fall into one frame. The exception must not keep a from being called, but
    // once the graph is gone b must not follow.
    Play(R"("states": {"A": {"behaviours": "Spy", "clip": {"events": [{"time": 0.01, "call": "Throw"},
              {"time": 0.02, "call": "Note", "with": "a"}, {"time": 0.03, "call": "Unplug"},
              {"time": 0.04, "call": "Note", "with": "b"}]}}})",
         R"("Listener": {},)");
    RunFrames(2, 0.1);
    EXPECT_TRUE(TakeError("a faulty receiver"));
    EXPECT_EQ(TakeJournal(), "enter1 A a");
}

TEST_F(Events, ThoseThatNoClassAnswersAreFound)
{
    Play(R"("states": {"A": {"clip": {"events": [{"call": "Unplug"}, {"call": "Unplugg"}, {"call": "Note"}]}}})");
    // Unplug matches a method of Listener by name and arguments. Unplugg matches none, and Note
    // comes without the text its method takes, which makes two. No frame is run and the object has
    // no Listener: the check goes by classes, not by receivers present.
    EXPECT_EQ(UnansweredEvents(*animator->Graph()).size(), 2u);
}

} // namespace
