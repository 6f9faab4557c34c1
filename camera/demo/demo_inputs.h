// The sample input schemes of the development city, one for each sample camera: they read the keyboard and mouse
// off the device and the touch-control layer on it.
#pragma once

#include "camera/input/input_manager.h"

namespace Game {

/// Look by the look pad or a right-button drag, move by the stick or W, A, S, D, and the hero's buttons.
class FPSInput : public GameInput {
public:
    static void Describe(TypeInfo<FPSInput>& type);
    Game::InputPreset PresetType() const override { return InputPreset::FPS; }
    void UpdateInput(InputArray& inputs) override;
};

/// Pan by a middle-button drag, zoom by the wheel, orbit by the look pad or a right-button drag, "Reset" to pick the
/// pivot again.
class OrbitInput : public GameInput {
public:
    static void Describe(TypeInfo<OrbitInput>& type);
    Game::InputPreset PresetType() const override { return InputPreset::Orbit; }
    void UpdateInput(InputArray& inputs) override;
};

/// Move, zoom, turn and jump, and a left click on the ground sets the point to walk to.
class RPGInput : public GameInput {
public:
    static void Describe(TypeInfo<RPGInput>& type);
    Game::InputPreset PresetType() const override { return InputPreset::RPG; }
    void UpdateInput(InputArray& inputs) override;
};

/// Pan, zoom, turn and jump, and a click or a tap on the ground sets the point to walk to.
class RTSInput : public GameInput {
public:
    static void Describe(TypeInfo<RTSInput>& type);
    Game::InputPreset PresetType() const override { return InputPreset::RTS; }
    void UpdateInput(InputArray& inputs) override;
};

} // namespace Game
