#pragma once

#include "core/game.h"
#include "shell/toolkit/transitors.h"

namespace Platform {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Platform

namespace Game {

class GameItem;
class ShopDialogPanel;

/// A HUD button for health kits or body armour: shows how many are owned, uses one on a tap, or opens the shop on them
/// when none is left.
class PlayerEquipmentItemDisplay : public Component {
public:
    using AmountChanged = Event<Ref<GameItem>, int>;

    static void Describe(TypeInfo<PlayerEquipmentItemDisplay>& type);

    /// Raised by all that changes the owned number of health kits or body armour.
    static void CallEvent(Ref<GameItem> gameItem, int amount);
    static inline AmountChanged OnAmountChanged;

    void UseEquipmentItem();
    void ChangeText(Ref<GameItem> item, int amount);

    Ref<GameItem> gameItem;
    Ref<Text> amountText;
    Ref<Button> shopButton;

private:
    void OnEnable() override;
    void OnDisable() override;
    int OwnedAmount() const;

    bool initialized = false;
};

/// The weapon-choice panel, which pauses play while it is open.
class ChooseWeaponPanel : public Component {
public:
    static void Describe(TypeInfo<ChooseWeaponPanel>& type);

    void OpenPanel();
    void ClosePanel();
};

/// One slot of a shop's slot dialog.
class DialogSlotHelper : public Component {
public:
    static void Describe(TypeInfo<DialogSlotHelper>& type);

    void OnClick();
    virtual void UpdateSlot(bool IsAvailable, Ref<Sprite> sprite, bool highlighted);

    Ref<ShopDialogPanel> DialogPanel;
    bool BuyFirst = false;
    int SlotIndex = 0;
    Ref<Platform::Button> Button;
    ActivableImage Background;
    Ref<Image> ItemIcon;
    Ref<Sprite> EmptySlotIcon;

private:
    void OnStart() override;
    void FindButton();
};

} // namespace Game
