// A gem-priced item offered once at a discount, in a small panel that the player accepts or dismisses.
#pragma once

#include "core/instance.h"

namespace Platform {
class Image;
class Text;
} // namespace Platform

namespace Game {

class GameItem;

class OneTimeOffer : public Component, public PlainInstance<OneTimeOffer> {
public:
    static void Describe(TypeInfo<OneTimeOffer>& type);

    /// Shows the offer, unless the item is not gem-priced, the player cannot pay the offer price, or already owns a
    /// one-off item.
    void OfferItem(Ref<GameItem> item);
    /// Buys the item on offer at the discount; the panel stays.
    void Buy();
    void MissOut();
    void EnablePanel(bool value);

    /// The price less the discount, truncated, as the panel shows it.
    int OfferPrice(const GameItem& item) const;

    Ref<Text> priceText;
    Ref<Text> discountText;
    Ref<Image> itemImage;
    int discountPercentage = 0;
    Ref<Object> panel;
    Ref<GameItem> currentItem;

private:
    void OnCreate() override { ReplaceInstance(); }
};

} // namespace Game
