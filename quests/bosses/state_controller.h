// The brain of a mission boss: a graph of states, each with actions run every frame and transitions asked in order.
#pragma once

#include "platform/graph/node_graph.h"
#include "quests/missions/mission_point.h"

namespace Game {

class BossHitEntity;
class BossMovment;
class BossShooting;
class StateController;
class State;

/// Something a state does every frame.
class Action : public Asset {
public:
    virtual void Act(StateController& controller) = 0;
};

/// A question a transition asks every frame. Some turn the boss or choose its target as they ask.
class Decision : public Asset {
public:
    virtual bool Decide(StateController& controller) = 0;
};

/// Where a state goes when its decision says yes, and where when it says no. The two states are the far ends of the
/// state's output ports of these names.
struct Transition {
    static void Describe(TypeInfo<Transition>& type);

    Ref<Game::Decision> decision;
    std::string truePortName;
    std::string falsePortName;
    Ref<State> trueState;  ///< found from the port; none keeps the state
    Ref<State> falseState; ///< found from the port; none keeps the state
};

/// A node of a boss's graph. Its input port "enter" ends the transitions into it; it has an output port for each
/// port name its transitions hold.
class State : public GraphNode {
public:
    static void Describe(TypeInfo<State>& type);

    Ref<Tracked> GetValue(std::string_view port) const override;
    void OnCreateConnection(std::string_view port, GraphNode& other) override;
    void OnRemoveConnection(std::string_view port) override;
    /// Finds each transition's two states from its ports.
    void SetupStates();

    std::vector<Ref<Action>> actions;
    std::vector<Transition> transitions;
    Color sceneGizmoColor{0.5f, 0.5f, 0.5f, 1};

private:
    void OnLoad() override;
};

/// A boss's graph of states.
class AIGraph : public NodeGraph {
public:
    static void Describe(TypeInfo<AIGraph>& type);

    Ref<State> m_StartState;
    std::string startState; ///< the name of the node that becomes `m_StartState`

private:
    void OnLoad() override;
};

/// How far a boss sees and how it searches.
class EnemyStats : public Asset {
public:
    static void Describe(TypeInfo<EnemyStats>& type);

    float moveSpeed = 1;
    float lookRange = 40;           ///< units
    float lookSphereCastRadius = 1; ///< units
    float searchDuration = 4;       ///< seconds
    float searchingTurnSpeed = 120; ///< radians a second, as the turns take it
};

/// Runs a boss's graph every frame while it is switched on.
class StateController : public Component {
public:
    static void Describe(TypeInfo<StateController>& type);

    void SetupAI(bool aiActivationFromManager, const std::vector<MissionPoint>& wayPointsFromManager);
    Ref<State> currentState() const { return m_CurrentState; }
    void SetCurrentState(Ref<State> state) { m_CurrentState = state; }
    /// Restarts the state's time, also when it is the current one. False for none.
    bool TransitionToState(Ref<State> nextState);
    bool CheckIfCountDownElapsed(float duration) const { return duration <= stateTimeElapsed; }
    void OnExitState() { stateTimeElapsed = 0; }
    /// One step without the clock.
    void UpdateState();
    void DoActions();
    void CheckTransitions();
    /// The chased target's position, if it still has one.
    std::optional<Vector3> ChasePosition() const;

    Ref<AIGraph> m_AiGragh;
    Ref<Object> eyes;
    Ref<Game::EnemyStats> m_EnemyStats;
    Ref<BossHitEntity> m_HitEntity;
    Ref<BossMovment> m_Movment;
    Ref<BossShooting> m_Shooting;
    std::vector<MissionPoint> m_WayPoints;
    int nextWayPoint = 0;
    Ref<Object> chaseTarget;
    float stateTimeElapsed = 0;
    bool aiActive = false;

private:
    void OnFrame() override;

    Ref<State> m_CurrentState;
};

class SelectPlayerTransformDecision;

/// Put on the player, it tells the bosses whom to chase.
class PlayerTransformTracker : public Component {
public:
    static void Describe(TypeInfo<PlayerTransformTracker>& type);

    Ref<SelectPlayerTransformDecision> m_PlayerTransformDecision;

private:
    void OnEnable() override;
};

} // namespace Game
