#pragma once

#include "core/game.h"

namespace Game {

enum class VehicleType;

/// The control mode of the player or a vehicle, which selects the open on-screen control panel.
enum class ControlsType {
    None,
    Any,
    Character,
    OnFoot,
    OnFly,
    Car,
    Tank,
    Moto,
    Bike,
    Boat,
    Copter,
    Plane,
    Mech,
    CharacterIndoor,
};

/// How every controller reads touch input: named virtual axes and buttons, and the switch of the control panels.
/// A name that no widget has registered reads 0, or released.
class Controls {
public:
    static float GetAxis(std::string_view axeName);
    /// Held.
    static bool GetButton(std::string_view btnName);
    /// Went down this frame.
    static bool GetButtonDown(std::string_view btnName);
    static bool GetButtonUp(std::string_view btnName);

    static void SetControlsByType(ControlsType controlsType);
    static void SetControlsSubPanel(ControlsType controlsType, int index);
    /// Kinds without a panel of their own (none, any, boat, plane) change nothing.
    static void SetControlsByVehicle(VehicleType vehicleType);
};

} // namespace Game
