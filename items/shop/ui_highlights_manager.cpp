/*
 * Steers the player to one shop item by showing and hiding objects. `SetTargetItem` stores the
 * target entry and its category and narrows the category list; `OnFrame` then compares them with
 * the shop's current selection and sets the moving highlight and the buy highlight. Those two are
 * rewritten every frame, so outside calls to switch them don't last. The shop and exit button
 * highlights change only when their own methods are called.
 */
#include "items/shop/ui_highlights_manager.h"
#include "core/widgets/ui_setters.h"

#include "items/catalogue/game_item.h"
#include "items/shop/shop_elements.h"
#include "items/shop/shop_manager.h"

namespace Game {
namespace {

// Decided by the type of the category's own item; a category without one is not exempt from
// hiding.
bool AlwaysListed(const ShopCategory& category)
{
    const Ref<GameItem> item = category.GameItem();
    return item && (item->Type == ItemsTypes::Bonus || item->Type == ItemsTypes::Money);
}

} // namespace

REGISTER_CLASS(UIHighlightsManager, Component);

void UIHighlightsManager::Describe(TypeInfo<UIHighlightsManager>& type)
{
    type.Field("m_ShopButtons", &UIHighlightsManager::m_ShopButtons)
        .Field("m_ExitShopButton", &UIHighlightsManager::m_ExitShopButton)
        .Field("m_BuyShopButton", &UIHighlightsManager::m_BuyShopButton)
        .Field("m_DinamicHighLights", &UIHighlightsManager::m_DinamicHighLights)
        .Property("m_TargetShopCategory", &UIHighlightsManager::m_TargetShopCategory)
        .Property("m_TargetShopItem", &UIHighlightsManager::m_TargetShopItem)
        .Method("SetTargetItem", &UIHighlightsManager::SetTargetItem)
        .Method("ActivateShopButtonsHighlights", &UIHighlightsManager::ActivateShopButtonsHighlights)
        .Method("ActivateExitShopButtonsHighlights", &UIHighlightsManager::ActivateExitShopButtonsHighlights)
        .Method("ActivateBuyShopButtonsHighlights", &UIHighlightsManager::ActivateBuyShopButtonsHighlights)
        .Method("ActivateDinamicHighLight", &UIHighlightsManager::ActivateDinamicHighLight);
}

void UIHighlightsManager::OnDestroy()
{
    // A newer manager may already have taken over the instance, and it must not be cleared by the
    // old one's end.
    if (instance == this)
        instance = {};
}

// Clearing works without a shop: the target is dropped and only the showing of categories is
// skipped. Setting one without a shop changes nothing, so an earlier target stays.
void UIHighlightsManager::SetTargetItem(Ref<GameItem> gameItem)
{
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!gameItem) {
        if (shop)
            for (const Ref<ShopCategory>& category : shop->GetShopCategores())
                ShowObject(category->GetObject(), true);
        m_TargetShopCategory = {};
        m_TargetShopItem = {};
        return;
    }
    if (!shop)
        return;
    shop->GetShopItem(gameItem->ID, m_TargetShopItem, m_TargetShopCategory);
    for (const Ref<ShopCategory>& category : shop->GetShopCategores()) {
        ShowObject(category->GetObject(), category == m_TargetShopCategory || AlwaysListed(*category));
        // Every container is hidden, the target's too, so no entries stay listed from a category
        // opened earlier.
        ShowObject(category->Container, false);
    }
}

void UIHighlightsManager::ActivateShopButtonsHighlights(bool value)
{
    for (const Ref<Object>& button : m_ShopButtons)
        ShowObject(button, value);
}

void UIHighlightsManager::ActivateExitShopButtonsHighlights(bool value)
{
    ShowObject(m_ExitShopButton, value);
}

void UIHighlightsManager::ActivateBuyShopButtonsHighlights(bool value)
{
    ShowObject(m_BuyShopButton, value);
}

void UIHighlightsManager::ActivateDinamicHighLight(bool value)
{
    ShowObject(m_DinamicHighLights, value);
}

void UIHighlightsManager::SetPositionDinamicHighLight(Vector3 position)
{
    if (m_DinamicHighLights)
        m_DinamicHighLights->SetPosition(position);
}

// Suppose the target is item 12 in category B while A is active: the highlight sits on B's button.
// Once B is active it moves to the entry of item 12. When that entry is selected, the moving
// highlight goes off and the buy highlight comes on.
void UIHighlightsManager::OnFrame()
{
    const Ref<ShopManager> shop = ShopManager::Instance();
    const bool guiding = m_TargetShopItem && shop && shop->CurrentSelectedItem && ShopManager::IsOpen();
    if (!guiding) {
        ActivateDinamicHighLight(false);
        ActivateBuyShopButtonsHighlights(false);
        return;
    }
    const Ref<GameItem> selected = shop->CurrentSelectedItem->GameItem();
    const Ref<GameItem> target = m_TargetShopItem->GameItem();
    // Compared by item ID, not by entry, and ahead of the category test, so a matching selection
    // ends the pointing whichever category is active.
    if (selected && target && selected->ID == target->ID) {
        ActivateDinamicHighLight(false);
        ActivateBuyShopButtonsHighlights(true);
        return;
    }
    ActivateDinamicHighLight(true);
    if (shop->ActiveCategory != m_TargetShopCategory && m_TargetShopCategory)
        SetPositionDinamicHighLight(m_TargetShopCategory->GetObject().Position());
    else if (m_TargetShopItem->GetObject().ChildCount() > 0)
        SetPositionDinamicHighLight(m_TargetShopItem->GetObject().Child(0)->Position());
    ActivateBuyShopButtonsHighlights(false);
}

} // namespace Game
