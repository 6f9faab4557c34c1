// The player's main vehicle, remembered under "MainVehicle" and placed in the garage.
#pragma once

#include "core/game.h"

namespace Game {

class GarageManager : public Component {
public:
    static constexpr std::string_view MainVehicleKey = "MainVehicle";

    static void Describe(TypeInfo<GarageManager>& type);

    /// The item ID of the main vehicle, 0 for none.
    static int MainVehicle();
    static void SetMainVehicle(int itemId);
    /// Part of a new game: the garage is empty again.
    static void ClearGarageInfo();
    // TODO: the garage's respawner, `ResetVehicle` and the entered-vehicles list come with the garage itself.
};

} // namespace Game
