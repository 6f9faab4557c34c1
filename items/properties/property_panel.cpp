/*
 * Drives the property panel from the property its map mark hands over. SetValues fills the labels
 * and keeps the property in lastProperty, and from then on OnFrame repeats CheckedTimeStatus,
 * which turns the stored period start and the copied server clock into a countdown, a collect
 * button and a teleport button. Buying and collecting both end by storing a new period start,
 * which sets the countdown going again. CurrentProperty is the mark and is cleared when the panel
 * closes, while lastProperty outlives the closing, so the two must not be taken for each other.
 * CheckInternet holds the network test that the actions go through first, and its answer is true
 * when there is no connection.
 */
#include "items/properties/property_panel.h"
#include "core/widgets/ui_setters.h"

#include "character/animation/animation_controller.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "city/factions/factions_manager.h"
#include "core/toolkit/strings_utility.h"
#include "items/catalogue/item_kinds.h"
#include "items/counters/player_info_manager.h"
#include "items/properties/time_service.h"
#include "items/shop/shop_info_panels.h"
#include "items/shop/shop_manager.h"
#include "navigation/locations/locations_manager.h"
#include "navigation/properties/mark_for_property.h"
#include "platform/animation/animator.h"
#include "platform/device/device.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(InteractivePanelContainer, Component);
REGISTER_CLASS(CheckInternet, Component);

void InteractivePanelContainer::Describe(TypeInfo<InteractivePanelContainer>& type)
{
    type.Field("Income", &InteractivePanelContainer::Income)
        .Field("Price", &InteractivePanelContainer::Price)
        .Field("Period", &InteractivePanelContainer::Period)
        .Field("Description", &InteractivePanelContainer::Description)
        .Field("NameProperty", &InteractivePanelContainer::NameProperty)
        .Field("Remaining", &InteractivePanelContainer::Remaining)
        .Field("PricePanel", &InteractivePanelContainer::PricePanel)
        .Field("CheckedButton", &InteractivePanelContainer::CheckedButton)
        .Field("TeleportButton", &InteractivePanelContainer::TeleportButton)
        .Field("SirensAnimation", &InteractivePanelContainer::SirensAnimation)
        .Field("InteractivePanelAnimator", &InteractivePanelContainer::InteractivePanelAnimator)
        .Field("WaitingPanel", &InteractivePanelContainer::WaitingPanel)
        .Field("ImageOfProperty", &InteractivePanelContainer::ImageOfProperty)
        .Field("PriceIcon", &InteractivePanelContainer::PriceIcon)
        .Field("RequirementPanel", &InteractivePanelContainer::RequirementPanel)
        .Field("DontHaveMoneyPanel", &InteractivePanelContainer::DontHaveMoneyPanel)
        .Property("CurrentProperty", &InteractivePanelContainer::CurrentProperty)
        .Method("Buy", &InteractivePanelContainer::Buy)
        .Method("SetMoney", &InteractivePanelContainer::SetMoney)
        .Method("Teleport", &InteractivePanelContainer::Teleport)
        .Method("SetDefaultValue", &InteractivePanelContainer::SetDefaultValue)
        .Method("CheckSetTrigger", &InteractivePanelContainer::CheckSetTrigger)
        .Method("CheckInternet", &InteractivePanelContainer::CheckInternet);
}

void InteractivePanelContainer::OnCreate()
{
    _dataMaster = DataMaster::Instance();
    _dateMaster = DateMaster::Instance();
    // Asks for the time as soon as the panel is created, because until a reply arrives
    // CheckedTimeStatus can show no more than the waiting view.
    if (_dateMaster)
        _dateMaster->GetTimeNow();
}

// The listener lives only while the panel is enabled; OnDisable removes the same pair of object
// and method, so the two calls must stay matched.
void InteractivePanelContainer::OnEnable()
{
    if (const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance())
        counters->AddOnValueChangedEvent(PlayerInfoType::VipLvL, this, &InteractivePanelContainer::OnVipChanged);
}

void InteractivePanelContainer::OnDisable()
{
    if (const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance())
        counters->RemoveOnValueChangedEvent(PlayerInfoType::VipLvL, this, &InteractivePanelContainer::OnVipChanged);
}

void InteractivePanelContainer::OnVipChanged(int)
{
    // Before any property was shown there is nothing to show again.
    if (RequirementPanel && lastProperty)
        RequirementPanel->ShowItemRequirement(lastProperty, false);
}

void InteractivePanelContainer::OnFrame()
{
    // The countdown is worked out anew each frame, but only while its label is active; hiding the
    // label also stops the updates of the collect and teleport buttons.
    if (Remaining && Remaining->GetObject().IsActive())
        CheckedTimeStatus();
}

void InteractivePanelContainer::SetValues(Ref<GameItemProperty> property, Ref<Object> mark)
{
    // All three are hidden before the null test, so a call without a property leaves neither a
    // price nor a button of the previous one on view. In that case lastProperty still holds the
    // earlier property.
    ShowObject(PricePanel, false);
    ShowObject(TeleportButton ? TeleportButton->GetObject() : Ref<Object>(), false);
    ShowObject(CheckedButton, false);
    if (!property)
        return;
    const bool owned = ShopManager::BoughtAlredy(*property);
    const ShopVariables& shop = property->ShopVariables;
    SetLabel(Income, StringsUtility::FormatNumber(property->Income));
    SetLabel(Price, StringsUtility::FormatNumber(shop.price));
    SetLabel(Period, property->Period);
    SetLabel(Description, shop.Description);
    SetLabel(NameProperty, shop.Name);
    if (ImageOfProperty)
        ShowItemIcon(shop.ItemIcon, *ImageOfProperty);
    // Without a mark the reference becomes empty; IsShowing is then false and Teleport does
    // nothing, though the labels are filled.
    CurrentProperty = mark ? mark->GetComponent<MarkForProperty>() : Ref<MarkForProperty>();
    if (const Ref<ShopManager> shopManager = ShopManager::Instance(); shopManager && PriceIcon) {
        const ShopIcons& icons = shopManager->ShopIcons;
        PriceIcon->sprite = shop.gemPrice ? icons.Gems : icons.Money;
        PriceIcon->color = shop.gemPrice ? icons.GemColor : icons.MoneyColor;
        // When the shop has no sprite for the currency, the icon is chosen by name instead.
        if (!PriceIcon->sprite)
            PriceIcon->icon = shop.gemPrice ? "gem" : "money";
    }
    if (RequirementPanel)
        RequirementPanel->ShowItemRequirement(property, false);
    SetLabel(Remaining, "");
    // A collect made on the previous property must not hold back the collect button of this one.
    _collectStatus = false;
    ShowObject(PricePanel, !owned);
    ShowObject(TeleportButton ? TeleportButton->GetObject() : Ref<Object>(), owned);
    // This is a first guess for an owned property. CheckedTimeStatus below corrects it once the
    // balance is known, and leaves it as it is when no balance can be had.
    ShowObject(CheckedButton, owned);
    // Must come before CheckedTimeStatus, which reads the property from here and not from an
    // argument.
    lastProperty = property;
    CheckedTimeStatus();
}

// Takes the balance from DateMaster and sets the whole lower part of the panel by it. It returns
// early while the clock is unknown or no balance can be worked out, for instance for a property
// with no stored start, and the buttons then keep the state they had.
void InteractivePanelContainer::CheckedTimeStatus()
{
    if (!lastProperty || !_dateMaster)
        return;
    const std::optional<TimeSpan> balance =
        _dateMaster->GetBalance(lastProperty->ShopVariables.Name, lastProperty->Period);
    // GetBalance gives none both for a missing clock and for a missing start, so the clock is
    // tested by itself: the waiting view stands for the first case alone.
    const bool waiting = !_dateMaster->DateTimeNow;
    ShowObject(WaitingPanel, waiting);
    if (waiting || !balance)
        return;
    SetLabel(Remaining, fmt::format("{}:{}:{}", balance->Hours(), balance->Minutes(), balance->Seconds()));
    // GetBalance stops at zero, so equality is enough to tell that the period is over. After a
    // collect, _collectStatus keeps the button hidden for one more check and is then cleared
    // below; with the new start stored, the balance is above zero by that time and the button
    // stays hidden.
    if (*balance == TimeSpan() && !_collectStatus) {
        ShowObject(CheckedButton, true);
    } else {
        ShowObject(CheckedButton, false);
        _collectStatus = false;
    }
    // Relations below zero count as wanted: at -1 the sirens show and teleporting is barred, at 0
    // neither happens.
    const bool wanted =
        FactionsManager::HasInstance() && FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police) < 0;
    ShowObject(SirensAnimation ? SirensAnimation->GetObject() : Ref<Object>(), wanted);
    if (TeleportButton)
        TeleportButton->SetInteractable(!wanted && TeleportAllowed());
}

// Every condition here must hold for the button to work: an active hero on foot, on the ground,
// outside any location and not in the middle of entering or leaving a vehicle. A missing
// animation, location or player manager does not bar the teleport, but a missing player does.
bool InteractivePanelContainer::TeleportAllowed() const
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Player> player = interactions ? interactions->Player() : Ref<Player>();
    if (!player || !player->GetObject().IsActive() || player->IsFlying())
        return false;
    // interactions needs no test of its own here, since a player could only have come from it.
    const Ref<AnimationController> animation = interactions->animationController();
    if (animation && !animation->AnimOnGround)
        return false;
    // From inside a club or a station the hero leaves by its door, not from the map.
    if (const Ref<Locations::LocationsManager> locations = Locations::LocationsManager::Instance();
        locations && locations->PlayerIsInlocation())
        return false;
    return !interactions->IsDrivingAVehicle() && !(players && players->IsGettingInOrOut());
}

// A guard for Buy and SetMoney: when it returns true the panel is already closed and the caller
// must stop.
bool InteractivePanelContainer::Offline()
{
    if (!CheckInternet::CheckInternetConnection())
        return false;
    // The mark has to be told before Close, which empties CurrentProperty.
    if (CurrentProperty)
        CurrentProperty->ConnectInternet();
    Close();
    return true;
}

void InteractivePanelContainer::Close()
{
    SetDefaultValue();
    // Faded out but still there, the panel would cover the map and take every touch meant for it.
    GetObject().SetActive(false);
}

// Works on lastProperty, tests the connection, then the money, and only then buys at the full
// price, with a discount of 0. The first period begins when the time service replies, so just
// after the purchase there may be no countdown yet.
void InteractivePanelContainer::Buy()
{
    if (!lastProperty || Offline())
        return;
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop)
        return;
    // Short money opens its own view and leaves the price panel up, with nothing bought and no
    // time stored.
    if (!shop->EnoughMoneyToBuyItem(*lastProperty)) {
        ShowObject(DontHaveMoneyPanel, true);
        return;
    }
    shop->Buy(lastProperty, 0);
    if (_dataMaster)
        _dataMaster->SavePurchaseTime(lastProperty->ShopVariables.Name);
    ShowObject(PricePanel, false);
    ShowObject(TeleportButton ? TeleportButton->GetObject() : Ref<Object>(), true);
}

void InteractivePanelContainer::SetMoney()
{
    if (!lastProperty || Offline())
        return;
    // Without the server's time the next period could not begin, and the same one would pay again.
    if (!_dateMaster || !_dateMaster->DateTimeNow || !_dataMaster)
        return;
    // The flag and the hidden button come before the payment, so the button is gone at once and
    // the next check does not bring it back.
    _collectStatus = true;
    ShowObject(CheckedButton, false);
    // The income is paid in the currency the property is priced in: gems for a gem price, money
    // otherwise.
    if (const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance())
        counters->ChangeInfoValue(lastProperty->ShopVariables.gemPrice ? PlayerInfoType::Gems : PlayerInfoType::Money,
                                  lastProperty->Income);
    // The period begins now by the copy of the server's clock; the reply, if it comes, sets it exactly.
    _dataMaster->SavePeriodStart(lastProperty->ShopVariables.Name, *_dateMaster->DateTimeNow);
    // The reply overwrites the start stored just above under the same name, so the period is
    // corrected and not begun a second time.
    _dataMaster->SavePurchaseTime(lastProperty->ShopVariables.Name);
}

void InteractivePanelContainer::Teleport()
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !CurrentProperty)
        return;
    // From inside a club the hero leaves by its door, not from the map.
    if (const Ref<Locations::LocationsManager> locations = Locations::LocationsManager::Instance();
        locations && locations->PlayerIsInlocation())
        return;
    // The hero is sent to the object of the map mark, not to anything held by the property's
    // catalogue entry.
    interactions->TeleportPlayerToPosition(CurrentProperty->GetObject());
    TeleportState = true;
}

// Starts the closing animation and lets go of the mark. It does not deactivate the panel's object;
// Close adds that step.
void InteractivePanelContainer::SetDefaultValue()
{
    if (InteractivePanelAnimator) {
        InteractivePanelAnimator->SetBool("ClosePanelState", true);
        InteractivePanelAnimator->SetBool("OpenPanelState", false);
    }
    CurrentProperty = {};
}

// Differs from SetDefaultValue in that it lowers OpenPanelState without raising ClosePanelState,
// and does nothing on an inactive panel or one without a mark.
void InteractivePanelContainer::CheckSetTrigger()
{
    if (!GetObject().IsActive() || !CurrentProperty)
        return;
    if (InteractivePanelAnimator)
        InteractivePanelAnimator->SetBool("OpenPanelState", false);
    CurrentProperty = {};
}

void InteractivePanelContainer::CheckInternet()
{
    // Before "::" the language looks only for types and namespaces, so CheckInternet here is the
    // class and not this method of the same name.
    if (CurrentProperty && CheckInternet::CheckInternetConnection()) {
        CurrentProperty->ConnectInternet();
        Close();
    }
}

void CheckInternet::Describe(TypeInfo<CheckInternet>& type)
{
    type.Field("Another", &CheckInternet::Another)
        .Field("Propertys", &CheckInternet::Propertys)
        .Field("InternetConnectionPanel", &CheckInternet::InternetConnectionPanel)
        .Method("ConnectInternet", &CheckInternet::ConnectInternet);
}

bool CheckInternet::CheckInternetConnection()
{
    // The result is the reverse of the device's online flag, so callers read true as "no
    // connection".
    return !Device::Facts().online;
}

void CheckInternet::ConnectInternet()
{
    const bool online = !CheckInternetConnection();
    ShowObject(Another, !online);
    ShowObject(Propertys, online);
    // The connection panel is only ever opened here; going online again swaps the other two views
    // but does not close it.
    if (!online)
        ShowObject(InternetConnectionPanel, true);
}

} // namespace Game
