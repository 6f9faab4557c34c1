#pragma once

#include "core/game.h"

namespace Game {

/// The framework's touch-control layer. The game lays out no controls in it, so it answers every read with nothing;
/// the game's own widgets write the named axes instead.
class MobileControls : public Component {
public:
    static void Describe(TypeInfo<MobileControls>& type);

    float GetAxis(std::string_view) const { return 0; }
    bool GetButton(std::string_view) const { return false; }
};

/// Reads for the sample input schemes: the touch-control layer on the device, the keyboard and mouse elsewhere.
namespace InputWrapper {

inline bool Mobile = false;

float GetAxis(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);
/// Wheel notches, away from the player positive.
float GetZoom();
/// The mouse's movement as a share of the screen's longer side.
Vector2 GetRotation();
Vector2 GetPan();

} // namespace InputWrapper

} // namespace Game
