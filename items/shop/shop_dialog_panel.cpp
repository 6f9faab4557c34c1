#include "items/shop/shop_dialog_panel.h"

#include "items/shop/shop_manager.h"

namespace Game {

REGISTER_CLASS(ShopDialogPanel, Component);

void ShopDialogPanel::Describe(TypeInfo<ShopDialogPanel>& type)
{
    type.Field("DialogPanelTypes", &ShopDialogPanel::DialogPanelTypes)
        // TODO: "DialogHelpers", once the slot buttons are registered.
        .Method("Deinit", &ShopDialogPanel::Deinit)
        .Method("UpdatePanel", [](ShopDialogPanel& panel) { panel.UpdatePanel(); });
}

void ShopDialogPanel::UpdatePanel(Ref<GameItem> item)
{
    if (item)
        currItem = item;
    // TODO: for each slot button, in this order: CheckAvailable, GetImage, CheckHighlighted, then its UpdateSlot
    // (DialogSlotHelper, with the slot buttons of the HUD).
}

void ShopDialogPanel::Deinit()
{
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->CloseDialogPanel();
}

} // namespace Game
