/*
 * Looks up, slot by slot, the accessory worn when the first object handed to the action is a
 * vehicle, and registers a second action that publishes its own slot list.
 */
#include "character/managers/accessory_actions.h"

#include "items/catalogue/item_kinds.h"
#include "items/catalogue/items_manager.h"
#include "items/equipping/skin_slot.h"
#include "items/equipping/stuff_manager.h"
#include "vehicles/drivable_vehicle.h"

namespace Game {

REGISTER_CLASS(HideAccessorys, BasePlayerAction);
REGISTER_CLASS(ShowAccessorys, BasePlayerAction);

void HideAccessorys::Describe(TypeInfo<HideAccessorys>& type)
{
    type.Field("slots", &HideAccessorys::slots).Property("AccessoryToCheck", &HideAccessorys::AccessoryToCheck);
}

void HideAccessorys::Act(const std::vector<Ref<Object>>& theObjects)
{
    if (theObjects.empty() || !theObjects.front() || !theObjects.front()->GetComponent<DrivableVehicle>())
        return;
    const Ref<ItemsManager> items = ItemsManager::Instance();
    for (const SkinSlot slot : slots) {
        const int id = StuffManager::IDInSkinSlot(slot);
        // Each slot overwrites the result of the one before, so the last slot in the list decides;
        // an id of 0 leaves null.
        accessoryToCheck = items && id != 0 ? items->GetItem<GameItemAccessory>(id) : nullptr;
    }
}

void ShowAccessorys::Describe(TypeInfo<ShowAccessorys>& type)
{
    type.Field("slots", &ShowAccessorys::slots);
}

} // namespace Game
