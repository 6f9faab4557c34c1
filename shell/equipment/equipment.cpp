/*
 * Runs three pieces of the equipment interface: a display of an owned item that can be used or
 * bought, a weapon panel that pauses the game, and a dialog slot. A display reads its amount from
 * ShopManager when enabled and afterwards takes changes raised through CallEvent. Using an item
 * hands over to BodyArmorManager, or to the shop when none is owned. A slot sends its clicks to
 * its dialog and shows the state that UpdateSlot gives it.
 */
#include "shell/equipment/equipment.h"

#include "character/managers/body_armor_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "items/catalogue/game_item.h"
#include "items/shop/shop_dialog_panel.h"
#include "items/shop/shop_manager.h"
#include "navigation/pickups/pick_up_manager.h"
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
    type.Field("gameItem", &PlayerEquipmentItemDisplay::gameItem)
        .Field("amountText", &PlayerEquipmentItemDisplay::amountText)
        .Field("shopButton", &PlayerEquipmentItemDisplay::shopButton)
        .Method("UseEquipmentItem", &PlayerEquipmentItemDisplay::UseEquipmentItem);
}

void PlayerEquipmentItemDisplay::CallEvent(Ref<GameItem> item, int amount)
{
    // With no listener the change is dropped; a display enabled later reads the amount for itself.
    if (OnAmountChanged.HasListeners())
        OnAmountChanged(item, amount);
}

void PlayerEquipmentItemDisplay::OnEnable()
{
    ListenWhileEnabled(OnAmountChanged, &PlayerEquipmentItemDisplay::ChangeText);
    const int owned = OwnedAmount();
    if (amountText)
        amountText->SetText(std::to_string(owned));
    const Ref<PickUpManager> pickups = PickUpManager::HasInstance() ? PickUpManager::Instance() : Ref<PickUpManager>();
    // The first enabling skips the slider, so it comes on from the second enabling onward, and
    // only while armour is owned.
    if (initialized && owned > 0 && pickups && gameItem == pickups->BodyArmorGameItem)
        if (const Ref<BodyArmorManager> armour = BodyArmorManager::Instance())
            armour->EnableSlider(true);
    initialized = true;
}

void PlayerEquipmentItemDisplay::OnDisable() {}

int PlayerEquipmentItemDisplay::OwnedAmount() const
{
    return gameItem ? ShopManager::GetBIValue(gameItem->ID, gameItem->ShopVariables.gemPrice) : 0;
}

void PlayerEquipmentItemDisplay::ChangeText(Ref<GameItem> item, int amount)
{
    // The change may concern another item, so only a matching ID updates the text.
    if (item && gameItem && item->ID == gameItem->ID && amountText)
        amountText->SetText(std::to_string(amount));
}

void PlayerEquipmentItemDisplay::UseEquipmentItem()
{
    // Read once, before either branch acts. With no health kits the shop opens at HealthKit; with
    // two, ResurrectHealth is called. No amount is lowered in this method itself.
    const int owned = OwnedAmount();
    const Ref<PickUpManager> pickups = PickUpManager::Instance();
    const Ref<BodyArmorManager> armour = BodyArmorManager::Instance();
    const auto openShopOn = [this](ItemsTypes category) {
        if (shopButton)
            shopButton->Submit();
        if (const Ref<ShopManager> shop = ShopManager::Instance())
            shop->JumpToCategory<GameItem>(category);
    };
    // Each use takes an item only when there is something to refill.
    if (gameItem == pickups->BodyArmorGameItem) {
        if (owned == 0)
            openShopOn(ItemsTypes::BodyArmor);
        else if (armour)
            armour->ResurrectBodyArmor();
    }
    if (gameItem == pickups->HealthKitGameItem) {
        if (owned == 0)
            openShopOn(ItemsTypes::HealthKit);
        else if (armour)
            armour->ResurrectHealth();
    }
}

void ChooseWeaponPanel::Describe(TypeInfo<ChooseWeaponPanel>& type)
{
    type.Method("OpenPanel", &ChooseWeaponPanel::OpenPanel).Method("ClosePanel", &ChooseWeaponPanel::ClosePanel);
}

void ChooseWeaponPanel::OpenPanel()
{
    // Not in a vehicle, nor lying as a ragdoll; a motorbike left behind nearby is no reason to refuse.
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        const Ref<Player> hero = interactions->Player();
        // A refusal leaves both the panel and the pause untouched. There may be no hero, and then
        // the ragdoll test is skipped.
        if (interactions->inVehicle || interactions->IsDrivingAVehicle() || (hero && hero->GetCurrentRagdoll()))
            return;
    }
    GetObject().SetActive(true);
    if (const Ref<UIGame> hud = UIGame::Instance())
        hud->Pause();
}

void ChooseWeaponPanel::ClosePanel()
{
    // A successful OpenPanel needs this call to end it: hiding the object by other means leaves
    // out Resume.
    GetObject().SetActive(false);
    if (const Ref<UIGame> hud = UIGame::Instance())
        hud->Resume();
}

void DialogSlotHelper::Describe(TypeInfo<DialogSlotHelper>& type)
{
    type.Field("DialogPanel", &DialogSlotHelper::DialogPanel)
        .Field("Background", &DialogSlotHelper::Background)
        .Field("BuyFirst", &DialogSlotHelper::BuyFirst)
        .Field("SlotIndex", &DialogSlotHelper::SlotIndex)
        .Field("Button", &DialogSlotHelper::Button)
        .Field("ItemIcon", &DialogSlotHelper::ItemIcon)
        .Field("EmptySlotIcon", &DialogSlotHelper::EmptySlotIcon)
        .Method("OnClick", &DialogSlotHelper::OnClick);
}

void DialogSlotHelper::OnStart()
{
    FindButton();
}

void DialogSlotHelper::FindButton()
{
    // A button that is already assigned is kept. This runs again on each UpdateSlot and looks for
    // the component only while the field is empty.
    if (!Button)
        Button = GetComponent<Platform::Button>();
}

void DialogSlotHelper::OnClick()
{
    if (!DialogPanel)
        return;
    // The slot passes itself, so the dialog knows which slot was clicked.
    if (BuyFirst)
        DialogPanel->BuySlot(*this);
    else
        DialogPanel->ProceedSlot(*this);
}

void DialogSlotHelper::UpdateSlot(bool IsAvailable, Ref<Sprite> sprite, bool highlighted)
{
    // A dialog fills its slots as it opens, before their first frame.
    FindButton();
    if (Button)
        Button->SetInteractable(IsAvailable);
    // The background goes off only for a slot that is neither available nor highlighted; a locked
    // but highlighted one keeps it.
    Background.SetActivate(IsAvailable || highlighted);
    if (!ItemIcon)
        return;
    // Hiding the icon's object covers an emptied slot: the old sprite stays assigned but is not
    // seen.
    ItemIcon->GetObject().SetActive(static_cast<bool>(sprite));
    if (sprite)
        ItemIcon->sprite = sprite;
}

} // namespace Game
