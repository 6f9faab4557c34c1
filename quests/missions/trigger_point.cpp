/*
 * Turns physics trigger contacts into a bound event, but only for objects that carry a
 * CharacterSensor. In once mode the first entry also disables the collider, so Reset has to enable
 * it again.
 */
#include "quests/missions/trigger_point.h"

#include "character/sensors/water_sensor.h"
#include "platform/physics/collider.h"

namespace Game {

REGISTER_CLASS(TriggerPoint, Component);

void TriggerPoint::Describe(TypeInfo<TriggerPoint>& type)
{
    type.Field("m_Once", &TriggerPoint::m_Once)
        .Field("m_Collider", &TriggerPoint::m_Collider)
        .Field("m_OnCharacterEnter", &TriggerPoint::m_OnCharacterEnter)
        .Field("m_OnTriggerReset", &TriggerPoint::m_OnTriggerReset)
        .Method("Reset", &TriggerPoint::Reset)
        .Property("Triggered", &TriggerPoint::Triggered);
}

void TriggerPoint::OnEnable()
{
    if (!m_Collider)
        m_Collider = GetComponent<Collider>();
}

void TriggerPoint::Reset()
{
    triggered = false;
    if (m_Collider)
        m_Collider->SetEnabled(true);
    m_OnTriggerReset();
}

void TriggerPoint::OnTriggerEnter(Collider& other)
{
    if (!other.GetObject().GetComponent<CharacterSensor>())
        return;
    // When no collider is known there is nothing to disable, and this test alone keeps later
    // entries silent.
    if (triggered && m_Once)
        return;
    if (!triggered) {
        triggered = true;
        if (m_Once && m_Collider)
            m_Collider->SetEnabled(false);
    }
    m_OnCharacterEnter();
}

} // namespace Game
