/*
 * Plays a panel's entrance. Enabling makes the group transparent and restarts progress at 0; each
 * frame then waits out the delay, advances progress and writes alpha and local position from the
 * curve. The running state is held by the component and the asset is only read, so panels can
 * share one asset. A delay has to be set after enabling, because `OnEnable` clears it.
 */
#include "shell/toolkit/presentation.h"

#include "platform/ui/canvas.h"

namespace Game {

REGISTER_CLASS(PresentationConfig, Asset);
REGISTER_CLASS(PresentationUIComponent, Component);

void PresentationConfig::Configuration::Describe(TypeInfo<Configuration>& type)
{
    type.Field("alphaCurve", &Configuration::alphaCurve)
        .Field("animationSpeed", &Configuration::animationSpeed)
        .Field("axis", &Configuration::axis)
        .Field("deltaPosition", &Configuration::deltaPosition);
}

void PresentationConfig::Describe(TypeInfo<PresentationConfig>& type)
{
    type.Field("config", &PresentationConfig::config);
}

void PresentationUIComponent::Describe(TypeInfo<PresentationUIComponent>& type)
{
    type.Field("m_AnimationTarget", &PresentationUIComponent::m_AnimationTarget)
        .Field("m_Config", &PresentationUIComponent::m_Config)
        .Property("Progress", &PresentationUIComponent::m_AnimationProgress)
        .Method("SetActivationDelay", &PresentationUIComponent::SetActivationDelay);
}

void PresentationUIComponent::OnEnable()
{
    if (!m_AnimationTarget)
        m_AnimationTarget = GetComponent<WidgetGroup>();
    m_AnimationProgress = 0;
    m_Delay = 0;
    if (m_AnimationTarget)
        m_AnimationTarget->alpha = 0;
}

void PresentationUIComponent::OnFrame()
{
    if (!m_Config || !m_AnimationTarget)
        return;
    // The frame that uses up the delay still returns, so the movement starts on the next one.
    if (m_Delay > 0) {
        m_Delay -= Time::UnscaledDelta();
        m_AnimationTarget->alpha = 0;
        return;
    }
    // The last step may overshoot, so the value is capped when evaluated: at speed 2, a 0.3 s
    // frame takes 0.9 to 1.5, which is read as 1.
    if (m_AnimationProgress <= 1)
        m_Config->IncreaseAnimationProgress(m_AnimationProgress, Time::UnscaledDelta());
    Apply(m_Config->EvaluateAnimation(std::min(m_AnimationProgress, 1.0f)));
}

void PresentationUIComponent::Apply(float value)
{
    m_AnimationTarget->alpha = value;
    // With a distance of 40, a curve value of 0.25 puts the group 30 units from rest and 1 puts it
    // at rest.
    const float offset = (1 - value) * m_Config->DeltaPosition();
    const bool alongX = m_Config->Axis() == PresentationConfig::MoveAxis::X;
    m_AnimationTarget->GetObject().SetLocalPosition(alongX ? Vector3(offset, 0, 0) : Vector3(0, offset, 0));
}

} // namespace Game
