// The fade-and-slide entrance of panels, driven by a shared configuration asset.
#pragma once

#include "core/game.h"

namespace Platform {
class WidgetGroup;
}

namespace Game {

/// How panels enter: alpha over progress 0 to 1, the speed of that progress, and the slide along one axis.
class PresentationConfig : public Asset {
public:
    enum class MoveAxis { X, Y };

    struct Configuration {
        static void Describe(TypeInfo<Configuration>& type);

        Curve alphaCurve = Curve::Linear(0, 0, 1, 1);
        float animationSpeed = 2; ///< progress a second
        MoveAxis axis = MoveAxis::X;
        float deltaPosition = 40; ///< canvas units to slide in from
    };

    static void Describe(TypeInfo<PresentationConfig>& type);

    void IncreaseAnimationProgress(float& progress, float delta) const { progress += config.animationSpeed * delta; }
    void DecreaseAnimationProgress(float& progress, float delta) const { progress -= config.animationSpeed * delta; }
    float EvaluateAnimation(float value) const { return config.alphaCurve.Evaluate(value); }
    float DeltaPosition() const { return config.deltaPosition; }
    MoveAxis Axis() const { return config.axis; }

    Configuration config;
};

/// Fades its group in and slides it to rest each time it is enabled, after an optional delay, in real time. The
/// group's local position is overwritten, so it belongs on an inner child.
class PresentationUIComponent : public Component {
public:
    static void Describe(TypeInfo<PresentationUIComponent>& type);

    void SetActivationDelay(float value) { m_Delay = value; }

    Ref<WidgetGroup> m_AnimationTarget; ///< the one on its object when unset
    Ref<PresentationConfig> m_Config;

private:
    void OnEnable() override;
    void OnFrame() override;

    void Apply(float value);

    float m_AnimationProgress = 0;
    float m_Delay = 0; ///< seconds still to wait
};

} // namespace Game
