#pragma once

#include "core/game.h"
#include "core/sound/sound_manager.h"

namespace Game {

class DiscreteSlider;

/// The on/off switch of one kind of sound, kept in step with its volume.
class SoundButtonToggle : public Component {
public:
    static void Describe(TypeInfo<SoundButtonToggle>& type);

    void ValueChanged(float value);
    /// Off stores 0; on gives back the volume, or 0.5 where there was none.
    void ToggleAction(bool isChecked);

    Ref<DiscreteSlider> ValueSlider;
    SoundManager::SoundType Type = SoundManager::SoundType::Sound;

private:
    void OnCreate() override;
    void OnStart() override;

    /// Set while a volume notice moves the toggle, whose own handler must then leave the volume alone.
    bool followingVolume = false;
};

/// Shows the volume of one kind of sound on the stepped slider beside it.
class SoundSliderController : public Component {
public:
    static void Describe(TypeInfo<SoundSliderController>& type);

    SoundManager::SoundType SoundType = SoundManager::SoundType::Sound;

private:
    void OnCreate() override;
};

} // namespace Game
