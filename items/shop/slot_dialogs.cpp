/*
 * Backs the shop's slot dialogs and the in-game weapon buttons. A dialog asks its panel whether a
 * slot suits the item, which picture it shows, and what a press does: equip through
 * `StuffManager`, or offer the slot for sale. The weapon dialog works on the default weapon set,
 * while `UIWeaponHelper` works on the current form's. Both share `BuyWeaponSlot`, and both treat a
 * slot as locked when it has a `BuyToUnlock` item absent from the bought-items store. Slots, owned
 * items and abilities are looked up afresh on each call.
 */
#include "items/shop/slot_dialogs.h"

#include "character/managers/player_manager.h"
#include "combat/weapons/weapon_controller.h"
#include "combat/weapons/weapon_manager.h"
#include "core/localization/localization_manager.h"
#include "items/catalogue/item_kinds.h"
#include "items/equipping/player_ability_manager.h"
#include "items/equipping/stuff_manager.h"
#include "items/shop/shop_manager.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "shell/hud/universal_yes_no_panel.h"

namespace Game {

REGISTER_CLASS(DialogWeaponSlotHelper, DialogSlotHelper);
REGISTER_CLASS(DialogSuperpowerSlotHelper, DialogSlotHelper);
REGISTER_CLASS(DialogSkinSlotHelper, DialogSlotHelper);
REGISTER_CLASS(WeaponDialogPanel, ShopDialogPanel);
REGISTER_CLASS(SuperPowerDialogPanel, ShopDialogPanel);
REGISTER_CLASS(SkinDialogPanel, ShopDialogPanel);
REGISTER_CLASS(UIWeaponHelper, Component);

namespace {

Ref<WeaponController> DefaultWeapons()
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->DefaultWeaponController() : Ref<WeaponController>();
}

} // namespace

// Points into the weapon set's own vector, so use the result at once and don't keep it: a change
// to `Slots` can leave it dangling. An index outside the vector gives null, as does a missing
// controller.
WeaponSlot* DialogWeaponSlotHelper::RelatedSlot() const
{
    const Ref<WeaponController> weapons = DefaultWeapons();
    if (!weapons || SlotIndex < 0 || SlotIndex >= static_cast<int>(weapons->WeaponSet.Slots.size()))
        return nullptr;
    return &weapons->WeaponSet.Slots[SlotIndex];
}

void UIWeaponHelper::Describe(TypeInfo<UIWeaponHelper>& type)
{
    type.Field("RelatedSlotIndex", &UIWeaponHelper::RelatedSlotIndex)
        .Field("Button", &UIWeaponHelper::Button)
        .Field("ButtonIcon", &UIWeaponHelper::ButtonIcon)
        .Field("WeaponIcon", &UIWeaponHelper::WeaponIcon)
        .Field("EmptySlotIcon", &UIWeaponHelper::EmptySlotIcon)
        .Method("OnClick", &UIWeaponHelper::OnClick)
        .Method("UpdateImage", &UIWeaponHelper::UpdateImage);
}

// A reference set in data wins; the lookup only fills one left empty.
void UIWeaponHelper::OnCreate()
{
    if (!Button)
        Button = GetComponent<Platform::Button>();
    if (!ButtonIcon)
        ButtonIcon = GetComponent<Image>();
}

WeaponSlot* UIWeaponHelper::RelatedSlot() const
{
    // The current form's, which may differ from the default one.
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<WeaponController> weapons = players ? players->WeaponController : Ref<WeaponController>();
    if (!weapons || RelatedSlotIndex < 0 || RelatedSlotIndex >= static_cast<int>(weapons->WeaponSet.Slots.size()))
        return nullptr;
    return &weapons->WeaponSet.Slots[RelatedSlotIndex];
}

bool UIWeaponHelper::SlotIsLocked() const
{
    // A slot with no `BuyToUnlock` item is never locked, and neither is an index without a slot.
    const WeaponSlot* slot = RelatedSlot();
    return slot && slot->BuyToUnlock && !ShopManager::BoughtAlredy(*slot->BuyToUnlock);
}

// A held weapon decides first: its image shows and the button works, even if the slot is locked.
// An empty locked slot keeps a working button so that it can be bought, while an empty unlocked
// one is disabled, having nothing to take up. With no slot at all, the empty icon and a disabled
// button result.
void UIWeaponHelper::UpdateImage()
{
    const WeaponSlot* slot = RelatedSlot();
    const bool locked = SlotIsLocked();
    // The fists' slot holds its weapon by the instance alone, and is no less full for it.
    const Ref<Weapon> held = !slot ? Ref<Weapon>() : slot->WeaponPrefab ? slot->WeaponPrefab : slot->WeaponInstance;
    Ref<Sprite> picture;
    bool usable = true;
    if (!held) {
        usable = locked;
        const Ref<ShopManager> shop = ShopManager::Instance();
        picture = locked && shop ? shop->ShopIcons.LockedSlotSprite : EmptySlotIcon;
    } else {
        picture = held->image;
    }
    if (Button)
        Button->SetInteractable(usable);
    if (WeaponIcon)
        WeaponIcon->sprite = picture;
}

void UIWeaponHelper::OnClick()
{
    // The lock is tested before anything is chosen, so a press on a locked slot only opens the
    // offer, leaving the weapon in hand and the panel open.
    if (const WeaponSlot* slot = RelatedSlot(); slot && SlotIsLocked()) {
        // The callback redraws this button after the purchase attempt, which may have cleared the
        // lock. It tests the reference first, since the prompt holds the callback apart from this
        // button.
        WeaponDialogPanel::BuyWeaponSlot(slot->BuyToUnlock, [self = Ref<UIWeaponHelper>(this)] {
            if (self)
                self->UpdateImage();
        });
        return;
    }
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players && players->WeaponController)
        players->WeaponController->ChooseSlot(RelatedSlotIndex);
    if (const Ref<WeaponManager> manager = WeaponManager::Instance())
        manager->CloseWeaponPanel();
}

void DialogSuperpowerSlotHelper::Describe(TypeInfo<DialogSuperpowerSlotHelper>& type)
{
    type.Field("Active", &DialogSuperpowerSlotHelper::Active);
}

void DialogSkinSlotHelper::Describe(TypeInfo<DialogSkinSlotHelper>& type)
{
    type.Field("SlotType", &DialogSkinSlotHelper::SlotType);
}

// Besides answering, this refreshes `BuyFirst`, which `GetImage` reads to pick the lock picture.
// Call it with a weapon before `GetImage`, or the picture follows an old lock state. A null item
// or one that isn't a weapon returns early and leaves the flag as it was.
bool WeaponDialogPanel::CheckAvailable(DialogSlotHelper& slot, GameItem* item)
{
    auto* button = dynamic_cast<DialogWeaponSlotHelper*>(&slot);
    if (!button || !dynamic_cast<GameItemWeapon*>(item))
        return false;
    const WeaponSlot* slotOfSet = button->RelatedSlot();
    const Ref<WeaponController> weapons = DefaultWeapons();
    if (!slotOfSet || !weapons)
        return false;
    // Set before the type test, so a slot of the wrong type still gets a current lock state.
    button->BuyFirst = slotOfSet->BuyToUnlock && !ShopManager::BoughtAlredy(*slotOfSet->BuyToUnlock);
    const WeaponSlotTypes wanted = weapons->GetTargetSlot(static_cast<GameItemWeapon*>(item)->Weapon);
    // A locked slot of a fitting type still counts as available; `BuyFirst` alone tells that it
    // must be paid for.
    return slotOfSet->WeaponSlotType == wanted || slotOfSet->WeaponSlotType == WeaponSlotTypes::Universal;
}

Ref<Sprite> WeaponDialogPanel::GetImage(DialogSlotHelper& slot)
{
    if (slot.BuyFirst) {
        const Ref<ShopManager> shop = ShopManager::Instance();
        return shop ? shop->ShopIcons.LockedSlotSprite : Ref<Sprite>();
    }
    const auto* button = dynamic_cast<DialogWeaponSlotHelper*>(&slot);
    const WeaponSlot* slotOfSet = button ? button->RelatedSlot() : nullptr;
    return slotOfSet && slotOfSet->WeaponPrefab ? slotOfSet->WeaponPrefab->image : Ref<Sprite>();
}

// A button of another kind leaves the dialog open. For a weapon button the dialog closes even when
// there is no `StuffManager` to equip through.
void WeaponDialogPanel::ProceedSlot(DialogSlotHelper& slot)
{
    if (!dynamic_cast<DialogWeaponSlotHelper*>(&slot))
        return;
    if (const Ref<StuffManager> stuff = StuffManager::Instance())
        stuff->EquipWeapon(dynamic_cast<GameItemWeapon*>(currItem.Get()), slot.SlotIndex, false);
    Deinit();
}

void WeaponDialogPanel::BuySlot(DialogSlotHelper& slot)
{
    const auto* button = dynamic_cast<DialogWeaponSlotHelper*>(&slot);
    const WeaponSlot* slotOfSet = button ? button->RelatedSlot() : nullptr;
    // No extra action is needed here, because the purchase callback already updates the open
    // dialog. A slot without an unlock item passes null, which ends the call before a prompt
    // appears.
    if (slotOfSet)
        BuyWeaponSlot(slotOfSet->BuyToUnlock, {});
}

// Static, so that the in-game weapon button can use it without a dialog. It does nothing without
// an item, a shop or a prompt, and `additionalAction` may be empty.
void WeaponDialogPanel::BuyWeaponSlot(Ref<GameItem> weaponSlot, std::function<void()> additionalAction)
{
    const Ref<ShopManager> shop = ShopManager::Instance();
    const Ref<UniversalYesNoPanel> prompt = UniversalYesNoPanel::Instance();
    if (!weaponSlot || !shop || !prompt)
        return;
    // The offer appears even when it can't be accepted; only the yes answer is disabled. A player
    // who may buy the slot but lacks the gems gets `disabled` true.
    const bool disabled = !(shop->ItemAvailableForBuy(*weaponSlot) && shop->EnoughMoneyToBuyItem(*weaponSlot));
    // The list price, in gems, whatever the day's sale.
    const std::string message =
        fmt::format("{}{}{}{}{}", Translate("Do you realy want to buy "), Translate(weaponSlot->ShopVariables.Name),
                    Translate(" for "), weaponSlot->ShopVariables.price, Translate(" gems?"));
    prompt->DisplayOffer(
        std::string("Buy slot?"), message,
        [weaponSlot, additionalAction] {
            // The shop is looked up again when the answer comes instead of being held by the
            // callback. `Buy` has its result ignored, so the refreshes run after a failed purchase
            // too; they only read the state again.
            if (const Ref<ShopManager> shop = ShopManager::Instance()) {
                shop->Buy(weaponSlot, 0);
                shop->UpdateDialogPanel({});
            }
            if (additionalAction)
                additionalAction();
        },
        true, {}, disabled);
}

// Both flags must agree: a passive ability is refused by an active slot and the other way round. A
// null item fails the cast and is refused as well.
bool SuperPowerDialogPanel::CheckAvailable(DialogSlotHelper& slot, GameItem* item)
{
    const auto* button = dynamic_cast<DialogSuperpowerSlotHelper*>(&slot);
    const auto* ability = dynamic_cast<GameItemAbility*>(item);
    return button && ability && button->Active == ability->IsActive;
}

Ref<Sprite> SuperPowerDialogPanel::GetImage(DialogSlotHelper& slot)
{
    const auto* button = dynamic_cast<DialogSuperpowerSlotHelper*>(&slot);
    if (!button)
        return {};
    // Active and passive slots are numbered separately, so index 0 means a different slot in each
    // list. The button's `Active` has to pick the list before the index is checked.
    const std::vector<Ref<GameItemAbility>>& slots =
        button->Active ? PlayerAbilityManager::ActiveAbilities() : PlayerAbilityManager::PasiveAbilities();
    if (slot.SlotIndex < 0 || slot.SlotIndex >= static_cast<int>(slots.size()) || !slots[slot.SlotIndex])
        return {};
    return slots[slot.SlotIndex]->ShopVariables.ItemIcon.Sprite();
}

// Unlike the weapon dialog, this one closes whatever the button's kind. The shop's info is updated
// after equipping, so that it is drawn from the new state.
void SuperPowerDialogPanel::ProceedSlot(DialogSlotHelper& slot)
{
    auto* ability = dynamic_cast<GameItemAbility*>(currItem.Get());
    if (dynamic_cast<DialogSuperpowerSlotHelper*>(&slot) && ability) {
        if (const Ref<StuffManager> stuff = StuffManager::Instance())
            stuff->EquipAbility(ability, slot.SlotIndex);
    }
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->UpdateInfo();
    Deinit();
}

Ref<Sprite> SkinDialogPanel::GetImage(DialogSlotHelper& slot)
{
    const auto* button = dynamic_cast<DialogSkinSlotHelper*>(&slot);
    if (!button)
        return {};
    // Found by `SlotType`; `SlotIndex` plays no part for skins. A slot with nothing worn gives an
    // empty picture.
    const Ref<GameItem> worn = StuffManager::ItemInSkinSlot(button->SlotType);
    return worn ? worn->ShopVariables.ItemIcon.Sprite() : Ref<Sprite>();
}

} // namespace Game
