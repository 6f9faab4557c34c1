#include "vehicles/garage_manager.h"

#include "core/profile/base_profile.h"

namespace Game {

REGISTER_CLASS(GarageManager, Component);

void GarageManager::Describe(TypeInfo<GarageManager>&) {}

int GarageManager::MainVehicle()
{
    return BaseProfile::ResolveValue<int>(MainVehicleKey, 0);
}

void GarageManager::SetMainVehicle(int itemId)
{
    BaseProfile::StoreValue(itemId, MainVehicleKey);
}

void GarageManager::ClearGarageInfo()
{
    BaseProfile::ClearValue(MainVehicleKey);
}

} // namespace Game
