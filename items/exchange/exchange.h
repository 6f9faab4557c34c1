// Turning gems into money, in whole batches at a configured rate, with the VIP bonus on the money.
#pragma once

#include "items/counters/player_info_manager.h"

namespace Platform {
class Button;
class Slider;
class Text;
} // namespace Platform

namespace Game {

/// Gems per batch, and money per batch before the VIP bonus.
class ExchangeConfig : public Asset {
public:
    static void Describe(TypeInfo<ExchangeConfig>& type);

    int CurrencyMultiplier() const { return currencyCount; }
    int ExchangeRate() const { return rate; }

    int currencyCount = 1;
    int rate = 1;
};

/// The calculator: batches chosen and the money they bring.
struct ExchangeCurrency {
    static void Describe(TypeInfo<ExchangeCurrency>& type);

    /// Whole batches of these gems; a negative amount gives none.
    void SetCurrency(int gems);
    /// The gems the chosen batches cost.
    int GetCurrency() const;
    void ProcessExchange();
    int GetExchangeCurrency() const { return m_OutCurrency; }
    int GetStepCurrency() const;
    void Reset();
    /// The batches that bring at least this much money.
    int GetCurrencyForSpecificOutCurrencyNumber(int money) const;

    Ref<ExchangeConfig> m_Config;
    int m_InnerCurrency = 0;
    int m_OutCurrency = 0;
};

/// The exchange panel.
class ExchangeViewController : public Component {
public:
    static void Describe(TypeInfo<ExchangeViewController>& type);

    virtual void OnSliderValueChanged(float value);
    void Increase();
    void Decrease();
    bool CanIncrease() const;
    bool CanDecrease() const;
    /// Pays the offer noted before any counter moves.
    void Exchange();
    void Reset();
    void ResetVariables();
    void CalculateCurrency();
    void UpdateViews();

    PlayerInfoType m_InCurrencyType = PlayerInfoType::Gems;
    PlayerInfoType m_OutCurrencyType = PlayerInfoType::Money;
    ExchangeCurrency m_Processor;
    Ref<Text> m_BalanceInCurrencyLabel, m_BalanceOutCurrencyLabel, m_InCurrencyLabel, m_OutCurrencyLabel, m_ProfitLabel,
        m_RemainigBonusOutCurrencyLabel;
    Ref<Object> m_RemainigBalanceRect;
    std::string m_ProfitLabelFormat = "{gem}  {g} {down}  {money}  {m} {up}";
    Ref<Slider> m_ExchangeSlider;
    Ref<Platform::Button> m_ExchangeButton, m_PlusButton, m_MinusButton;
    Ref<Object> m_VipObject, m_GetVipButton, m_GetGemButton;

    int m_CurrentInCurrency = 0;
    int m_CurrentOutCurrency = 0;
    int m_InCurrency = 0;
    int m_OutCurrency = 0;
    int m_OutBonusCurrency = 0;
    int m_RemainingInCurrency = 0;
    int m_RemainingOutCurrency = 0;
    int m_StepCurrency = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInCurrencyChangeHandler(int value);
    void OnOutCurrencyChangeHandler(int value);
    void OnVipChanged(int value);
};

/// The panel the shop opens when money is short: preset to cover the price, with a button that exchanges and buys.
class ExtendedExchangeController : public ExchangeViewController {
public:
    using ExtendedExchangeEvent = std::function<void()>;

    static void Describe(TypeInfo<ExtendedExchangeController>& type);

    void OnSliderValueChanged(float value) override;
    /// Only a positive cost is taken.
    void SetTargetCost(int cost);
    void SetOnExchangeEvent(ExtendedExchangeEvent callback) { onExchangeEvent = std::move(callback); }
    void DoOnExchangeEvent();
    void SetSliderToTargetCost();

    Ref<Platform::Button> m_ExtendedButton;
    int m_targetCost = 0;
    int m_targetSliderValue = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowExtendedButton(bool shown);

    ExtendedExchangeEvent onExchangeEvent;
};

/// "1 = 100": what a batch of gems brings.
class ExchangeRateView : public Component {
public:
    static void Describe(TypeInfo<ExchangeRateView>& type);

    std::string GetRate() const;

    Ref<ExchangeConfig> m_Config;
    std::string m_GemIconId, m_MoneyIconId, m_Delimer = " ";
    Ref<Text> m_Label;

private:
    void OnEnable() override;
};

} // namespace Game
