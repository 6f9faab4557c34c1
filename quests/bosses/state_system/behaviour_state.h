// A small state machine for AI entities of any type T, authored as a node graph. Each state has actions with enter,
// exit and update steps, polled transitions whose decisions must all agree, and event transitions that fire when a
// decision hears its entity raise something. A controller owned by one entity keeps its current state.
#pragma once

#include "core/game.h"
#include "platform/graph/node_graph.h"

#include <unordered_map>

namespace Game::StateSystem {

template <class T>
class BehaviourState;
template <class T>
class EventTransition;

template <class T>
using EntityHandler = std::function<void(T&)>;
template <class T>
using TransitionHandler = std::function<void(EventTransition<T>&)>;

/// What a state does on entering, on leaving and at every step.
class StateAction : public Asset {};

template <class T>
class StateActionOf : public StateAction {
public:
    virtual void OnStateEnter(T& entity) = 0;
    virtual void OnStateExit(T& entity) = 0;
    virtual void OnStateUpdate(T& entity) = 0;
};

/// A question asked at every step.
class ProcessedDecision : public Asset {};

template <class T>
class ProcessedDecisionOf : public ProcessedDecision {
public:
    virtual bool GetDecision(T& entity) = 0;
};

/// Subscribes a function to something the entity raises, and calls it with the entity when its condition is met.
class EventDecision : public Asset {};

template <class T>
class EventDecisionOf : public EventDecision {
public:
    virtual void Subscribe(T& entity, EntityHandler<T> subscribeFunction) = 0;
    virtual void Unsubscribe(T& entity, EntityHandler<T> unsubscribeFunction) = 0;
};

/// The entries of `saved` that are of the kind for T, in order.
template <class Typed, class Saved>
std::vector<Ref<Typed>> OfKind(const std::vector<Ref<Saved>>& saved)
{
    std::vector<Ref<Typed>> typed;
    for (const Ref<Saved>& entry : saved)
        if (const Ref<Typed> kind = entry.template As<Typed>())
            typed.push_back(kind);
    return typed;
}

/// A transition asked at every step: to `TrueState` when every decision agrees, else to `FalseState`.
struct ProcessedTransition {
    static void Describe(TypeInfo<ProcessedTransition>& type);

    std::vector<Ref<ProcessedDecision>> m_Decisions;
    std::string TruePortName;
    std::string FalsePortName;
    Ref<GraphNode> m_TrueState;
    Ref<GraphNode> m_FalseState;
};

/// A transition that its decisions fire.
struct EventTransitionData {
    static void Describe(TypeInfo<EventTransitionData>& type);

    std::vector<Ref<EventDecision>> m_Decisions;
    std::string m_PortName;
    Ref<GraphNode> m_DestinationState;
};

template <class T>
class ProcessedTransitionOf {
public:
    explicit ProcessedTransitionOf(ProcessedTransition& saved) : saved(&saved) {}

    const std::vector<Ref<ProcessedDecisionOf<T>>>& Decisions()
    {
        if (!decisions)
            decisions = OfKind<ProcessedDecisionOf<T>>(saved->m_Decisions);
        return *decisions;
    }
    Ref<BehaviourState<T>> TrueState() const { return saved->m_TrueState.template As<BehaviourState<T>>(); }
    Ref<BehaviourState<T>> FalseState() const { return saved->m_FalseState.template As<BehaviourState<T>>(); }
    void SetTrueState(Ref<GraphNode> state) { saved->m_TrueState = state; }
    void SetFalseState(Ref<GraphNode> state) { saved->m_FalseState = state; }
    const std::string& TruePortName() const { return saved->TruePortName; }
    const std::string& FalsePortName() const { return saved->FalsePortName; }
    void SetTruePortName(std::string port) { saved->TruePortName = std::move(port); }
    void SetFalsePortName(std::string port) { saved->FalsePortName = std::move(port); }

    /// Asks the decisions in order and stops at the first no; yes without any.
    bool CheckCondition(T& entity)
    {
        for (const Ref<ProcessedDecisionOf<T>>& decision : Decisions())
            if (!decision->GetDecision(entity))
                return false;
        return true;
    }

private:
    ProcessedTransition* saved;
    std::optional<std::vector<Ref<ProcessedDecisionOf<T>>>> decisions;
};

template <class T>
class EventTransition {
public:
    explicit EventTransition(EventTransitionData& saved) : saved(&saved) {}

    const std::vector<Ref<EventDecisionOf<T>>>& Decisions()
    {
        if (!decisions)
            decisions = OfKind<EventDecisionOf<T>>(saved->m_Decisions);
        return *decisions;
    }
    Ref<BehaviourState<T>> DestinationState() const
    {
        return saved->m_DestinationState.template As<BehaviourState<T>>();
    }
    void SetDestinationState(Ref<GraphNode> state) { saved->m_DestinationState = state; }
    const std::string& PortName() const { return saved->m_PortName; }
    void SetPortName(std::string port) { saved->m_PortName = std::move(port); }

    void SubscribeTransitions(T& entity, TransitionHandler<T> transitionActivate)
    {
        TransitionActivateEvents[&entity] = std::move(transitionActivate);
        for (const Ref<EventDecisionOf<T>>& decision : Decisions())
            decision->Subscribe(entity, [this](T& raiser) { EventInvoke(raiser); });
    }

    void UnsubscribeTransitions(T& entity, TransitionHandler<T>)
    {
        TransitionActivateEvents.erase(&entity);
        for (const Ref<EventDecisionOf<T>>& decision : Decisions())
            decision->Unsubscribe(entity, [this](T& raiser) { EventInvoke(raiser); });
    }

    void EventInvoke(T& entity)
    {
        const auto waiting = TransitionActivateEvents.find(&entity);
        if (waiting != TransitionActivateEvents.end())
            waiting->second(*this);
    }

    /// Who waits for this transition, by entity: the only state a shared graph keeps for its entities.
    std::unordered_map<const T*, TransitionHandler<T>> TransitionActivateEvents;

private:
    EventTransitionData* saved;
    std::optional<std::vector<Ref<EventDecisionOf<T>>>> decisions;
};

/// The data of a state, whatever its entity.
class BehaviourStateData : public GraphNode {
public:
    static void Describe(TypeInfo<BehaviourStateData>& type);

    std::vector<Ref<StateAction>> m_Actions;
    std::vector<ProcessedTransition> m_ProcessedTransitions;
    std::vector<EventTransitionData> m_EventTransitions;

protected:
    void OnLoad() override;
};

template <class T>
class BehaviourState : public BehaviourStateData {
public:
    const std::vector<Ref<StateActionOf<T>>>& Actions()
    {
        if (!actions)
            actions = OfKind<StateActionOf<T>>(m_Actions);
        return *actions;
    }
    std::vector<ProcessedTransitionOf<T>>& ProcessedTransitions()
    {
        if (!processed) {
            processed.emplace();
            for (ProcessedTransition& saved : m_ProcessedTransitions)
                processed->emplace_back(saved);
        }
        return *processed;
    }
    std::vector<EventTransition<T>>& EventTransitions()
    {
        if (!events) {
            events.emplace();
            for (EventTransitionData& saved : m_EventTransitions)
                events->emplace_back(saved);
        }
        return *events;
    }

    void OnStateEnter(T& entity)
    {
        for (const Ref<StateActionOf<T>>& action : Actions())
            action->OnStateEnter(entity);
    }
    void OnStateExit(T& entity)
    {
        for (const Ref<StateActionOf<T>>& action : Actions())
            action->OnStateExit(entity);
    }
    void OnStateUpdate(T& entity)
    {
        for (const Ref<StateActionOf<T>>& action : Actions())
            action->OnStateUpdate(entity);
    }
    void SubscribeTransitions(T& entity, TransitionHandler<T> transitionActivate)
    {
        for (EventTransition<T>& transition : EventTransitions())
            transition.SubscribeTransitions(entity, transitionActivate);
    }
    void UnsubscribeTransitions(T& entity, TransitionHandler<T> transitionActivate)
    {
        for (EventTransition<T>& transition : EventTransitions())
            transition.UnsubscribeTransitions(entity, transitionActivate);
    }
    /// Asks every polled transition and drops the answers; the controller asks its own.
    void ProcessTransitions(T& entity)
    {
        for (ProcessedTransitionOf<T>& transition : ProcessedTransitions())
            transition.CheckCondition(entity);
    }

    /// The state at the far end of an output port.
    Ref<Tracked> GetValue(std::string_view port) const override { return ConnectedNode(port).As<BehaviourState<T>>(); }
    void OnCreateConnection(std::string_view, GraphNode&) override { SetupStates(); }
    void OnRemoveConnection(std::string_view) override { SetupStates(); }

    void SetupStates()
    {
        for (ProcessedTransitionOf<T>& transition : ProcessedTransitions()) {
            if (!HasPort(transition.TruePortName()))
                continue;
            transition.SetTrueState(OutputValue(transition.TruePortName()).template As<GraphNode>());
            if (HasPort(transition.FalsePortName()))
                transition.SetFalseState(OutputValue(transition.FalsePortName()).template As<GraphNode>());
        }
        for (EventTransition<T>& transition : EventTransitions())
            if (HasPort(transition.PortName()))
                transition.SetDestinationState(OutputValue(transition.PortName()).template As<GraphNode>());
    }

    // Editing the graph: ports of the node runtime, which carry no type of their own, and new empty transitions.
    void RemoveInstancePort(std::string_view port) { RemovePort(port); }
    void AddInstanceOutput(std::string fieldName) { AddOutput(std::move(fieldName)); }

    ProcessedTransitionOf<T>& CreateProcessedTransition()
    {
        m_ProcessedTransitions.emplace_back();
        processed.reset();
        return ProcessedTransitions().back();
    }
    EventTransition<T>& CreateEventTransition()
    {
        m_EventTransitions.emplace_back();
        events.reset();
        return EventTransitions().back();
    }

private:
    std::optional<std::vector<Ref<StateActionOf<T>>>> actions;
    std::optional<std::vector<ProcessedTransitionOf<T>>> processed;
    std::optional<std::vector<EventTransition<T>>> events;
};

/// A graph of states for T. Its "StartState" names the node the machine starts in.
template <class T>
class BehaviourGraph : public NodeGraph {
public:
    Ref<BehaviourState<T>> StartState() const { return FindNode(startState).template As<BehaviourState<T>>(); }
    void SetStartState(Ref<GraphNode> state)
    {
        const Ref<BehaviourState<T>> typed = state.As<BehaviourState<T>>();
        startState = typed ? typed->nodeName : std::string();
    }

    std::string startState;
};

/// One entity's place in a graph. Its owner steps it.
template <class T>
class BehaviourController {
public:
    BehaviourController(Ref<T> entity, Ref<BehaviourGraph<T>> behaviour) : m_entity(entity), m_behaviour(behaviour)
    {
        m_currentState = behaviour ? behaviour->StartState() : nullptr;
        if (!m_currentState)
            Log::Error("Start state of {} is null ", behaviour ? behaviour->Name() : std::string());
    }

    Ref<T> Entity() const { return m_entity; }
    Ref<BehaviourGraph<T>> Behaviour() const { return m_behaviour; }
    Ref<BehaviourState<T>> CurrentState() const { return m_currentState; }

    /// Switches to the new graph's start, without leaving the old state.
    void SetBehaviourGraph(Ref<BehaviourGraph<T>> newBehaviourGraph)
    {
        m_behaviour = newBehaviourGraph;
        m_currentState = m_behaviour ? m_behaviour->StartState() : nullptr;
    }

    void ProcessUpdate()
    {
        if (!m_entity || !m_behaviour || !m_currentState)
            return;
        ProcessActions();
        ProcessTransitions();
    }

    void ProcessActions() { m_currentState->OnStateUpdate(*m_entity); }

    void ProcessTransitions()
    {
        for (ProcessedTransitionOf<T>& transition : m_currentState->ProcessedTransitions()) {
            const bool yes = transition.CheckCondition(*m_entity);
            if (TransitionToState(yes ? transition.TrueState() : transition.FalseState()))
                return;
        }
    }

    /// Refuses none and the current state.
    bool TransitionToState(Ref<BehaviourState<T>> nextState)
    {
        if (!nextState || nextState == m_currentState)
            return false;
        const TransitionHandler<T> handler = [this](EventTransition<T>& transition) {
            EventTransitionActivate(transition);
        };
        if (m_currentState) {
            m_currentState->OnStateExit(*m_entity);
            m_currentState->UnsubscribeTransitions(*m_entity, handler);
        }
        m_currentState = nextState;
        m_currentState->OnStateEnter(*m_entity);
        m_currentState->SubscribeTransitions(*m_entity, handler);
        return true;
    }

    void EventTransitionActivate(EventTransition<T>& transition) { TransitionToState(transition.DestinationState()); }

private:
    Ref<T> m_entity;
    Ref<BehaviourGraph<T>> m_behaviour;
    Ref<BehaviourState<T>> m_currentState;
};

} // namespace Game::StateSystem
