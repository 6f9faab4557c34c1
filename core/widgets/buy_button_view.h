#pragma once

#include "core/game.h"

namespace Platform {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Platform

namespace Game {

/// A buy button: the item's picture, its price in a currency, and how many come in one purchase.
class BuyButtonView : public Component {
public:
    static void Describe(TypeInfo<BuyButtonView>& type);

    void SetIcon(Ref<Sprite> sprite);
    void SetPrice(std::string price);
    void SetPriceColor(Color color);
    void SetCurrencyIcon(Ref<Sprite> sprite);
    void SetCurrencyColor(Color color);
    void SetStack(std::string stack);
    void SetActiveStack(bool shown);

    Ref<Image> m_Icon;
    Ref<Image> m_CurrencyIcon;
    Ref<Text> m_StackLabel;
    Ref<Text> m_PriceLabel;
    Ref<Platform::Button> m_Button;
};

} // namespace Game
