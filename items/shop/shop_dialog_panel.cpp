/*
 * Redraws the slots of a dialog for the item being placed. Derived dialogs answer whether a slot
 * is available, which picture it shows and whether it stands out; this base asks them slot by slot
 * and hands the answers over. The current item is kept between refreshes.
 */
#include "items/shop/shop_dialog_panel.h"

#include "items/shop/shop_manager.h"
#include "shell/equipment/equipment.h"

namespace Game {

REGISTER_CLASS(ShopDialogPanel, Component);

void ShopDialogPanel::Describe(TypeInfo<ShopDialogPanel>& type)
{
    type.Field("DialogPanelTypes", &ShopDialogPanel::DialogPanelTypes)
        .Field("DialogHelpers", &ShopDialogPanel::DialogHelpers)
        .Method("Deinit", &ShopDialogPanel::Deinit)
        .Method("UpdatePanel", [](ShopDialogPanel& panel) { panel.UpdatePanel(); });
}

void ShopDialogPanel::OnLinked()
{
    if (DialogHelpers.empty())
        DialogHelpers = GetComponentsInChildren<DialogSlotHelper>(Inactive::Include);
    // A slot that already names a panel keeps it.
    for (const Ref<DialogSlotHelper>& slot : DialogHelpers) {
        if (slot && !slot->DialogPanel)
            slot->DialogPanel = this;
    }
}

void ShopDialogPanel::UpdatePanel(Ref<GameItem> item)
{
    // An empty argument keeps the previous item, which is how the overload without arguments
    // refreshes.
    if (item)
        currItem = item;
    // In this order: the weapon dialog's availability test decides whether the image is the lock.
    for (const Ref<DialogSlotHelper>& slot : DialogHelpers) {
        if (!slot)
            continue;
        const bool available = CheckAvailable(*slot, currItem.Get());
        const Ref<Sprite> sprite = GetImage(*slot);
        const bool highlighted = CheckHighlighted(*slot, currItem.Get());
        slot->UpdateSlot(available, sprite, highlighted);
    }
}

void ShopDialogPanel::Deinit()
{
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->CloseDialogPanel();
}

} // namespace Game
