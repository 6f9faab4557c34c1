// The dialogs that place the selected item into one of several slots, and their slot buttons.
#pragma once

#include "items/equipping/skin_slot.h"
#include "items/shop/shop_dialog_panel.h"
#include "shell/equipment/equipment.h"

namespace Game {

class WeaponSlot;

/// A slot of the default player's weapon set.
class DialogWeaponSlotHelper : public DialogSlotHelper {
public:
    /// The weapon set's slot `SlotIndex`; null before the player has one.
    WeaponSlot* RelatedSlot() const;
};

/// An active or passive superpower slot.
class DialogSuperpowerSlotHelper : public DialogSlotHelper {
public:
    static void Describe(TypeInfo<DialogSuperpowerSlotHelper>& type);

    void CheckItem() {}

    bool Active = false;
};

/// A skin slot, shown but not chosen.
class DialogSkinSlotHelper : public DialogSlotHelper {
public:
    static void Describe(TypeInfo<DialogSkinSlotHelper>& type);

    SkinSlot SlotType = SkinSlot::Head;
};

/// A button of the in-game weapon panel: takes up the weapon of its slot, or offers a locked slot for sale.
class UIWeaponHelper : public Component {
public:
    static void Describe(TypeInfo<UIWeaponHelper>& type);

    /// The slot of the current form's weapon set; null outside it.
    WeaponSlot* RelatedSlot() const;
    bool SlotIsLocked() const;
    void UpdateImage();
    void OnClick();

    int RelatedSlotIndex = 0;
    Ref<Platform::Button> Button;
    Ref<Image> ButtonIcon;
    Ref<Image> WeaponIcon;
    Ref<Sprite> EmptySlotIcon;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateImage(); }
};

/// Puts a weapon into a slot of its type, or a universal one; a locked slot is offered for sale first.
class WeaponDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper& slot) override;
    void BuySlot(DialogSlotHelper& slot) override;
    bool CheckAvailable(DialogSlotHelper& slot, GameItem* item) override;
    Ref<Sprite> GetImage(DialogSlotHelper& slot) override;

    /// Asks "BUY SLOT?"; yes is disabled unless the slot can be bought and paid for.
    static void BuyWeaponSlot(Ref<GameItem> weaponSlot, std::function<void()> additionalAction);
};

/// Puts an active superpower into an active slot, a passive one into a passive slot.
class SuperPowerDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper& slot) override;
    bool CheckAvailable(DialogSlotHelper& slot, GameItem* item) override;
    Ref<Sprite> GetImage(DialogSlotHelper& slot) override;
};

/// What is worn where; every button is disabled.
class SkinDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper&) override {}
    void BuySlot(DialogSlotHelper&) override {}
    bool CheckAvailable(DialogSlotHelper&, GameItem*) override { return false; }
    bool CheckHighlighted(DialogSlotHelper&, GameItem*) override { return false; }
    Ref<Sprite> GetImage(DialogSlotHelper& slot) override;
};

} // namespace Game
