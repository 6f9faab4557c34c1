/*
 * Passes values on to the parts of a buy button. Each setter touches one part and does nothing
 * when that reference is unset, so a layout may leave parts out.
 */
#include "core/widgets/buy_button_view.h"

#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(BuyButtonView, Component);

void BuyButtonView::Describe(TypeInfo<BuyButtonView>& type)
{
    type.Field("m_Icon", &BuyButtonView::m_Icon)
        .Field("m_CurrencyIcon", &BuyButtonView::m_CurrencyIcon)
        .Field("m_StackLabel", &BuyButtonView::m_StackLabel)
        .Field("m_PriceLabel", &BuyButtonView::m_PriceLabel)
        .Field("m_Button", &BuyButtonView::m_Button);
}

void BuyButtonView::SetIcon(Ref<Sprite> sprite)
{
    if (m_Icon)
        m_Icon->sprite = sprite;
}

void BuyButtonView::SetPrice(std::string price)
{
    if (m_PriceLabel)
        m_PriceLabel->SetText(std::move(price));
}

void BuyButtonView::SetPriceColor(Color color)
{
    if (m_PriceLabel)
        m_PriceLabel->color = color;
}

void BuyButtonView::SetCurrencyIcon(Ref<Sprite> sprite)
{
    if (m_CurrencyIcon)
        m_CurrencyIcon->sprite = sprite;
}

// Tints only the currency picture; the price text has its own colour through SetPriceColor.
void BuyButtonView::SetCurrencyColor(Color color)
{
    if (m_CurrencyIcon)
        m_CurrencyIcon->color = color;
}

void BuyButtonView::SetStack(std::string stack)
{
    if (m_StackLabel)
        m_StackLabel->SetText(std::move(stack));
}

// Switches the label's whole object, so whatever sits under it goes too. SetStack changes the text
// but does not bring a hidden label back.
void BuyButtonView::SetActiveStack(bool shown)
{
    if (m_StackLabel)
        m_StackLabel->GetObject().SetActive(shown);
}

} // namespace Game
