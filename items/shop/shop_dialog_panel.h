#pragma once

#include "items/catalogue/game_item.h"

namespace Platform {
class Sprite;
}

namespace Game {

class DialogSlotHelper;

/// A dialog over the shop that places the selected item into one of several slots.
class ShopDialogPanel : public Component {
public:
    static void Describe(TypeInfo<ShopDialogPanel>& type);

    virtual void ProceedSlot(DialogSlotHelper& /*slot*/) {}
    virtual void BuySlot(DialogSlotHelper& /*slot*/) {}
    virtual bool CheckAvailable(DialogSlotHelper& /*slot*/, GameItem* /*item*/) { return true; }
    virtual bool CheckHighlighted(DialogSlotHelper& /*slot*/, GameItem* /*item*/) { return false; }
    virtual Ref<Sprite> GetImage(DialogSlotHelper& /*slot*/) { return {}; }

    /// Refreshes every slot for the current item.
    void UpdatePanel() { UpdatePanel({}); }
    /// Makes a given item the current one first.
    void UpdatePanel(Ref<GameItem> item);
    void Deinit();

    std::vector<ItemsTypes> DialogPanelTypes;
    /// The slot buttons beneath it when none are listed.
    std::vector<Ref<DialogSlotHelper>> DialogHelpers;
    Ref<GameItem> currItem;

private:
    void OnLinked() override;
};

} // namespace Game
