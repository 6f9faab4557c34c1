/*
 * Grants the help that a finished rewarded advert has paid for. HelpfullAdsManager picks a
 * component by its HelpType and calls HelpAccepted after the advert; the overrides here reach the
 * player, vehicle or manager concerned through static accessors. The amounts come from fields
 * registered in Describe, mostly as fractions of a maximum. Where the target can be missing, the
 * override tests for it and grants nothing.
 */
#include "shell/adverts/helpful_ads.h"

#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "core/feed/in_game_log_manager.h"
#include "items/counters/player_info_manager.h"
#include "quests/timed/qwest_timer_manager.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(AmmoAds, HelpfulAds);
REGISTER_CLASS(HealingAds, HelpfulAds);
REGISTER_CLASS(MoneyAds, HelpfulAds);
REGISTER_CLASS(RepairAds, HelpfulAds);
REGISTER_CLASS(RessurectAds, HelpfulAds);
REGISTER_CLASS(SecondBreathAds, HelpfulAds);
REGISTER_CLASS(TimeAds, HelpfulAds);

namespace {

// Empty when there is no interactions manager or when that manager returns no player, so callers
// test the result before using it.
Ref<Player> CurrentPlayer()
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions ? interactions->Player() : Ref<Player>();
}

void PostToFeed(MessageType type, std::string_view text)
{
    if (InGameLogManager::HasInstance())
        InGameLogManager::Instance()->RegisterNewMessage(type, text);
}

} // namespace

void AmmoAds::Describe(TypeInfo<AmmoAds>&) {}

void AmmoAds::HelpAccepted()
{
    if (const Ref<Player> player = CurrentPlayer())
        player->AddAmmoForCurrentWeapon();
}

void HealingAds::Describe(TypeInfo<HealingAds>& type)
{
    type.Field("HealProcent", &HealingAds::HealProcent);
}

void HealingAds::HelpAccepted()
{
    const Ref<Player> player = CurrentPlayer();
    if (!player)
        return;
    // Negative health is lifted to 1 first, so that none of the share is used up on the deficit:
    // at -20 with a maximum of 100 and a share of 0.25, 25 is added to 1, not to -20.
    if (player->Health.Current < 0)
        player->Health.Current = 1;
    player->AddHealth(player->Health.Max * HealProcent);
    // The fraction becomes a whole percentage, cut toward zero: 0.25 gives "25% ".
    PostToFeed(MessageType::HealthPack, std::to_string(static_cast<int>(HealProcent * 100)) + "% ");
}

void MoneyAds::Describe(TypeInfo<MoneyAds>& type)
{
    type.Field("AdsType", &MoneyAds::AdsType)
        .Field("AddedMoney", &MoneyAds::AddedMoney)
        .Field("ByGems", &MoneyAds::ByGems);
}

void MoneyAds::HelpAccepted()
{
    // This branch returns before the feed message, so money is announced there and gems are not.
    if (ByGems) {
        // The setter takes the new total, not a difference, so the balance is read first.
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + AddedMoney);
        return;
    }
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + AddedMoney);
    PostToFeed(MessageType::Money, std::to_string(AddedMoney));
}

void RepairAds::Describe(TypeInfo<RepairAds>& type)
{
    type.Field("RepairProcent", &RepairAds::RepairProcent);
}

void RepairAds::HelpAccepted()
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // An empty link anywhere in this chain carries through to status, so the single test below
    // covers a missing manager, vehicle and status alike.
    const Ref<DrivableVehicle> vehicle = interactions ? interactions->LastDrivableVehicle : Ref<DrivableVehicle>();
    const Ref<VehicleStatus> status = vehicle ? vehicle->GetVehicleStatus() : Ref<VehicleStatus>();
    if (!status) {
        Log::Warning("A vehicle repair needs a vehicle that was driven");
        return;
    }
    // Repair is given an amount of health, not a fraction: 0.5 of a maximum of 200 asks for 100.
    status->Repair(status->Health.Max * RepairProcent);
}

void RessurectAds::Describe(TypeInfo<RessurectAds>&) {}

void SecondBreathAds::Describe(TypeInfo<SecondBreathAds>& type)
{
    type.Field("RecoveryProcent", &SecondBreathAds::RecoveryProcent);
}

void SecondBreathAds::HelpAccepted()
{
    if (const Ref<Player> player = CurrentPlayer())
        player->stats.stamina.Change(player->stats.stamina.Max * RecoveryProcent);
}

void TimeAds::Describe(TypeInfo<TimeAds>& type)
{
    type.Field("ProcentTime", &TimeAds::ProcentTime);
}

void TimeAds::HelpAccepted()
{
    // Unlike the shares above, this fraction is passed on as it is, without being multiplied by a
    // maximum here.
    if (QwestTimerManager::HasInstance())
        QwestTimerManager::Instance()->AddAdditionalTimeOfProcentMaxTime(ProcentTime);
}

} // namespace Game
