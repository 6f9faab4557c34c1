/*
 * Runs a small graph of two states on a test component and checks when transitions fire. The graph
 * is shared and holds no progress: each controller keeps its own current state, and the enter and
 * exit steps are counted on the walker it acts on. Decisions are either asked in ProcessUpdate()
 * or, for events, call back as soon as the walker raises a poke.
 */
#include "quests/bosses/state_system/behaviour_state.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using namespace StateSystem;

/// What the states act on: it counts their enter and exit steps, and raises a poke.
class Walker : public Component {
public:
    Event<> poked;
    int entered = 0;
    int exited = 0;
};

class Count : public StateActionOf<Walker> {
public:
    void OnStateEnter(Walker& walker) override { ++walker.entered; }
    void OnStateExit(Walker& walker) override { ++walker.exited; }
    void OnStateUpdate(Walker&) override {}
};

class Never : public ProcessedDecisionOf<Walker> {
public:
    bool GetDecision(Walker&) override { return false; }
};

/// Fires its transition when the walker is poked.
class WhenPoked : public EventDecisionOf<Walker> {
public:
    void Subscribe(Walker& walker, EntityHandler<Walker> function) override
    {
        // The walker is registered as the owner of the handler, so Unsubscribe() can find it
        // without the function. The function is copied because the handler outlives this call,
        // while the walker can be held by reference since the event is its own member.
        walker.poked.Add(&walker, [&walker, function] { function(walker); });
    }
    // Removes all handlers registered for this walker, whichever function they call.
    void Unsubscribe(Walker& walker, EntityHandler<Walker>) override { walker.poked.RemoveAll(&walker); }
};

/// "Start" goes to "Idle" at once through a transition without decisions; "Idle" asks only a decision that says no,
/// and leaves for "Start" when poked; a third transition of "Start" leads to itself.
class BehaviourStateTest : public GameTest {
protected:
    BehaviourStateTest()
    {
        graph = Assets::Create<BehaviourGraph<Walker>>();
        start = AddState("Start");
        idle = AddState("Idle");
        // "self" comes before "go", so the graph reaches Idle only if a transition into the
        // current state is passed over.
        start->m_ProcessedTransitions.push_back({.TruePortName = "self"});
        start->m_ProcessedTransitions.push_back({.TruePortName = "go"});
        // "stay" gets a port below but no connection, so the answer no leads nowhere.
        idle->m_ProcessedTransitions.push_back({.m_Decisions = {Assets::Create<Never>()}, .FalsePortName = "stay"});
        idle->m_EventTransitions.push_back({.m_Decisions = {Assets::Create<WhenPoked>()}, .m_PortName = "poke"});
        // The ports have to exist before Connect() can use them. The first entry spells out the
        // pair, and the others take its type.
        for (const auto& [state, port] : {std::pair{start, "self"}, {start, "go"}, {idle, "stay"}, {idle, "poke"}})
            state->AddOutput(port);
        start->Connect("self", *start, "Enter");
        start->Connect("go", *idle, "Enter");
        idle->Connect("poke", *start, "Enter");
        graph->startState = "Start";
    }

    Ref<BehaviourState<Walker>> AddState(std::string name)
    {
        const Ref<BehaviourState<Walker>> state = Assets::Create<BehaviourState<Walker>>();
        state->nodeName = std::move(name);
        state->AddInput("Enter");
        // Both states count into the same two numbers on the walker, so one change of state adds
        // one exit and one enter.
        state->m_Actions.push_back(Assets::Create<Count>());
        graph->AddNode(state);
        return state;
    }

    Ref<BehaviourGraph<Walker>> graph;
    Ref<BehaviourState<Walker>> start, idle;
};

TEST_F(BehaviourStateTest, ATransitionIntoTheCurrentStateNeverFiresAndOneWithoutDecisionsFiresAtOnce)
{
    const Ref<Walker> walker = Make<Walker>();
    BehaviourController<Walker> controller(walker, graph);
    EXPECT_EQ(controller.CurrentState(), start);
    EXPECT_EQ(walker->entered, 0) << "the start state is entered without its enter steps";
    controller.ProcessUpdate();
    EXPECT_EQ(controller.CurrentState(), idle);
    // One exit from Start and one enter into Idle: had "self" fired as well, both counts would be
    // higher.
    EXPECT_EQ(walker->exited, 1);
    EXPECT_EQ(walker->entered, 1);
    controller.ProcessUpdate();
    EXPECT_EQ(controller.CurrentState(), idle) << "a no with nowhere to go keeps the state";
}

TEST_F(BehaviourStateTest, AnEventFiresOnlyTheControllerOfTheEntityThatRaisedIt)
{
    const Ref<Walker> first = Make<Walker>("First"), second = Make<Walker>("Second");
    BehaviourController<Walker> one(first, graph), other(second, graph);
    // One update each brings both walkers to Idle, the state that listens for a poke.
    one.ProcessUpdate();
    other.ProcessUpdate();
    first->poked();
    // The poke changes the state at once, without another update.
    EXPECT_EQ(one.CurrentState(), start);
    EXPECT_EQ(other.CurrentState(), idle);
    second->poked();
    EXPECT_EQ(other.CurrentState(), start);
}

TEST_F(BehaviourStateTest, AGraphWithoutAStartStateIsReportedAndDoesNothing)
{
    graph->startState = "Missing";
    BehaviourController<Walker> controller(Make<Walker>(), graph);
    // The start state is looked up by name when the controller is made, so the error is there
    // before the first update.
    EXPECT_TRUE(TakeError("Start state of"));
    controller.ProcessUpdate();
    EXPECT_EQ(controller.CurrentState(), nullptr);
}

} // namespace
} // namespace Game
