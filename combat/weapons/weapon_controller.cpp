/*
 * Keeps a character's weapons, decides which one is in hand and carries its attacks through to
 * damage. An attack takes two steps: an Attack overload records the method and target, and
 * InvokedAttack later hands them to the current weapon, which reports back through the events that
 * InitWeapon connects to OnAttack, OnDamage and the ammunition handlers. Weapons come from the
 * slots of WeaponSet, whose instances are exchanged through the pool, or from the Weapons list,
 * which is stepped through by index; both routes share currentWeapon. A change of weapon runs
 * DeInitWeapon on the old one before InitWeapon on the new.
 */
#include "combat/weapons/weapon_controller.h"

#include "camera/effects/camera_effect.h"
#include "camera/effects/effect_manager.h"
#include "character/health/hit_entity.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_manager.h"
#include "core/pools/pool_manager.h"
#include "core/sound/sound_controllers.h"
#include "items/catalogue/item_kinds.h"
#include "items/catalogue/items_manager.h"
#include "items/loadout/loadout.h"
#include "items/shop/shop_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/hud/ui_game.h"

namespace Game {

REGISTER_CLASS(WeaponController, Component);

namespace {
// UpdatePlayerStats looks for the melee weapon at this fixed index instead of searching by slot
// type, so the order of the slots matters.
constexpr int meleeSlotIndex = 1;
}

void WeaponSlot::Describe(TypeInfo<WeaponSlot>& type)
{
    type.Field("WeaponSlotType", &WeaponSlot::WeaponSlotType)
        .Field("WeaponPrefab", &WeaponSlot::WeaponPrefab)
        .Field("WeaponInstance", &WeaponSlot::WeaponInstance)
        .Field("Placeholder", &WeaponSlot::Placeholder)
        .Field("BuyToUnlock", &WeaponSlot::BuyToUnlock);
}

bool WeaponSlot::Available() const
{
    // A slot with no BuyToUnlock item is open from the start.
    return !BuyToUnlock || ShopManager::BoughtAlredy(*BuyToUnlock);
}

void WeaponSet::Describe(TypeInfo<WeaponSet>& type)
{
    type.Field("Slots", &WeaponSet::Slots).Field("Locked", &WeaponSet::Locked);
}

// The pointer refers to an element of Slots, so it must not be kept across a change to that list.
// It is null when no slot has the type.
WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes type)
{
    const int index = FirstSlotOfType(type);
    return index < 0 ? nullptr : &Slots[index];
}

int WeaponSet::FirstSlotOfType(WeaponSlotTypes type) const
{
    const auto found = std::ranges::find(Slots, type, &WeaponSlot::WeaponSlotType);
    return found == Slots.end() ? -1 : static_cast<int>(found - Slots.begin());
}

WeaponSlot* WeaponSet::GetEmptySlotOfType(WeaponSlotTypes type)
{
    // Matches the exact type and ignores both Universal slots and whether the slot has been
    // unlocked; GetEmptySlotOfTypeInt takes both into account.
    for (WeaponSlot& slot : Slots)
        if (slot.WeaponSlotType == type && !slot.WeaponPrefab)
            return &slot;
    return nullptr;
}

int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes type) const
{
    // The first match in list order wins, so a Universal slot placed before one of the exact type
    // is chosen first.
    for (size_t index = 0; index < Slots.size(); ++index) {
        const WeaponSlot& slot = Slots[index];
        if ((slot.WeaponSlotType == type || slot.WeaponSlotType == WeaponSlotTypes::Universal) && slot.Available() &&
            !slot.WeaponPrefab)
            return static_cast<int>(index);
    }
    return -1;
}

Ref<Weapon> WeaponSet::WeaponInSlot(int index) const
{
    // An index out of range gives null, the same answer as an empty slot, so callers need no range
    // check of their own.
    return index >= 0 && index < static_cast<int>(Slots.size()) ? Slots[index].WeaponPrefab : nullptr;
}

void WeaponController::Describe(TypeInfo<WeaponController>& type)
{
    type.Field("AudioSource", &WeaponController::AudioSource)
        .Field("AmmoText", &WeaponController::AmmoText)
        .Field("WeaponImage", &WeaponController::WeaponImage)
        .Field("Weapons", &WeaponController::Weapons)
        .Field("WeaponSet", &WeaponController::WeaponSet)
        .Property("CurrentWeapon", &WeaponController::CurrentWeapon)
        .Property("currentSlotIndex", &WeaponController::currentSlotIndex)
        .Property("meleeWeaponDamageMultipler", &WeaponController::meleeWeaponDamageMultipler)
        .Method("Initialization", &WeaponController::Initialization)
        .Method("Attack", [](WeaponController& self) { self.Attack(); })
        .Method("UnEquipWeapon", &WeaponController::UnEquipWeapon)
        .Method("ChooseSlot", &WeaponController::ChooseSlot)
        .Method("ActivateFists", &WeaponController::ActivateFists)
        .Method("SwitchWeapon", &WeaponController::SwitchWeapon)
        .Method("LockWeponSet", &WeaponController::LockWeponSet)
        .Method("UnlockWeponSet", &WeaponController::UnlockWeponSet);
}

WeaponController::WeaponController() = default;
WeaponController::~WeaponController() = default;

void WeaponController::Initialization()
{
    playerProfile = GetObject().GetComponent<PlayerStoreProfile>();
    player = GetObject().GetComponent<Player>();
    ActivateFists();
    Owner = GetObject().GetComponent<HitEntity>();
    if (!Owner)
        Log::Error("Can't find owner!");
    else if (Owner.As<Player>() && !AmmoText)
        Log::Error("AmmoText is not set");
    if (const Ref<BaseSoundController> sound = GetObject().GetComponent<BaseSoundController>())
        sound->IsInGameSound = true;
    attackTargetParameters.AttackMethod = AttackMethod::None;
    // The flag keeps a repeated Initialization from adding the listener twice. If the UI does not
    // exist yet, the flag stays false and a later call can still subscribe.
    if (!subscribed && UIGame::Instance()) {
        // Listeners are dropped with their owner, so a destroyed form never hears a later exit.
        subscribed = true;
        UIGame::Instance()->OnExitInMenu.Add(this, &WeaponController::OnExitInMenu);
    }
}

void WeaponController::OnDestroy()
{
    // The UI may already be gone when the character is destroyed, hence the second test.
    if (subscribed && UIGame::Instance())
        UIGame::Instance()->OnExitInMenu.Remove(this, &WeaponController::OnExitInMenu);
}

void WeaponController::OnExitInMenu()
{
    // Several controllers may hear the same exit; the one that PlayerManager names as the default
    // acts on it.
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players && players->DefaultWeaponController() == this)
        Deinitialization();
}

// Runs the weapon's own DeInit but leaves its object active, its listeners connected and
// currentWeapon set, unlike DeInitWeapon.
void WeaponController::Deinitialization()
{
    if (currentWeapon)
        currentWeapon->DeInit();
}

void WeaponController::InitWeapon()
{
    if (!currentWeapon)
        return;
    if (WeaponImage)
        WeaponImage->sprite = currentWeapon->image;
    // Activation comes before Init because a weapon resolves its unset reach, damage and delay
    // when first active.
    currentWeapon->GetObject().SetActive(true);
    currentWeapon->Init();
    // Clearing before adding keeps one OnAttack call per attack even when the same weapon is
    // initialised again without DeInitWeapon in between, as ActivateFists does for a locked set.
    // It also drops listeners that others added earlier.
    currentWeapon->PerformAttackEvent.Clear();
    currentWeapon->PerformAttackEvent.Add(this, &WeaponController::OnAttack);
    currentWeapon->InflictDamageEvent.Clear();
    currentWeapon->InflictDamageEvent.Add(this, &WeaponController::OnDamage);
    const auto ranged = currentWeapon.As<RangedWeapon>();
    // A weapon with a stamina cost takes the other branch: its ammunition events are not connected
    // here and the counter is hidden, as it is for melee weapons.
    if (ranged && ranged->EnergyCost == 0) {
        ranged->AmmoChangedEvent.Clear();
        ranged->AmmoChangedEvent.Add(this, &WeaponController::OnAmmoChanged);
        ranged->RechargeStartedEvent.Clear();
        ranged->RechargeStartedEvent.Add(this, &WeaponController::OnRechargeStarted);
        if (AmmoText)
            AmmoText->GetObject().SetActive(true);
        UpdateAmmoText(ranged);
    } else if (AmmoText)
        AmmoText->GetObject().SetActive(false);
}

// The attack and damage events are emptied before DeInit, so nothing the weapon does while being
// put away reaches this controller through them. The object is switched off last, and
// currentWeapon is left for the caller to replace.
void WeaponController::DeInitWeapon(const Ref<Weapon>& weapon)
{
    if (!weapon)
        return;
    weapon->PerformAttackEvent.Clear();
    weapon->InflictDamageEvent.Clear();
    weapon->DeInit();
    if (AmmoText)
        AmmoText->GetObject().SetActive(false);
    weapon->GetObject().SetActive(false);
}

// Records the request and fires nothing. With no weapon in hand the previous request stays as it
// was.
void WeaponController::Attack()
{
    if (currentWeapon)
        attackTargetParameters.AttackMethod = AttackMethod::Attack;
}

void WeaponController::Attack(Ref<HitEntity> entity)
{
    if (!currentWeapon)
        return;
    attackTargetParameters.Victim = std::move(entity);
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
}

void WeaponController::Attack(Vector3 direction)
{
    if (!currentWeapon)
        return;
    attackTargetParameters.Direction = direction;
    attackTargetParameters.AttackMethod = AttackMethod::AttackByDirection;
}

// Reads the request without resetting it, so a second call repeats the last recorded attack with
// the same victim or direction. Before the first request the method is None, which ends in the
// error branch.
void WeaponController::InvokedAttack()
{
    if (!currentWeapon)
        return;
    switch (attackTargetParameters.AttackMethod) {
    case AttackMethod::Attack:
        currentWeapon->Attack(Owner);
        break;
    case AttackMethod::AttackByDirection:
        currentWeapon->Attack(Owner, attackTargetParameters.Direction);
        break;
    case AttackMethod::AttackEntity:
        currentWeapon->Attack(Owner, attackTargetParameters.Victim);
        break;
    default:
        Log::Error("Unsupported attack method!");
    }
}

// Bypasses the recorded request: the attack state goes straight to the weapon, and other kinds of
// weapon ignore the call.
void WeaponController::MeleeWeaponAttack(int attackState)
{
    if (const auto melee = currentWeapon.As<MeleeWeapon>())
        melee->MeleeAttack(attackState);
}

void WeaponController::OnDamage(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vector3 hitPos,
                                Vector3 hitVector, float defenceReduction)
{
    if (!weapon || !victim)
        return;
    // The multiplier needs both a Player on this object and a melee weapon. With Damage 10 and a
    // multiplier of 1.5 the victim takes 15; a gun, or the same blade held by an NPC, deals 10.
    const float multiplier = player && weapon->Archetype == WeaponArchetype::Melee ? meleeWeaponDamageMultipler : 1;
    victim->OnHit(weapon->WeaponDamageType, owner, multiplier * weapon->Damage, hitPos, hitVector, defenceReduction);
}

// Works in stages that each need more: the sound plays for any weapon, the muzzle effect needs a
// ranged weapon with a muzzle, and the camera kick also needs a Player as owner.
void WeaponController::OnAttack(Ref<Weapon> weapon)
{
    if (!weapon)
        return;
    Weapon::PlaySound(AudioSource, weapon->SoundAttack);
    const auto ranged = weapon.As<RangedWeapon>();
    if (!ranged)
        return;
    if (WeaponManager::Instance() && ranged->Muzzle)
        WeaponManager::Instance()->StartShootSFX(ranged->Muzzle, ranged->ShotSfx);
    if (!Owner.As<Player>() || !EffectManager::Instance())
        return;
    if (const auto kick = EffectManager::Instance()->Create(CameraEffects::Type::FireKick).As<FireKick>()) {
        kick->KickAngle = ranged->FireKickPower;
        kick->Play();
    }
}

void WeaponController::OnRechargeStarted(Ref<Weapon> weapon)
{
    if (const auto ranged = weapon.As<RangedWeapon>())
        ranged->PlayRechargeSound(AudioSource);
}

void WeaponController::OnAmmoChanged(Ref<Weapon> weapon)
{
    if (const auto ranged = weapon.As<RangedWeapon>())
        UpdateAmmoText(ranged);
}

void WeaponController::UpdateAmmoText(const Ref<RangedWeapon>& rangedWeapon)
{
    // The owner test keeps an NPC's weapon from writing its count into the text.
    if (AmmoText && rangedWeapon && Owner.As<Player>())
        AmmoText->SetText(rangedWeapon->AmmoCountText());
}

void WeaponController::UpdateAmmoText()
{
    if (const auto ranged = currentWeapon.As<RangedWeapon>())
        UpdateAmmoText(ranged);
}

void WeaponController::ActivateFists()
{
    // A locked set keeps the weapon in hand. InitWeapon runs again only when the HUD picture
    // belongs to something else, which restores the picture, the counter and the listeners
    // together.
    if (WeaponSet.Locked) {
        if (currentWeapon && WeaponImage && WeaponImage->sprite != currentWeapon->image)
            InitWeapon();
        return;
    }
    DeInitWeapon(currentWeapon);
    // Fists are the first slot of type None. Without such a slot currentWeapon becomes null, and
    // InitWeapon then returns at once.
    const WeaponSlot* fists = WeaponSet.GetFirstSlotOfType(WeaponSlotTypes::None);
    currentWeapon = fists ? fists->WeaponInstance : nullptr;
    InitWeapon();
}

// An empty slot is accepted: the old weapon is put away, currentWeapon becomes null and the slot
// still counts as the current one. A locked set or an index out of range changes nothing.
void WeaponController::ChooseSlot(int slotIndex)
{
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size()))
        return;
    DeInitWeapon(currentWeapon);
    currentWeapon = WeaponSet.Slots[slotIndex].WeaponInstance;
    InitWeapon();
    currentSlotIndex = slotIndex;
}

// Returns the item ID the slot held before, 0 if it held none, or -1 when the request is refused,
// so a caller that lends a weapon can put the old one back. For example, lending item 30 to a slot
// with item 12 marks 12 as the one to save, stores 30 in the running loadout and returns 12. The
// item's type is not compared with the slot's here.
int WeaponController::EquipWeapon(Ref<GameItemWeapon> weaponItem, int slotIndex, bool temporary)
{
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size()) || !weaponItem)
        return -1;
    const std::string key = Loadout::KeyFromWeaponSlot(slotIndex);
    // The instance in this slot is about to go back to the pool, so it must leave the character's
    // hand first.
    if (slotIndex == currentSlotIndex)
        ActivateFists();
    OrderedMap<std::string, int>& loadout = PlayerStoreProfile::CurrentLoadout.Weapons;
    const int previous = loadout.Contains(key) ? loadout[key] : 0;
    // While a lent weapon holds the slot, saves keep the player's own weapon there.
    if (temporary)
        PlayerStoreProfile::MarkTemporaryWeapon(key, previous);
    else
        PlayerStoreProfile::ClearTemporaryWeapon(key);
    loadout[key] = weaponItem->ID;
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    slot.WeaponPrefab = weaponItem->Weapon;
    UpdateWeaponSlotPlaceholder(slotIndex);
    // This has to follow the placeholder update, which creates the instance. The flag is written
    // in both cases: a lent weapon gets endless ammunition, and an owned one is set back to finite
    // in case its pooled instance was lent before.
    if (const auto ranged = slot.WeaponInstance.As<RangedWeapon>())
        ranged->IsFiniteAmmo = !temporary;
    if (slot.WeaponInstance.As<MeleeWeapon>())
        UpdatePlayerStats();
    // A loan changes the running loadout but does not trigger a save from here.
    if (!temporary)
        PlayerStoreProfile::SaveLoadout();
    return previous;
}

// Fills slots that are still empty from the current loadout, without changing or saving that
// loadout. An entry is skipped if its ID is 0, its key gives no valid slot, its item has no
// weapon, or its slot is occupied, still locked by a purchase, or of the wrong type. Weapons are
// prepared but not taken in hand, and repeated calls leave filled slots alone.
void WeaponController::CarryLoadoutWeapons()
{
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    if (!catalogue || WeaponSet.Locked)
        return;
    for (const auto& [key, id] : PlayerStoreProfile::CurrentLoadout.Weapons) {
        const std::optional<int> index = Loadout::WeaponSlotFromKey(key);
        const Ref<GameItemWeapon> item = id ? catalogue->GetItem<GameItemWeapon>(id) : Ref<GameItemWeapon>();
        if (!index || *index < 0 || *index >= static_cast<int>(WeaponSet.Slots.size()) || !item || !item->Weapon)
            continue;
        WeaponSlot& slot = WeaponSet.Slots[*index];
        // A pistol maps to Additional, so it fits an Additional or a Universal slot and is passed
        // over for a Main one.
        const WeaponSlotTypes kind = GetTargetSlot(item->Weapon);
        if (slot.WeaponPrefab || !slot.Available() ||
            (slot.WeaponSlotType != kind && slot.WeaponSlotType != WeaponSlotTypes::Universal))
            continue;
        slot.WeaponPrefab = item->Weapon;
        UpdateWeaponSlotPlaceholder(*index);
        if (slot.WeaponInstance.As<MeleeWeapon>())
            UpdatePlayerStats();
    }
}

void WeaponController::UnEquipWeapon(int slotIndex)
{
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size()))
        return;
    // As in EquipWeapon, the character switches to fists before the instance is returned to the
    // pool.
    if (slotIndex == currentSlotIndex)
        ActivateFists();
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    slot.WeaponPrefab = nullptr;
    if (slot.WeaponInstance && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(slot.WeaponInstance);
    slot.WeaponInstance = nullptr;
    const std::string key = Loadout::KeyFromWeaponSlot(slotIndex);
    PlayerStoreProfile::ClearTemporaryWeapon(key);
    // The key stays in the loadout with ID 0, which CarryLoadoutWeapons reads as an empty slot.
    PlayerStoreProfile::CurrentLoadout.Weapons[key] = 0;
    PlayerStoreProfile::SaveLoadout();
}

// Rebuilds the slot's instance from its WeaponPrefab, so the prefab must be set first. The index
// is not checked here; the callers do that. With no prefab, no pool or no object from the pool,
// the slot ends up without an instance.
void WeaponController::UpdateWeaponSlotPlaceholder(int slotIndex)
{
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    if (slot.WeaponInstance && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(slot.WeaponInstance);
    slot.WeaponInstance = nullptr;
    if (!slot.WeaponPrefab || !PoolManager::HasInstance())
        return;
    const Ref<Weapon> instance = PoolManager::Instance()->GetFromPool(slot.WeaponPrefab);
    if (!instance)
        return;
    Object& object = instance->GetObject();
    object.SetParent(slot.Placeholder, Keep::LocalPose);
    // The pose and scale are reset after parenting, so the weapon sits exactly on the placeholder
    // whatever transform it had before.
    object.SetLocalPose({}, noRotation);
    object.SetLocalScale({1, 1, 1});
    slot.WeaponInstance = instance;
    // The instance waits inactive until InitWeapon switches it on.
    object.SetActive(false);
}

// Groups weapon types into slot kinds: pistols and SMGs share Additional, rifles and shotguns
// share Main. A null weapon or a type not listed gives Universal.
WeaponSlotTypes WeaponController::GetTargetSlot(const Ref<Weapon>& incWeapon) const
{
    if (!incWeapon)
        return WeaponSlotTypes::Universal;
    switch (incWeapon->Type) {
    case WeaponTypes::None:
        return WeaponSlotTypes::None;
    case WeaponTypes::Melee:
        return WeaponSlotTypes::Melee;
    case WeaponTypes::Pistol:
    case WeaponTypes::SMG:
        return WeaponSlotTypes::Additional;
    case WeaponTypes::Rifle:
    case WeaponTypes::Shotgun:
        return WeaponSlotTypes::Main;
    case WeaponTypes::Heavy:
        return WeaponSlotTypes::Heavy;
    }
    return WeaponSlotTypes::Universal;
}

// Copies the player's melee stat into the multiplier that OnDamage uses, then lets the melee
// weapon in its slot refresh itself. It must run again whenever that weapon is replaced, because a
// new instance has not seen the stats; EquipWeapon and CarryLoadoutWeapons do so. For a
// transformer, or without a player, the multiplier keeps its value.
void WeaponController::UpdatePlayerStats()
{
    if (!player || player->IsTransformer)
        return;
    meleeWeaponDamageMultipler = player->stats.GetPlayerStat(StatsList::MeleeWeaponDamage);
    if (meleeSlotIndex < static_cast<int>(WeaponSet.Slots.size()))
        if (const auto melee = WeaponSet.Slots[meleeSlotIndex].WeaponInstance.As<MeleeWeapon>())
            melee->UpdateStats(player);
}

// Completes the reload directly instead of starting the timed routine, and only for an empty
// cartridge; a partly filled one is left alone.
void WeaponController::CheckReloadOnWakeUp()
{
    if (const auto ranged = currentWeapon.As<RangedWeapon>(); ranged && ranged->AmmoInCartridgeCount() <= 0)
        ranged->RechargeFinish();
}

// Only the object's active state changes: the weapon stays current and keeps its listeners, so
// ShowWeapon can bring it back without InitWeapon.
void WeaponController::HideWeapon()
{
    if (currentWeapon)
        currentWeapon->GetObject().SetActive(false);
}

void WeaponController::ShowWeapon()
{
    if (currentWeapon)
        currentWeapon->GetObject().SetActive(true);
}

void WeaponController::SwitchWeapon(bool right)
{
    const int count = static_cast<int>(Weapons.size());
    if (count <= 1)
        return;
    int index = right ? currentWeaponIndex + 1 : currentWeaponIndex - 1;
    // Only the lower end is wrapped here; GetWeapon wraps the upper one. With three weapons, a
    // step left from 0 gives -1 and then 2, and a step right from 2 gives 3, which GetWeapon turns
    // into 0.
    if (index < 0)
        index += count;
    currentWeaponIndex = index;
    InitWeapon(index);
}

void WeaponController::InitWeapon(int index)
{
    // The old weapon has to be put away before GetWeapon overwrites currentWeapon, after which it
    // could no longer be reached from there.
    DeInitWeapon(currentWeapon);
    GetWeapon(index);
    InitWeapon();
}

// Selects without initialising; InitWeapon must follow before the weapon reports to this
// controller. An empty list leaves the current weapon as it is.
void WeaponController::GetWeapon(int index)
{
    if (Weapons.empty())
        return;
    const int count = static_cast<int>(Weapons.size());
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again: for -1 of 3 this is -1, then 2, then 2.
    currentWeaponIndex = (index % count + count) % count;
    currentWeapon = Weapons[currentWeaponIndex];
}

void WeaponController::GetWeapon(std::string_view name)
{
    if (Weapons.empty())
        return;
    // Compares the name of the weapon's object, not the weapon's Name field. An unknown name falls
    // back to the first entry.
    const auto found = std::ranges::find_if(
        Weapons, [&](const Ref<Weapon>& weapon) { return weapon && weapon->GetObject().Name() == name; });
    currentWeaponIndex = found == Weapons.end() ? 0 : static_cast<int>(found - Weapons.begin());
    currentWeapon = Weapons[currentWeaponIndex] ? Weapons[currentWeaponIndex] : Weapons.front();
}

// Takes the first weapon of the archetype in list order and returns whether one was activated. A
// list of one or none returns false without looking, even if its weapon would match.
bool WeaponController::ActivateWeaponByType(WeaponArchetype weapArchetype)
{
    if (Weapons.size() <= 1)
        return false;
    for (size_t index = 0; index < Weapons.size(); ++index) {
        const Ref<Weapon>& weapon = Weapons[index];
        if (!weapon || weapon->Archetype != weapArchetype)
            continue;
        if (weapArchetype == WeaponArchetype::Ranged) {
            const auto ranged = weapon.As<RangedWeapon>();
            // AmmoCount includes the reserve, so a gun with an empty cartridge but spare rounds
            // still qualifies.
            if (!ranged || ranged->AmmoCount() <= 0)
                continue;
        }
        InitWeapon(static_cast<int>(index));
        return true;
    }
    return false;
}

void WeaponController::AddWeaponInList(Ref<Weapon> weapon)
{
    // A weapon already in the list is not added twice, so stepping through the list meets it once.
    if (std::ranges::find(Weapons, weapon) == Weapons.end())
        Weapons.push_back(std::move(weapon));
}

void WeaponController::RemoveWeaponFromList(const Ref<Weapon>& weapon)
{
    if (std::ranges::find(Weapons, weapon) == Weapons.end())
        return;
    // The switch to a melee weapon comes while the list is still whole, so the indices it uses
    // match the entries. Without a usable melee weapon the current one stays in hand.
    ActivateWeaponByType(WeaponArchetype::Melee);
    std::erase(Weapons, weapon);
}

} // namespace Game
