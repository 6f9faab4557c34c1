/*
 * Drives HUD buttons that start an offer of free money or free gems. A periodic check asks
 * HelpfullAdsManager whether an offer can be made now and updates the button to match. A click
 * passes the request to that manager, which asks the player, runs the advert and grants the help.
 * The improved variant changes how readiness is displayed and reuses the base click for the offer
 * itself.
 */
#include "shell/adverts/free_money_manager.h"

#include "platform/ui/controls/control.h"
#include "shell/adverts/helpfull_ads_manager.h"

namespace Game {

REGISTER_CLASS(FreeMoneyManager, Component);
REGISTER_CLASS(FreeMoneyManagerImproved, FreeMoneyManager);

void FreeMoneyManager::Describe(TypeInfo<FreeMoneyManager>& type)
{
    type.Field("ByGems", &FreeMoneyManager::ByGems)
        .Field("MoneyButton", &FreeMoneyManager::MoneyButton)
        .Method("ButtonClick", &FreeMoneyManager::ButtonClick)
        .Property("UpdateTime", &FreeMoneyManager::UpdateTime);
}

float FreeMoneyManager::UpdateTime() const
{
    return HelpfullAdsManager::HasInstance() ? HelpfullAdsManager::Instance()->HelpTimerLength : 0;
}

bool FreeMoneyManager::OfferReady()
{
    return HelpfullAdsManager::HasInstance() && HelpfullAdsManager::Instance()->IsReady();
}

void FreeMoneyManager::SlowUpdate()
{
    if (MoneyButton)
        MoneyButton->SetActive(OfferReady());
}

void FreeMoneyManager::ButtonClick()
{
    // Tested first because Instance returns an empty reference when there is no manager, and the
    // call below goes through it.
    if (!HelpfullAdsManager::HasInstance()) {
        Log::Warning("A free-currency button needs a HelpfullAdsManager in its scene");
        return;
    }
    // No callback is passed, so the button never hears the outcome; the reward comes from the help
    // component of the chosen type.
    HelpfullAdsManager::Instance()->OfferAssistance(ByGems ? HelpfullAdsType::FreeGems : HelpfullAdsType::FreeMoney);
}

void FreeMoneyManagerImproved::Describe(TypeInfo<FreeMoneyManagerImproved>& type)
{
    type.Field("HideOnDeactivate", &FreeMoneyManagerImproved::HideOnDeactivate);
}

void FreeMoneyManagerImproved::OnCreate()
{
    if (!MoneyButton)
        return;
    // A Button on the object itself wins; otherwise the children are searched, inactive ones
    // included, so a hidden button is found too.
    button = MoneyButton->GetComponent<Button>();
    if (!button)
        button = MoneyButton->GetComponentInChildren<Button>(Inactive::Include);
}

void FreeMoneyManagerImproved::ShowReady(bool ready)
{
    if (HideOnDeactivate) {
        if (MoneyButton)
            MoneyButton->SetActive(ready);
    } else if (button) {
        button->SetInteractable(ready);
    }
}

void FreeMoneyManagerImproved::SlowUpdate()
{
    ShowReady(OfferReady());
}

void FreeMoneyManagerImproved::ButtonClick()
{
    FreeMoneyManager::ButtonClick();
    // Until the next periodic update says otherwise.
    ShowReady(false);
}

} // namespace Game
