/*
 * Keeps a toggle and a stepped slider in line with the volume `SoundManager` holds for one kind of
 * sound. The toggle registers for volume changes on creation and takes the current volume at
 * start; its own action stores a volume first and then adjusts the slider, if one is set. The
 * slider controller only reads, setting its slider once on creation.
 */
#include "shell/toolkit/sound_controls.h"

#include "platform/ui/controls/control.h"
#include "shell/toolkit/discrete_slider.h"

namespace Game {

REGISTER_CLASS(SoundButtonToggle, Component);
REGISTER_CLASS(SoundSliderController, Component);

namespace {

constexpr float SwitchedOnVolume = 0.5f;

} // namespace

void SoundButtonToggle::Describe(TypeInfo<SoundButtonToggle>& type)
{
    type.Field("ValueSlider", &SoundButtonToggle::ValueSlider)
        .Field("Type", &SoundButtonToggle::Type)
        .Method("ValueChanged", &SoundButtonToggle::ValueChanged)
        .Method("ToggleAction", &SoundButtonToggle::ToggleAction);
}

void SoundButtonToggle::OnCreate()
{
    SoundManager::Instance().AddValueChangeByType(Type, this, [this](float value) { ValueChanged(value); });
}

void SoundButtonToggle::OnStart()
{
    ValueChanged(SoundManager::Instance().GetValueByType(Type));
}

void SoundButtonToggle::ValueChanged(float value)
{
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    if (!toggle)
        return;
    followingVolume = true;
    toggle->SetOn(value > 0);
    followingVolume = false;
}

void SoundButtonToggle::ToggleAction(bool isChecked)
{
    // The volume is notified before it is stored, so a toggle moved by a slider would read the old volume here and
    // overwrite the slider's choice.
    if (followingVolume)
        return;
    SoundManager& sound = SoundManager::Instance();
    const float current = sound.GetValueByType(Type);
    // Off overwrites the stored level with 0, so a volume of 0.8 switched off and on again comes
    // back as 0.5.
    const float volume = !isChecked ? 0.0f : current > 0 ? current : SwitchedOnVolume;
    sound.SetValueByType(volume, Type);
    if (!ValueSlider)
        return;
    // The slider is moved only when it disagrees about on or off. One already at 0.3 keeps its
    // place when the sound is switched on.
    if (!isChecked && ValueSlider->Value() > 0)
        ValueSlider->SetValue(0);
    else if (isChecked && ValueSlider->Value() == 0)
        ValueSlider->SetValue(volume);
}

void SoundSliderController::Describe(TypeInfo<SoundSliderController>& type)
{
    type.Field("SoundType", &SoundSliderController::SoundType);
}

void SoundSliderController::OnCreate()
{
    if (const Ref<DiscreteSlider> slider = GetComponent<DiscreteSlider>())
        slider->SetValue(SoundManager::Instance().GetValueByType(SoundType));
}

} // namespace Game
