/*
 * Keeps the armour amount, its bar and its saved value in step, and spends owned items to refill
 * armour or health. Damage arrives through Change; when the amount runs out, PutOnArmour has
 * UseOne take one owned item and fills the stat, and without an item the bar hides. The amount is
 * loaded in OnEnable, handed to the stat in OnStart, and stored on disable, on pause and after a
 * refill.
 */
#include "character/managers/body_armor_manager.h"

#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "core/profile/base_profile.h"
#include "items/catalogue/game_item.h"
#include "items/shop/shop_manager.h"
#include "navigation/pickups/pick_up_manager.h"
#include "shell/equipment/equipment.h"

namespace Game {
namespace {

/// Takes one of an owned item: the store's count goes down and the HUD's counters hear of it.
bool UseOne(const Ref<GameItem>& item)
{
    // A missing item and a count below 1 both give false with nothing changed, so callers may read
    // false as nothing spent.
    if (!item)
        return false;
    const int owned = ShopManager::GetBIValue(item->ID, item->ShopVariables.gemPrice);
    if (owned < 1)
        return false;
    ShopManager::SetBIValue(item->ID, owned - 1, item->ShopVariables.gemPrice);
    PlayerEquipmentItemDisplay::CallEvent(item, owned - 1);
    return true;
}

Ref<GameItem> ArmourItem()
{
    const Ref<PickUpManager> pickups = PickUpManager::Instance();
    return pickups ? pickups->BodyArmorGameItem : Ref<GameItem>{};
}

Ref<Player> CurrentPlayer()
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions ? interactions->Player() : Ref<Player>{};
}

} // namespace

REGISTER_CLASS(BodyArmorManager, Component);

void BodyArmorManager::Describe(TypeInfo<BodyArmorManager>& type)
{
    type.Field("BodyArmor", &BodyArmorManager::BodyArmor)
        .Property("Armor", [](BodyArmorManager& manager) { return manager.BodyArmor.Current; })
        .Property("BarShown", &BodyArmorManager::BarShown)
        .Method("Change", &BodyArmorManager::Change)
        .Method("EnableSlider", &BodyArmorManager::EnableSlider)
        .Method("ResurrectBodyArmor", &BodyArmorManager::ResurrectBodyArmor)
        .Method("ResurrectHealth", &BodyArmorManager::ResurrectHealth);
}

void BodyArmorManager::OnEnable()
{
    BodyArmor.Current = BaseProfile::ResolveValue<float>(BodyArmor.Name, 0.0f);
}

void BodyArmorManager::OnDisable()
{
    Save();
}

void BodyArmorManager::OnApplicationPause(bool paused)
{
    // A phone may kill the game in the background: what was paid for is kept.
    if (paused)
        Save();
}

void BodyArmorManager::Save() const
{
    BaseProfile::StoreValue(BodyArmor.Current, BodyArmor.Name);
}

void BodyArmorManager::OnStart()
{
    const Ref<Player> player = CurrentPlayer();
    // The armour's maximum is the hero's maximum health, or 0 without a hero. Current must already
    // hold the loaded value here.
    BodyArmor.Setup(BodyArmor.Current, player ? player->Health.Max : 0);
    if (BodyArmor.Current > 0)
        ShowBar(true);
}

bool BodyArmorManager::BarShown() const
{
    return BodyArmor.StatDisplay && BodyArmor.StatDisplay->GetObject().IsActiveSelf();
}

void BodyArmorManager::ShowBar(bool on)
{
    if (BodyArmor.StatDisplay)
        BodyArmor.StatDisplay->GetObject().SetActive(on);
    BodyArmor.SetAmount(0);
}

bool BodyArmorManager::PutOnArmour()
{
    // Spending comes first, so the armour is filled only once an item has left the store's count.
    if (!UseOne(ArmourItem()))
        return false;
    BodyArmor.Change(BodyArmor.Max);
    Save();
    return true;
}

void BodyArmorManager::Change(float amount)
{
    BodyArmor.Change(amount);
    // While some armour is left no item is touched; at 0 or below one is spent, and only without
    // one does the bar go.
    if (BodyArmor.Current > 0)
        return;
    if (!PutOnArmour())
        EnableSlider(false);
}

void BodyArmorManager::EnableSlider(bool value)
{
    // Without this check, asking for a bar that is already up would spend another item.
    if (BarShown() == value)
        return;
    ShowBar(value);
    if (value)
        PutOnArmour();
}

void BodyArmorManager::ResurrectBodyArmor()
{
    if (BodyArmor.Current >= BodyArmor.Max)
        return;
    if (PutOnArmour() && !BarShown())
        ShowBar(true);
}

void BodyArmorManager::ResurrectHealth()
{
    const Ref<Player> player = CurrentPlayer();
    // Full health returns before UseOne, so no kit is spent for no gain.
    if (!player || player->Health.Current >= player->Health.Max)
        return;
    const Ref<PickUpManager> pickups = PickUpManager::Instance();
    if (pickups && UseOne(pickups->HealthKitGameItem))
        player->AddHealth(player->Health.Max);
}

} // namespace Game
