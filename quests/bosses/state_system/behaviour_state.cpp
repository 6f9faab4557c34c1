/*
 * Holds the part of the state machine that needs no entity type: registration of the shared bases,
 * the saved fields, and the ports a state node gets on loading. The templates in the header filter
 * these saved lists by entity type and link the ports to states.
 */
#include "quests/bosses/state_system/behaviour_state.h"

namespace Game::StateSystem {

REGISTER_CLASS(StateAction, Asset);
REGISTER_CLASS(ProcessedDecision, Asset);
REGISTER_CLASS(EventDecision, Asset);
REGISTER_CLASS(BehaviourStateData, GraphNode);

void ProcessedTransition::Describe(TypeInfo<ProcessedTransition>& type)
{
    // The two target states are not registered, as SetupStates fills them from the ports named
    // here.
    type.Field("m_Decisions", &ProcessedTransition::m_Decisions)
        .Field("TruePortName", &ProcessedTransition::TruePortName)
        .Field("FalsePortName", &ProcessedTransition::FalsePortName);
}

void EventTransitionData::Describe(TypeInfo<EventTransitionData>& type)
{
    type.Field("m_Decisions", &EventTransitionData::m_Decisions).Field("m_PortName", &EventTransitionData::m_PortName);
}

void BehaviourStateData::Describe(TypeInfo<BehaviourStateData>& type)
{
    type.Field("m_Actions", &BehaviourStateData::m_Actions)
        .Field("m_ProcessedTransitions", &BehaviourStateData::m_ProcessedTransitions)
        .Field("m_EventTransitions", &BehaviourStateData::m_EventTransitions);
}

// Polled transitions come before event ones: ports "yes" and "no" plus an event port "hit" give
// three outputs in that order. Empty names add none.
void BehaviourStateData::OnLoad()
{
    AddInput("Enter");
    for (const ProcessedTransition& transition : m_ProcessedTransitions) {
        if (!transition.TruePortName.empty())
            AddOutput(transition.TruePortName);
        if (!transition.FalsePortName.empty())
            AddOutput(transition.FalsePortName);
    }
    for (const EventTransitionData& transition : m_EventTransitions)
        if (!transition.m_PortName.empty())
            AddOutput(transition.m_PortName);
}

} // namespace Game::StateSystem
