/*
 * Counts the player's spare ammunition by kind and keeps the counts in step with the shop's store
 * of bought items. The first call that needs a container gathers the child containers and reads
 * their amounts from the store; later lookups search that same list. A new stack goes into the
 * container's count, and AddAmmo also writes it back and refreshes the ammo text of a matching
 * weapon in hand. The player's energy container answers with the stamina instead of a stored
 * number.
 */
#include "combat/ammo/ammo_manager.h"

#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "items/catalogue/item_kinds.h"
#include "items/shop/shop_manager.h"

namespace Game {

REGISTER_CLASS(JointAmmoContainer, Component);
REGISTER_CLASS(EnergyAmmoContainer, JointAmmoContainer);
REGISTER_CLASS(AmmoManager, Component);

namespace {

/// The weapon in the current form's hand, when it is a firearm.
Ref<RangedWeapon> CurrentRangedWeapon(Ref<WeaponController>* controller = nullptr)
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !players->WeaponController)
        return nullptr;
    // Filled in even when the weapon in hand is not a firearm. It stays null only when the
    // function returns null too, so a caller that got a weapon can use the controller without a
    // check.
    if (controller)
        *controller = players->WeaponController;
    return players->WeaponController->CurrentWeapon().As<RangedWeapon>();
}

int StackOf(const GameItemAmmo& item)
{
    return item.ShopVariables.PerStackAmount;
}

} // namespace

void JointAmmoContainer::Describe(TypeInfo<JointAmmoContainer>& type)
{
    type.Field("GameItemAmmo", &JointAmmoContainer::GameItemAmmo)
        .Field("ammoCount", &JointAmmoContainer::ammoCount)
        .Property("AmmoCount", &JointAmmoContainer::AmmoCount);
}

// The text is redrawn only when the weapon in hand draws from this very container; a reserve of
// another kind changes without touching the display.
void JointAmmoContainer::UpdateAmmo()
{
    if (!GameItemAmmo)
        return;
    ammoCount = ShopManager::GetBIValue(GameItemAmmo->ID, false);
    Ref<WeaponController> controller;
    if (const Ref<RangedWeapon> weapon = CurrentRangedWeapon(&controller); weapon && weapon->AmmoContainer == this)
        controller->UpdateAmmoText(weapon);
}

void JointAmmoContainer::SaveAmmo() const
{
    if (GameItemAmmo)
        ShopManager::SetBIValue(GameItemAmmo->ID, GetAmmoCount(), false);
}

void EnergyAmmoContainer::Describe(TypeInfo<EnergyAmmoContainer>& type)
{
    type.Field("IsPlayer", &EnergyAmmoContainer::IsPlayer);
}

void EnergyAmmoContainer::OnCreate()
{
    // The player is looked up once, here. When none is found, GetAmmoCount falls back to the plain
    // ammoCount.
    if (!IsPlayer)
        return;
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        if (const Ref<Player> player = interactions->Player())
            staminaOwner = player;
}

int EnergyAmmoContainer::GetAmmoCount() const
{
    if (!IsPlayer || !staminaOwner)
        return ammoCount;
    // The cast drops the fraction: a stamina of 37.9 counts as 37 rounds.
    return static_cast<int>(staminaOwner->stats.stamina.Current);
}

void AmmoManager::Describe(TypeInfo<AmmoManager>& type)
{
    type.Method("AddAmmo", &AmmoManager::AddAmmo)
        .Method("UpdateAmmo", &AmmoManager::UpdateAmmo)
        .Method("Reserve", [](AmmoManager& self, AmmoTypes type) {
            const Ref<JointAmmoContainer> container = self.GetContainer(type);
            // -1 tells a kind without a container apart from an empty one, which gives 0.
            return container ? container->AmmoCount() : -1;
        });
}

void AmmoManager::Init()
{
    if (inited)
        return;
    inited = true;
    for (const Ref<JointAmmoContainer>& container : GetComponentsInChildren<JointAmmoContainer>()) {
        ammoContainers.push_back(container);
        container->UpdateAmmo();
    }
}

void AmmoManager::CreateContainer(Ref<GameItemAmmo> incAmmoItem)
{
    // Init has to run before the new child exists. Run later, it would gather that child as well
    // and the list would hold it twice.
    Init();
    if (!incAmmoItem || GetContainer(incAmmoItem->AmmoType))
        return;
    const Ref<Object> holder = Object::Create(EnumName(incAmmoItem->AmmoType), &GetObject());
    const Ref<JointAmmoContainer> container = holder->AddComponent<JointAmmoContainer>([&](JointAmmoContainer& made) {
        made.GameItemAmmo = incAmmoItem;
        // What the player owns survives: only an item never bought starts with a stack.
        const int amount = ShopManager::GetBIValue(incAmmoItem->ID, false); // reads the store when it is not yet
        // Being in the store decides, not the amount: an item bought and used up stays at 0, while
        // one never bought starts with PerStackAmount.
        const bool stored = ShopManager::BoughtItemsCoins().contains(incAmmoItem->ID);
        made.ammoCount = stored ? amount : StackOf(*incAmmoItem);
    });
    ammoContainers.push_back(container);
}

// Matches by item ID, while CreateContainer matches by kind. An item whose kind is already held
// under another ID therefore changes nothing.
void AmmoManager::AddContainer(Ref<GameItemAmmo> incAmmoItem)
{
    Init();
    if (!incAmmoItem)
        return;
    for (const Ref<JointAmmoContainer>& container : ammoContainers)
        if (container && container->GameItemAmmo && container->GameItemAmmo->ID == incAmmoItem->ID) {
            container->ammoCount += StackOf(*incAmmoItem);
            return;
        }
    CreateContainer(std::move(incAmmoItem));
}

// The first match wins. A container returned from here has its item set, which AddAmmo relies on
// when it reads the stack size.
Ref<JointAmmoContainer> AmmoManager::GetContainer(AmmoTypes neededType)
{
    Init();
    for (const Ref<JointAmmoContainer>& container : ammoContainers)
        if (container && container->GameItemAmmo && container->GameItemAmmo->AmmoType == neededType)
            return container;
    return nullptr;
}

void AmmoManager::AddAmmo(AmmoTypes neededType)
{
    Init();
    if (neededType == AmmoTypes::None)
        return;
    Ref<WeaponController> controller;
    const Ref<RangedWeapon> weapon = CurrentRangedWeapon(&controller);
    const Ref<JointAmmoContainer> container = GetContainer(neededType);
    if (!container) {
        // No container means nothing is added; only the text of a matching weapon is refreshed,
        // without passing the weapon.
        if (weapon && weapon->AmmoType == neededType)
            controller->UpdateAmmoText();
        return;
    }
    // With 60 in reserve and a stack of 30, the count becomes 90, is stored as 90 and then shown.
    container->ammoCount += StackOf(*container->GameItemAmmo);
    // Saved at once: a later purchase re-reads the store, and quitting saves nothing.
    container->SaveAmmo();
    if (weapon && weapon->AmmoType == neededType)
        controller->UpdateAmmoText(weapon);
}

void AmmoManager::UpdateAmmo(AmmoTypes neededType)
{
    if (const Ref<JointAmmoContainer> container = GetContainer(neededType))
        container->UpdateAmmo();
}

} // namespace Game
