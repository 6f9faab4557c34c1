// Guides the player through the shop to the item a quest task asks for: the shop buttons glow, the shop shows only
// that item's category (and the bonus and money ones), a moving highlight points at the category and then the item,
// and the buy button glows once it is selected.
#pragma once

#include "core/instance.h"

namespace Game {

class GameItem;
class ShopCategory;
class ShopItem;

class UIHighlightsManager : public Component, public PlainInstance<UIHighlightsManager> {
public:
    static void Describe(TypeInfo<UIHighlightsManager>& type);

    static bool InstanceExist() { return HasInstance(); }

    /// With no item, every category shows again.
    void SetTargetItem(Ref<GameItem> gameItem);
    void ActivateShopButtonsHighlights(bool value);
    void ActivateExitShopButtonsHighlights(bool value);
    void ActivateBuyShopButtonsHighlights(bool value);
    void ActivateDinamicHighLight(bool value);
    void SetPositionDinamicHighLight(Vector3 position);

    std::vector<Ref<Object>> m_ShopButtons;
    Ref<Object> m_ExitShopButton;
    Ref<Object> m_BuyShopButton;
    Ref<Object> m_DinamicHighLights;
    Ref<ShopCategory> m_TargetShopCategory;
    Ref<ShopItem> m_TargetShopItem;

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnDestroy() override;
    void OnFrame() override;
};

} // namespace Game
