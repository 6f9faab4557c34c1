/*
 * Turns clicks on the shop's buttons into calls on the shop manager. An element is given its
 * catalogue item first, and its picture, name and sale badge are all read from that item. A
 * category click changes the open category, and an entry click selects the item. The paged list
 * joins in by treating the page it is told about as a click on the entry there, so both ways of
 * choosing end in the same call.
 */
#include "items/shop/shop_elements.h"

#include "core/localization/localization_manager.h"
#include "items/catalogue/game_item.h"
#include "items/shop/sales_manager.h"
#include "items/shop/shop_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(ShopElement, Component);
REGISTER_CLASS(ShopCategory, ShopElement);
REGISTER_CLASS(ShopItem, ShopElement);
REGISTER_CLASS(ScrollSnapShopItems, Component);

void ShopElement::Describe(TypeInfo<ShopElement>& type)
{
    type.Field("m_GameItem", &ShopElement::m_GameItem)
        .Field("Back", &ShopElement::Back)
        .Field("Icon", &ShopElement::Icon)
        .Field("Label", &ShopElement::Label)
        .Method("OnClick", [](ShopElement& element) { element.OnClick(); });
}

void ShopElement::SetUP(Ref<Game::GameItem> gameItem)
{
    // An empty item is stored too, but the picture and name shown before it stay.
    m_GameItem = gameItem;
    if (gameItem)
        Icon.SetTransitor(gameItem->ShopVariables.ItemIcon);
    if (gameItem && Label)
        Label->SetText(Translate(gameItem->ShopVariables.Name));
    SetActivate(false);
}

void ShopElement::OnEnable()
{
    if (m_GameItem && Label)
        Label->SetText(Translate(m_GameItem->ShopVariables.Name));
}

void ShopElement::SetActivate(bool state)
{
    // Background and picture are tested separately, so one that already has the wanted look is
    // left alone while the other still changes.
    if (!Back.CheckActivate(state))
        Back.SetActivate(state);
    if (!Icon.CheckActivate(state))
        Icon.SetActivate(state);
}

void ShopCategory::Describe(TypeInfo<ShopCategory>& type)
{
    type.Field("Container", &ShopCategory::Container);
}

void ShopCategory::OnClick()
{
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->ChangeCategory(this);
}

void ShopCategory::SetUP(Ref<Game::GameItem> gameItem)
{
    ShopElement::SetUP(gameItem);
    if (Container)
        Container->SetActive(false);
}

void ShopItem::Describe(TypeInfo<ShopItem>& type)
{
    type.Field("SaleImage", &ShopItem::SaleImage).Field("SaleLabel", &ShopItem::SaleLabel);
}

void ShopItem::OnClick()
{
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->SelectItem(this);
}

void ShopItem::CheckSale()
{
    const Ref<SalesManager> sales = SalesManager::Instance();
    std::string text;
    // The item and the manager are tested before the lookup, so an entry without either simply has
    // no sale. A result of 10 shows the badge, 0 hides it.
    const bool onSale = m_GameItem && sales && sales->GetSale(m_GameItem->ID, text) >= 1;
    if (onSale && SaleLabel)
        SaleLabel->SetText(Translate(text));
    if (SaleImage)
        SaleImage->SetActive(onSale);
}

void ScrollSnapShopItems::Describe(TypeInfo<ScrollSnapShopItems>& type)
{
    type.Field("m_ContentHolder", &ScrollSnapShopItems::m_ContentHolder)
        .Field("m_ScrollSnap", &ScrollSnapShopItems::m_ScrollSnap)
        .Field("m_AudioClipSnap", &ScrollSnapShopItems::m_AudioClipSnap)
        .Method("SelectionPageChangedHandle", &ScrollSnapShopItems::SelectionPageChangedHandle);
}

void ScrollSnapShopItems::OnCreate()
{
    if (!m_ContentHolder)
        return;
    const std::vector<Ref<Object>> buttons = m_ContentHolder->Children();
    // The page number is the child's position, counting children without a button: if the second
    // child has none, the third still opens page 2. Each handler holds its own copy of the number.
    for (size_t page = 0; page < buttons.size(); ++page) {
        if (const Ref<Button> button = buttons[page]->GetComponent<Button>()) {
            button->click.Add(this, [this, page] {
                if (m_ScrollSnap)
                    m_ScrollSnap->GoToPage(static_cast<int>(page));
            });
        }
    }
}

void ScrollSnapShopItems::SelectionPageChangedHandle(int page)
{
    if (m_AudioClipSnap)
        m_AudioClipSnap->Play();
    if (!m_ScrollSnap)
        return;
    const std::vector<Ref<Object>> pages = m_ScrollSnap->Pages();
    // A page outside the list selects nothing, though the sound has already played.
    if (page < 0 || page >= static_cast<int>(pages.size()))
        return;
    if (const Ref<ShopItem> entry = pages[page]->GetComponent<ShopItem>())
        entry->OnClick();
}

} // namespace Game
