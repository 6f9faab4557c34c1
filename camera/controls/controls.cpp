#include "camera/controls/controls.h"

#include "camera/controls/control_panel.h"
#include "platform/input/virtual_input.h"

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
    // The vehicle kinds by their stored values: Car 0, Motorbike 2, Bicycle 3, Tank 4, Copter 5, Mech 8. None, Any,
    // Boat and Plane have no panel of their own.
    switch (static_cast<int>(vehicleType)) {
    case 0:
        SetControlsByType(ControlsType::Car);
        break;
    case 2:
        SetControlsByType(ControlsType::Moto);
        break;
    case 3:
        SetControlsByType(ControlsType::Bike);
        break;
    case 4:
        SetControlsByType(ControlsType::Tank);
        break;
    case 5:
        SetControlsByType(ControlsType::Copter);
        break;
    case 8:
        SetControlsByType(ControlsType::Mech);
        break;
    default:
        break;
    }
}

} // namespace Game
