/*
 * Puts one gem-priced item on offer at a discount and passes an accepted offer on to the shop.
 * OfferItem checks the item, fills the panel and remembers the item in currentItem, which Buy then
 * works on until MissOut clears it or another offer replaces it.
 */
#include "items/shop/one_time_offer.h"

#include "core/localization/localization_manager.h"
#include "items/catalogue/game_item.h"
#include "items/counters/player_info_manager.h"
#include "items/shop/shop_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {
namespace {

/// A one-off item already owned: buying it again would take the gems and give nothing.
bool OwnedForGood(const GameItem& item)
{
    // Items that may be held more than once do not count, even when the player already has some.
    return item.ShopVariables.MaxAmount == 1 && ShopManager::BoughtAlredy(item);
}

} // namespace

REGISTER_CLASS(OneTimeOffer, Component);

void OneTimeOffer::Describe(TypeInfo<OneTimeOffer>& type)
{
    type.Field("priceText", &OneTimeOffer::priceText)
        .Field("discountText", &OneTimeOffer::discountText)
        .Field("itemImage", &OneTimeOffer::itemImage)
        .Field("discountPercentage", &OneTimeOffer::discountPercentage)
        .Field("panel", &OneTimeOffer::panel)
        .Field("currentItem", &OneTimeOffer::currentItem)
        .Method("OfferItem", &OneTimeOffer::OfferItem)
        .Method("Buy", &OneTimeOffer::Buy)
        .Method("MissOut", &OneTimeOffer::MissOut)
        .Method("EnablePanel", &OneTimeOffer::EnablePanel);
}

int OneTimeOffer::OfferPrice(const GameItem& item) const
{
    // Multiplying before dividing keeps the integer arithmetic from losing the discount: 15
    // percent off 99 is 85 * 99 / 100 = 8415 / 100 = 84.
    return (100 - discountPercentage) * item.ShopVariables.price / 100;
}

void OneTimeOffer::OfferItem(Ref<GameItem> item)
{
    if (!item) {
        Log::Error("Trying to offer null item.");
        return;
    }
    if (!item->ShopVariables.gemPrice || OwnedForGood(*item))
        return;
    const int price = OfferPrice(*item);
    // An offer the player cannot pay is dropped silently, and an earlier offer stays as it was.
    if (PlayerInfoManager::Gems() < price)
        return;
    if (priceText)
        priceText->SetText(std::to_string(price));
    // The pattern is translated and so known only at run time, which is why it needs fmt::runtime;
    // with a discount of 30 the English text reads "-30% OFF!".
    if (discountText)
        discountText->SetText(fmt::format(fmt::runtime(Translate("-{0}% OFF!")), discountPercentage));
    if (itemImage)
        ShowItemIcon(item->ShopVariables.ItemIcon, *itemImage);
    currentItem = item;
    EnablePanel(true);
}

void OneTimeOffer::Buy()
{
    // Ownership is tested again because the item may have been bought since it was offered, also
    // by an earlier press here, as currentItem is kept after buying.
    if (!currentItem || OwnedForGood(*currentItem))
        return;
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->Buy(currentItem, discountPercentage);
}

void OneTimeOffer::MissOut()
{
    EnablePanel(false);
    currentItem = {};
}

void OneTimeOffer::EnablePanel(bool value)
{
    if (panel)
        panel->SetActive(value);
}

} // namespace Game
