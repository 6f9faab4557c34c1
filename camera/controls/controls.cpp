/*
 * Forwards static control calls to two places: axis and button reads go to `VirtualInput`, panel
 * changes to the `ControlsPanelManager` singleton. The class keeps no state, so a read gives
 * whatever the virtual input holds at that moment. Choosing a panel by vehicle translates
 * `VehicleType` into `ControlsType` and ends in the same call as choosing by type.
 */
#include "camera/controls/controls.h"

#include "camera/controls/control_panel.h"
#include "platform/input/virtual_input.h"
#include "vehicles/vehicle_types.h"

namespace Game {

float Controls::GetAxis(std::string_view axeName)
{
    return VirtualInput::GetAxis(axeName);
}

bool Controls::GetButton(std::string_view btnName)
{
    return VirtualInput::GetButton(btnName);
}

bool Controls::GetButtonDown(std::string_view btnName)
{
    return VirtualInput::GetButtonDown(btnName);
}

bool Controls::GetButtonUp(std::string_view btnName)
{
    return VirtualInput::GetButtonUp(btnName);
}

void Controls::SetControlsByType(ControlsType controlsType)
{
    ControlsPanelManager::Instance()->SwitchPanel(controlsType);
}

void Controls::SetControlsSubPanel(ControlsType controlsType, int index)
{
    ControlsPanelManager::Instance()->SwitchSubPanel(controlsType, index);
}

void Controls::SetControlsByVehicle(VehicleType vehicleType)
{
    // None, Any, Boat and Plane have no panel of their own.
    switch (vehicleType) {
    case VehicleType::Car:
        SetControlsByType(ControlsType::Car);
        break;
    // The two enums are separate and spell two kinds differently: `Motorbike` maps to `Moto` and
    // `Bicycle` to `Bike`.
    case VehicleType::Motorbike:
        SetControlsByType(ControlsType::Moto);
        break;
    case VehicleType::Bicycle:
        SetControlsByType(ControlsType::Bike);
        break;
    case VehicleType::Tank:
        SetControlsByType(ControlsType::Tank);
        break;
    case VehicleType::Copter:
        SetControlsByType(ControlsType::Copter);
        break;
    case VehicleType::Mech:
        SetControlsByType(ControlsType::Mech);
        break;
    default:
        break;
    }
}

} // namespace Game
