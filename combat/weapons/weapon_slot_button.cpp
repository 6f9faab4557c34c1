/*
 * Draws one slot of the hero's weapon set and passes a touch on to the weapon controller. The
 * controller is looked up through the player manager on each call and not kept, so the button
 * follows whichever one is current. The display is worked out only on enabling; a slot that
 * changes while the button is shown is not redrawn here.
 */
#include "combat/weapons/weapon_slot_button.h"

#include "character/managers/player_manager.h"
#include "combat/weapons/weapon_controller.h"
#include "combat/weapons/weapon_manager.h"
#include "platform/ui/image.h"

namespace Game {

REGISTER_CLASS(WeaponSlotButton, Component);

namespace {

Ref<WeaponController> HeroWeapons()
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->WeaponController : nullptr;
}

} // namespace

void WeaponSlotButton::Describe(TypeInfo<WeaponSlotButton>& type)
{
    type.Field("SlotIndex", &WeaponSlotButton::SlotIndex)
        .Field("Picture", &WeaponSlotButton::Picture)
        .Field("Locked", &WeaponSlotButton::Locked)
        .Field("Empty", &WeaponSlotButton::Empty)
        .Method("Choose", &WeaponSlotButton::Choose);
}

void WeaponSlotButton::OnEnable()
{
    const Ref<WeaponController> weapons = HeroWeapons();
    const bool exists = weapons && SlotIndex < static_cast<int>(weapons->WeaponSet.Slots.size());
    // With three slots, an index of 3 fails the test and the button hides itself, so one panel can
    // serve sets of different sizes.
    GetObject().SetActive(exists);
    if (!exists)
        return;
    const WeaponSlot& slot = weapons->WeaponSet.Slots[SlotIndex];
    const Ref<Weapon> shown = slot.WeaponInstance ? slot.WeaponInstance : slot.WeaponPrefab;
    if (Picture) {
        Picture->sprite = shown ? shown->image : nullptr;
        Picture->GetObject().SetActive(static_cast<bool>(shown));
    }
    if (Locked)
        Locked->SetActive(!slot.Available());
    // A slot still to be bought shows only the lock, even when it holds nothing.
    if (Empty)
        Empty->SetActive(slot.Available() && !shown);
}

void WeaponSlotButton::Choose()
{
    // The bounds test must come before the indexing. A refused choice still closes the panel
    // below.
    if (const Ref<WeaponController> weapons = HeroWeapons();
        weapons && SlotIndex < static_cast<int>(weapons->WeaponSet.Slots.size()) &&
        weapons->WeaponSet.Slots[SlotIndex].Available())
        weapons->ChooseSlot(SlotIndex);
    if (const Ref<WeaponManager> manager = WeaponManager::Instance())
        manager->CloseWeaponPanel();
}

} // namespace Game
