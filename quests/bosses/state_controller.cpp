/*
 * Runs a boss's graph of states once per frame while its AI is on. Loading a graph gives each
 * state its ports and finds the start state by name, and connection changes refill the states each
 * transition leads to. SetupAI puts a controller at the start state; from then on a frame advances
 * the state's clock, runs the actions, then asks the transitions, which may move to another state
 * and zero the clock. The player's tracker feeds the decision that bosses share to pick their
 * target.
 */
#include "quests/bosses/state_controller.h"

#include "platform/navmesh/navmesh_agent.h"
#include "platform/render/debug_draw.h"
#include "quests/bosses/boss_ai.h"
#include "quests/bosses/boss_body.h"
#include "quests/bosses/boss_manager.h"

namespace Game {

REGISTER_CLASS(Action, Asset);
REGISTER_CLASS(Decision, Asset);
REGISTER_CLASS(State, GraphNode);
REGISTER_CLASS(AIGraph, NodeGraph);
REGISTER_CLASS(EnemyStats, Asset);
REGISTER_CLASS(StateController, Component);
REGISTER_CLASS(PlayerTransformTracker, Component);

void Transition::Describe(TypeInfo<Transition>& type)
{
    // Only the decision and port names are registered; the two states are derived from the ports
    // by SetupStates.
    type.Field("decision", &Transition::decision)
        .Field("truePortName", &Transition::truePortName)
        .Field("falsePortName", &Transition::falsePortName);
}

void State::Describe(TypeInfo<State>& type)
{
    type.Field("actions", &State::actions)
        .Field("transitions", &State::transitions)
        .Field("sceneGizmoColor", &State::sceneGizmoColor);
}

// An empty port name makes no port, so a transition with "seen" and "" adds one output, and
// SetupStates leaves its falseState unset.
void State::OnLoad()
{
    AddInput("enter");
    for (const Transition& transition : transitions) {
        if (!transition.truePortName.empty())
            AddOutput(transition.truePortName);
        if (!transition.falsePortName.empty())
            AddOutput(transition.falsePortName);
    }
}

Ref<Tracked> State::GetValue(std::string_view port) const
{
    return ConnectedNode(port).As<State>();
}

void State::OnCreateConnection(std::string_view, GraphNode&)
{
    SetupStates();
}

void State::OnRemoveConnection(std::string_view)
{
    SetupStates();
}

void State::SetupStates()
{
    for (Transition& transition : transitions) {
        if (!HasPort(transition.truePortName))
            continue;
        transition.trueState = OutputValue(transition.truePortName).As<State>();
        if (!HasPort(transition.falsePortName))
            continue;
        transition.falseState = OutputValue(transition.falsePortName).As<State>();
    }
}

void AIGraph::Describe(TypeInfo<AIGraph>& type)
{
    type.Field("startState", &AIGraph::startState);
}

void AIGraph::OnLoad()
{
    NodeGraph::OnLoad();
    // A name that matches no node and a node that is not a State both leave this empty and end in
    // Fail.
    m_StartState = FindNode(startState).As<State>();
    if (!m_StartState)
        Fail("{}: the start state \"{}\" is no state of the graph", Name(), startState);
}

void EnemyStats::Describe(TypeInfo<EnemyStats>& type)
{
    type.Field("moveSpeed", &EnemyStats::moveSpeed)
        .Field("lookRange", &EnemyStats::lookRange)
        .Field("lookSphereCastRadius", &EnemyStats::lookSphereCastRadius)
        .Field("searchDuration", &EnemyStats::searchDuration)
        .Field("searchingTurnSpeed", &EnemyStats::searchingTurnSpeed);
}

void StateController::Describe(TypeInfo<StateController>& type)
{
    type.Field("m_AiGragh", &StateController::m_AiGragh)
        .Field("eyes", &StateController::eyes)
        .Field("m_EnemyStats", &StateController::m_EnemyStats)
        .Field("m_HitEntity", &StateController::m_HitEntity)
        .Field("m_Movment", &StateController::m_Movment)
        .Field("m_Shooting", &StateController::m_Shooting)
        .Property("aiActive", &StateController::aiActive)
        .Property("stateTimeElapsed", &StateController::stateTimeElapsed)
        .Property("CurrentStateName", [](const StateController& controller) {
            // Gives an empty name while no state is set, so it can be read before SetupAI.
            return controller.m_CurrentState ? controller.m_CurrentState->nodeName : std::string();
        });
}

void StateController::SetupAI(bool aiActivationFromManager, const std::vector<MissionPoint>& wayPointsFromManager)
{
    m_WayPoints = wayPointsFromManager;
    aiActive = aiActivationFromManager;
    // Switching the AI off keeps the current state; switching it on with a graph goes back to the
    // start state.
    if (aiActive && m_AiGragh)
        m_CurrentState = m_AiGragh->m_StartState;
    if (m_Movment)
        m_Movment->SetActiveAgent(aiActive);
}

bool StateController::TransitionToState(Ref<State> nextState)
{
    if (!nextState)
        return false;
    m_CurrentState = nextState;
    OnExitState();
    return true;
}

// Needs a current state, since both steps dereference it; OnFrame checks that first. If an action
// changes the state, the new state's transitions are the ones asked.
void StateController::UpdateState()
{
    DoActions();
    CheckTransitions();
}

void StateController::DoActions()
{
    // The local reference keeps this state's action list in use even if an action switches the
    // controller to another state.
    const Ref<State> state = m_CurrentState;
    for (const Ref<Action>& action : state->actions)
        if (action)
            action->Act(*this);
}

void StateController::CheckTransitions()
{
    const Ref<State> state = m_CurrentState;
    for (const Transition& transition : state->transitions) {
        // A missing decision counts as no. The first answer that leads to a linked state ends the
        // loop, so a linked falseState on the first transition keeps the later ones from being
        // asked.
        const bool yes = transition.decision && transition.decision->Decide(*this);
        if (TransitionToState(yes ? transition.trueState : transition.falseState))
            return;
    }
}

std::optional<Vector3> StateController::ChasePosition() const
{
    if (!chaseTarget)
        return std::nullopt;
    return chaseTarget->Position();
}

void StateController::OnFrame()
{
    if (!aiActive || !m_CurrentState)
        return;
    // Time is added before the update, so decisions see this frame included: with frames of 0.5
    // seconds, a countdown of 4 elapses on the eighth frame after entering.
    stateTimeElapsed += Time::Delta();
    UpdateState();
    // The state is checked again because the update may have replaced it; the sphere takes the new
    // state's colour.
    if (eyes && m_EnemyStats && m_CurrentState)
        DebugDraw::WireSphere(eyes->Position(), m_EnemyStats->lookSphereCastRadius, m_CurrentState->sceneGizmoColor);
}

void PlayerTransformTracker::Describe(TypeInfo<PlayerTransformTracker>& type)
{
    type.Field("m_PlayerTransformDecision", &PlayerTransformTracker::m_PlayerTransformDecision);
}

void PlayerTransformTracker::OnEnable()
{
    // The decision is shared by every boss, so the first player form to appear is the one they chase; a form that
    // replaces one destroyed or put away takes its place.
    if (m_PlayerTransformDecision && !m_PlayerTransformDecision->PlayerTransformIsLive())
        m_PlayerTransformDecision->SetPlayerTransform(Ref<Object>(&GetObject()));
}

} // namespace Game
