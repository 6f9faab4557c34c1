/*
 * Trades one player counter for another in whole batches. A slider position goes through the
 * calculator, which rounds it down to whole batches and prices them; the panel then works out the
 * bonus and remaining balances and redraws itself. Changes to either balance or to the VIP level
 * come in through listeners held while the panel is enabled, and they repeat the last two steps.
 * The extended panel starts on the batches that cover a price and offers a callback button while
 * the slider stays near them. A separate label prints the rate from the same kind of config.
 */
#include "items/exchange/exchange.h"

#include "core/localization/localization_manager.h"
#include "core/toolkit/strings_utility.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/text.h"

namespace Game {
namespace {

// The search resumes after the inserted value, so a value that contains the token is not replaced
// again and the loop ends.
std::string Replaced(std::string text, std::string_view token, const std::string& value)
{
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

void SetText(const Ref<Text>& label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

void Show(const Ref<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

REGISTER_CLASS(ExchangeConfig, Asset);
REGISTER_CLASS(ExchangeViewController, Component);
REGISTER_CLASS(ExtendedExchangeController, ExchangeViewController);
REGISTER_CLASS(ExchangeRateView, Component);

void ExchangeConfig::Describe(TypeInfo<ExchangeConfig>& type)
{
    type.Field("currencyCount", &ExchangeConfig::currencyCount).Field("rate", &ExchangeConfig::rate);
}

void ExchangeCurrency::Describe(TypeInfo<ExchangeCurrency>& type)
{
    type.Field("m_Config", &ExchangeCurrency::m_Config);
}

// Never below 1, even with no config or a count of zero, because the calculator and the panel both
// divide by it.
int ExchangeCurrency::GetStepCurrency() const
{
    return m_Config ? std::max(1, m_Config->currencyCount) : 1;
}

// Integer division drops the gems that don't fill a batch: with 10 gems per batch, 37 gives 3
// batches, and GetCurrency then reports 30. The money is priced at once, so the two amounts stay
// in step.
void ExchangeCurrency::SetCurrency(int gems)
{
    m_InnerCurrency = gems < 0 ? 0 : gems / GetStepCurrency();
    ProcessExchange();
}

int ExchangeCurrency::GetCurrency() const
{
    return m_InnerCurrency * GetStepCurrency();
}

void ExchangeCurrency::ProcessExchange()
{
    m_OutCurrency = m_InnerCurrency * (m_Config ? m_Config->rate : 1);
}

void ExchangeCurrency::Reset()
{
    m_InnerCurrency = 0;
    m_OutCurrency = 0;
}

// Returns batches, not gems, rounded up so that the money is never short: at a rate of 100, 250
// needs (250 + 99) / 100 = 3 batches, and 300 also needs 3. The rate is held to at least 1 to keep
// the division valid.
int ExchangeCurrency::GetCurrencyForSpecificOutCurrencyNumber(int money) const
{
    if (money <= 0)
        return 0;
    // One batch brings `rate`, whatever it costs in gems.
    const int rate = m_Config ? std::max(1, m_Config->rate) : 1;
    return (money + rate - 1) / rate;
}

// The slider handler is reached through a virtual call, so an ExtendedExchangeController runs its
// own override under the same name.
void ExchangeViewController::Describe(TypeInfo<ExchangeViewController>& type)
{
    type.Field("m_InCurrencyType", &ExchangeViewController::m_InCurrencyType)
        .Field("m_OutCurrencyType", &ExchangeViewController::m_OutCurrencyType)
        .Field("m_Processor", &ExchangeViewController::m_Processor)
        .Field("m_BalanceInCurrencyLabel", &ExchangeViewController::m_BalanceInCurrencyLabel)
        .Field("m_BalanceOutCurrencyLabel", &ExchangeViewController::m_BalanceOutCurrencyLabel)
        .Field("m_InCurrencyLabel", &ExchangeViewController::m_InCurrencyLabel)
        .Field("m_OutCurrencyLabel", &ExchangeViewController::m_OutCurrencyLabel)
        .Field("m_ProfitLabel", &ExchangeViewController::m_ProfitLabel)
        .Field("m_RemainigBonusOutCurrencyLabel", &ExchangeViewController::m_RemainigBonusOutCurrencyLabel)
        .Field("m_RemainigBalanceRect", &ExchangeViewController::m_RemainigBalanceRect)
        .Field("m_ProfitLabelFormat", &ExchangeViewController::m_ProfitLabelFormat)
        .Field("m_ExchangeSlider", &ExchangeViewController::m_ExchangeSlider)
        .Field("m_ExchangeButton", &ExchangeViewController::m_ExchangeButton)
        .Field("m_PlusButton", &ExchangeViewController::m_PlusButton)
        .Field("m_MinusButton", &ExchangeViewController::m_MinusButton)
        .Field("m_VipObject", &ExchangeViewController::m_VipObject)
        .Field("m_GetVipButton", &ExchangeViewController::m_GetVipButton)
        .Field("m_GetGemButton", &ExchangeViewController::m_GetGemButton)
        .Method("OnSliderValueChanged",
                [](ExchangeViewController& panel, float value) { panel.OnSliderValueChanged(value); })
        .Method("Increase", &ExchangeViewController::Increase)
        .Method("Decrease", &ExchangeViewController::Decrease)
        .Method("Exchange", &ExchangeViewController::Exchange)
        .Property("Offered", &ExchangeViewController::m_InCurrency)
        .Property("Received", &ExchangeViewController::m_OutCurrency);
}

// The balances are read here as well as listened to, so the first drawing has real numbers before
// any change is reported. Without the counters the panel still resets and draws what it holds.
void ExchangeViewController::OnEnable()
{
    if (const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance()) {
        counters->AddOnValueChangedEvent(m_InCurrencyType, this, &ExchangeViewController::OnInCurrencyChangeHandler);
        m_CurrentInCurrency = counters->GetInfoValue(m_InCurrencyType);
        counters->AddOnValueChangedEvent(m_OutCurrencyType, this, &ExchangeViewController::OnOutCurrencyChangeHandler);
        m_CurrentOutCurrency = counters->GetInfoValue(m_OutCurrencyType);
        counters->AddOnValueChangedEvent(PlayerInfoType::VipLvL, this, &ExchangeViewController::OnVipChanged);
    }
    Reset();
}

// Removal has to name the same counter types as OnEnable did, so the two type fields must not
// change while the panel is enabled.
void ExchangeViewController::OnDisable()
{
    if (const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance()) {
        counters->RemoveOnValueChangedEvent(m_InCurrencyType, this, &ExchangeViewController::OnInCurrencyChangeHandler);
        counters->RemoveOnValueChangedEvent(m_OutCurrencyType, this,
                                            &ExchangeViewController::OnOutCurrencyChangeHandler);
        counters->RemoveOnValueChangedEvent(PlayerInfoType::VipLvL, this, &ExchangeViewController::OnVipChanged);
    }
}

void ExchangeViewController::OnInCurrencyChangeHandler(int value)
{
    m_CurrentInCurrency = value;
    CalculateCurrency();
    UpdateViews();
}

void ExchangeViewController::OnOutCurrencyChangeHandler(int value)
{
    m_CurrentOutCurrency = value;
    CalculateCurrency();
    UpdateViews();
}

// The level affects the bonus and which VIP objects are shown; the chosen batches stay as they
// are.
void ExchangeViewController::OnVipChanged(int)
{
    CalculateCurrency();
    UpdateViews();
}

// The calculator is cleared first because CalculateCurrency takes the money from it; otherwise the
// old offer's money would come back beside zero gems.
void ExchangeViewController::Reset()
{
    m_Processor.Reset();
    ResetVariables();
    CalculateCurrency();
    UpdateViews();
}

void ExchangeViewController::ResetVariables()
{
    m_InCurrency = 0;
    m_OutCurrency = 0;
    m_OutBonusCurrency = 0;
    if (m_ExchangeSlider)
        m_ExchangeSlider->SetValueSilently(0);
}

// The money is fetched first since the bonus and the remaining balance are derived from it. The
// bonus is kept apart: m_RemainingOutCurrency doesn't include it.
void ExchangeViewController::CalculateCurrency()
{
    m_OutCurrency = m_Processor.GetExchangeCurrency();
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    m_OutBonusCurrency = counters ? counters->GetVipAmount(m_OutCurrencyType, m_OutCurrency) : 0;
    m_RemainingInCurrency = m_CurrentInCurrency - m_InCurrency;
    m_RemainingOutCurrency = m_CurrentOutCurrency + m_OutCurrency;
}

void ExchangeViewController::UpdateViews()
{
    if (m_ExchangeButton)
        m_ExchangeButton->SetInteractable(m_OutCurrency > 0);
    Show(m_RemainigBalanceRect, m_OutCurrency > 0);
    SetText(m_BalanceInCurrencyLabel, StringsUtility::FormatNumber(m_CurrentInCurrency));
    SetText(m_BalanceOutCurrencyLabel, StringsUtility::FormatNumber(m_CurrentOutCurrency));
    SetText(m_InCurrencyLabel, StringsUtility::FormatNumber(m_InCurrency));
    SetText(m_OutCurrencyLabel, StringsUtility::FormatNumber(m_OutCurrency));
    // Tokens match with their closing brace, so "{g}" leaves "{gem}" alone and "{m}" leaves
    // "{money}" alone; those stay in the text given to the label.
    SetText(m_ProfitLabel, Replaced(Replaced(Translate(m_ProfitLabelFormat), "{g}",
                                             StringsUtility::FormatNumber(m_RemainingInCurrency)),
                                    "{m}", StringsUtility::FormatNumber(m_RemainingOutCurrency)));
    SetText(m_RemainigBonusOutCurrencyLabel, "+" + StringsUtility::FormatNumber(m_OutBonusCurrency));
    const bool vip = PlayerInfoManager::HasInstance() && PlayerInfoManager::VipLevel() > 0;
    Show(m_GetVipButton, !vip);
    Show(m_VipObject, vip);
    if (m_RemainigBonusOutCurrencyLabel)
        m_RemainigBonusOutCurrencyLabel->GetObject().SetActive(vip);
    Show(m_GetGemButton, m_CurrentInCurrency <= 0);

    // Refreshed before the slider and the buttons, which all measure in this step.
    // OnSliderValueChanged uses the stored value too, so the views must have been updated once
    // before it can convert a position.
    m_StepCurrency = m_Processor.GetStepCurrency();
    if (m_ExchangeSlider) {
        // Integer division comes before the cast, so the slider ends at the last batch that can be
        // paid in full: 37 gems at 10 per batch give a maximum of 3.
        const float maximum = static_cast<float>(m_CurrentInCurrency / m_StepCurrency);
        m_ExchangeSlider->SetMin(0);
        m_ExchangeSlider->SetMax(std::max(0.0f, maximum));
        m_ExchangeSlider->SetValueSilently(std::min(static_cast<float>(m_InCurrency / m_StepCurrency), maximum));
        // Usable while there is room to move at least one batch either way.
        m_ExchangeSlider->SetInteractable(m_CurrentInCurrency >= m_InCurrency + m_StepCurrency ||
                                          m_InCurrency - m_StepCurrency >= 0);
    }
    if (m_PlusButton)
        m_PlusButton->SetInteractable(CanIncrease());
    if (m_MinusButton)
        m_MinusButton->SetInteractable(CanDecrease());
}

void ExchangeViewController::OnSliderValueChanged(float value)
{
    // The position is in batches and becomes gems here, then SetCurrency cuts it to whole batches:
    // at 10 gems per batch, 3.7 becomes 37 gems, then 3 batches costing 30.
    m_Processor.SetCurrency(static_cast<int>(std::trunc(static_cast<float>(m_StepCurrency) * value)));
    // Movement inside the same batch leaves the gems unchanged and skips the recalculation and
    // redraw.
    if (m_Processor.GetCurrency() != m_InCurrency) {
        m_InCurrency = m_Processor.GetCurrency();
        CalculateCurrency();
        UpdateViews();
    }
}

void ExchangeViewController::Increase()
{
    // The slider counts batches, and a press moves it by the gems of a batch.
    if (m_ExchangeSlider)
        m_ExchangeSlider->SetValue(m_ExchangeSlider->GetValue() + static_cast<float>(m_StepCurrency));
}

void ExchangeViewController::Decrease()
{
    if (m_ExchangeSlider)
        m_ExchangeSlider->SetValue(m_ExchangeSlider->GetValue() - static_cast<float>(m_StepCurrency));
}

bool ExchangeViewController::CanIncrease() const
{
    return m_CurrentInCurrency >= m_InCurrency + m_StepCurrency;
}

bool ExchangeViewController::CanDecrease() const
{
    return m_InCurrency - m_StepCurrency >= 0;
}

void ExchangeViewController::Exchange()
{
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    if (!counters)
        return;
    // The first change below runs this panel's listener, which recomputes the offer from what is left: the amounts
    // are taken now.
    const int gems = m_InCurrency;
    const int money = m_OutCurrency;
    // Both sides must be positive, so an empty offer, or one that brings no money, takes nothing
    // from the player.
    if (gems <= 0 || money <= 0)
        return;
    counters->ChangeInfoValue(m_InCurrencyType, -gems, false);
    // The amount passed is the base money, without m_OutBonusCurrency.
    counters->ChangeInfoValue(m_OutCurrencyType, money, true);
    if (m_InCurrencyType == PlayerInfoType::Gems)
        counters->AddExchangedGems(-gems);
    // Clears the paid offer, so another press without a new choice stops at the check above.
    Reset();
}

void ExtendedExchangeController::Describe(TypeInfo<ExtendedExchangeController>& type)
{
    type.Field("m_ExtendedButton", &ExtendedExchangeController::m_ExtendedButton)
        .Method("DoOnExchangeEvent", &ExtendedExchangeController::DoOnExchangeEvent)
        .Property("TargetBatches", &ExtendedExchangeController::m_targetSliderValue);
}

// The base must run first: its Reset sets the slider's maximum, which SetSliderToTargetCost tests.
// The button comes last because that step may drop the callback, and the button is shown only if
// one is left.
void ExtendedExchangeController::OnEnable()
{
    ExchangeViewController::OnEnable();
    SetSliderToTargetCost();
    ShowExtendedButton(static_cast<bool>(onExchangeEvent));
}

// The callback and the cost last for one opening, so both have to be set again before the panel is
// next enabled.
void ExtendedExchangeController::OnDisable()
{
    ExchangeViewController::OnDisable();
    onExchangeEvent = {};
    m_targetCost = 0;
    ShowExtendedButton(false);
}

void ExtendedExchangeController::ShowExtendedButton(bool shown)
{
    if (m_ExtendedButton)
        m_ExtendedButton->GetObject().SetActive(shown);
}

// The cost is only stored here; the slider takes it up when SetSliderToTargetCost runs, as it does
// on enabling. Zero or less leaves the earlier cost in place.
void ExtendedExchangeController::SetTargetCost(int cost)
{
    if (cost > 0)
        m_targetCost = cost;
}

void ExtendedExchangeController::DoOnExchangeEvent()
{
    // Runs a copy, because a callback that disables this panel makes OnDisable clear the member
    // while the call is still in progress.
    if (const ExtendedExchangeEvent callback = onExchangeEvent)
        callback();
}

// A cost of 250 at a rate of 100 asks for 3 batches, and the preset is made only if the slider
// reaches 3. If the player can't afford that many, the callback is dropped and the button hidden,
// leaving an ordinary exchange panel.
void ExtendedExchangeController::SetSliderToTargetCost()
{
    const int batches = m_Processor.GetCurrencyForSpecificOutCurrencyNumber(m_targetCost);
    if (m_ExchangeSlider && m_ExchangeSlider->Max() >= static_cast<float>(batches)) {
        // Stored before the slider moves, since the handler measures its distance from this value
        // and could otherwise hide the button.
        m_targetSliderValue = batches;
        m_ExchangeSlider->SetValue(static_cast<float>(batches));
        // Called directly so that the offer matches the preset whether or not the slider reports
        // its move. A second call with the same value finds the gems unchanged and recalculates
        // nothing.
        OnSliderValueChanged(static_cast<float>(batches));
    } else {
        onExchangeEvent = {};
        ShowExtendedButton(false);
    }
}

// With a preset of 3, positions from 2 to 4 keep the button and 5 hides it. The base part runs
// either way, so the offer still follows the slider.
void ExtendedExchangeController::OnSliderValueChanged(float value)
{
    ExchangeViewController::OnSliderValueChanged(value);
    const bool shown = m_ExtendedButton && m_ExtendedButton->GetObject().IsActiveSelf();
    // Within a step of the preset the offer stands, as the panel opened it; a move further off takes it away until
    // the panel opens again.
    if (shown && std::abs(value - static_cast<float>(m_targetSliderValue)) > 1)
        ShowExtendedButton(false);
}

void ExchangeRateView::Describe(TypeInfo<ExchangeRateView>& type)
{
    type.Field("m_Config", &ExchangeRateView::m_Config)
        .Field("m_GemIconId", &ExchangeRateView::m_GemIconId)
        .Field("m_MoneyIconId", &ExchangeRateView::m_MoneyIconId)
        .Field("m_Delimer", &ExchangeRateView::m_Delimer)
        .Field("m_Label", &ExchangeRateView::m_Label);
}

// For a count of 10, a rate of 100 and a one-space delimiter, the result is the gem icon id, 10,
// =, the money icon id and 100, parted by spaces. Without a config both numbers are 1.
std::string ExchangeRateView::GetRate() const
{
    const int count = m_Config ? m_Config->currencyCount : 1;
    const int rate = m_Config ? m_Config->rate : 1;
    return m_GemIconId + m_Delimer + StringsUtility::FormatNumber(count) + m_Delimer + "=" + m_Delimer + m_MoneyIconId +
           m_Delimer + StringsUtility::FormatNumber(rate);
}

// The text is built once per enabling, so a later change to the config shows only after the view
// is enabled again.
void ExchangeRateView::OnEnable()
{
    if (m_Label)
        m_Label->SetText(GetRate());
}

} // namespace Game
