// The pooled parts of a car model: doors, lamps, clips.
#pragma once

#include "core/pools/initable.h"
#include "platform/audio/audio_clip.h"
#include "vehicles/vehicle_specific.h"

namespace Platform {
class Animator;
class Renderer;
} // namespace Platform

namespace Game {

/// A car's cabin and doors. Its doors take the paint of the hero's last vehicle.
class CarSpecific : public VehicleSpecific, public IInitable {
public:
    static constexpr std::string_view EnterInCarAnimatorBool = "EnterInCar";
    static constexpr std::string_view LeftDoorOpenTrigger = "LeftOpen";
    static constexpr std::string_view RightDoorOpenTrigger = "RightOpen";

    static void Describe(TypeInfo<CarSpecific>& type);

    void Init() override;
    /// Puts every animated door back into the template's pose.
    void DeInit() override;

    Ref<Animator> CarAnimator;
    float GetOutAnimationTime = 3;
    float PitchOffset = 0;
    std::vector<Ref<Object>> Taillights;
    Ref<AudioClip> GearShiftSound;
    std::vector<Ref<AudioClip>> EngineSounds;
    Ref<AudioClip> BrakeSound;
    std::vector<Ref<Renderer>> m_Renderers;
};

namespace Utils {
/// Copies a hierarchy's local poses from `ethalon` onto `subject`, matching children by place and then by name.
void CopyTransforms(const Object& ethalon, Object& subject);
} // namespace Utils

} // namespace Game
