#include "shell/equipment/equipment.h"

#include "items/shop/shop_dialog_panel.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/hud/ui_game.h"

namespace Game {

REGISTER_CLASS(PlayerEquipmentItemDisplay, Component);
REGISTER_CLASS(ChooseWeaponPanel, Component);
REGISTER_CLASS(DialogSlotHelper, Component);

void PlayerEquipmentItemDisplay::Describe(TypeInfo<PlayerEquipmentItemDisplay>& type)
{
    // TODO: describe `gameItem` once the item catalogue lands.
    type.Field("amountText", &PlayerEquipmentItemDisplay::amountText)
        .Field("shopButton", &PlayerEquipmentItemDisplay::shopButton)
        .Method("UseEquipmentItem", &PlayerEquipmentItemDisplay::UseEquipmentItem);
}

void PlayerEquipmentItemDisplay::CallEvent(Ref<GameItem> item, int amount)
{
    if (OnAmountChanged.HasListeners())
        OnAmountChanged(item, amount);
}

void PlayerEquipmentItemDisplay::OnEnable()
{
    ListenWhileEnabled(OnAmountChanged, &PlayerEquipmentItemDisplay::ChangeText);
    if (amountText)
        amountText->SetText(std::to_string(OwnedAmount()));
    // TODO: when enabled again with body armour owned, `BodyArmorManager::EnableSlider(true)`.
    initialized = true;
}

void PlayerEquipmentItemDisplay::OnDisable() {}

int PlayerEquipmentItemDisplay::OwnedAmount() const
{
    // TODO: `ShopManager::GetBIValue` of the item's ID and currency, once the shop lands.
    return 0;
}

void PlayerEquipmentItemDisplay::ChangeText(Ref<GameItem> item, int amount)
{
    // TODO: compare item IDs once `GameItem` lands; until then the same item stands for the same ID.
    if (item == gameItem && amountText)
        amountText->SetText(std::to_string(amount));
}

void PlayerEquipmentItemDisplay::UseEquipmentItem()
{
    // TODO: use a kit or armour through `BodyArmorManager`, or open the shop on its category, once both land.
    if (OwnedAmount() == 0 && shopButton)
        shopButton->Submit();
}

void ChooseWeaponPanel::Describe(TypeInfo<ChooseWeaponPanel>& type)
{
    type.Method("OpenPanel", &ChooseWeaponPanel::OpenPanel).Method("ClosePanel", &ChooseWeaponPanel::ClosePanel);
}

void ChooseWeaponPanel::OpenPanel()
{
    // TODO: do nothing while `PlayerInteractionsManager` has the player in a vehicle or lying as a ragdoll.
    GetObject().SetActive(true);
    if (const Ref<UIGame> hud = UIGame::Instance())
        hud->Pause();
}

void ChooseWeaponPanel::ClosePanel()
{
    GetObject().SetActive(false);
    if (const Ref<UIGame> hud = UIGame::Instance())
        hud->Resume();
}

void DialogSlotHelper::Describe(TypeInfo<DialogSlotHelper>& type)
{
    // TODO: describe `DialogPanel` and `Background` once the shop's slot dialogs and the image looks land.
    type.Field("BuyFirst", &DialogSlotHelper::BuyFirst)
        .Field("SlotIndex", &DialogSlotHelper::SlotIndex)
        .Field("Button", &DialogSlotHelper::Button)
        .Field("ItemIcon", &DialogSlotHelper::ItemIcon)
        .Field("EmptySlotIcon", &DialogSlotHelper::EmptySlotIcon)
        .Method("OnClick", &DialogSlotHelper::OnClick);
}

void DialogSlotHelper::OnStart()
{
    if (!Button)
        Button = GetComponent<Platform::Button>();
}

void DialogSlotHelper::OnClick()
{
    if (!DialogPanel)
        return;
    if (BuyFirst)
        DialogPanel->BuySlot(*this);
    else
        DialogPanel->ProceedSlot(*this);
}

void DialogSlotHelper::UpdateSlot(bool IsAvailable, Ref<Sprite> sprite, bool /*highlighted*/)
{
    if (Button)
        Button->SetInteractable(IsAvailable);
    // TODO: `Background->SetActivate(IsAvailable || highlighted)` once `ActivableImage` lands.
    if (!ItemIcon)
        return;
    ItemIcon->GetObject().SetActive(static_cast<bool>(sprite));
    if (sprite)
        ItemIcon->sprite = sprite;
}

} // namespace Game
