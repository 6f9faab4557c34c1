/*
 * Runs guns that hit by casting rays, along with their ammunition, reloading and animation timing.
 * GetRangedAttackState decides whether the weapon may fire, and PrepareAttack asks it again before
 * spending a round, so the gate holds however an attack is started. The Attack overloads then cast
 * one or more rays through ShootRay, which reports damage and effects by events. Loaded rounds sit
 * in the cartridge and the rest in a reserve, which is the player's shared container or the
 * weapon's own count. The derived weapons change the gate or pay with stamina, and the animator
 * state at the end triggers attacks in time with its animation.
 */
#include "combat/weapons/ranged_weapon.h"

#include "character/health/hit_entity.h"
#include "character/human/attack_state.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "city/entities/entity_manager.h"
#include "city/factions/factions_manager.h"
#include "combat/ammo/ammo_manager.h"
#include "combat/targeting/target_manager.h"
#include "combat/weapons/weapon_controller.h"
#include "combat/weapons/weapon_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "shell/adverts/helpfull_ads_manager.h"

namespace Game {

REGISTER_CLASS(RangedWeapon, Weapon);
REGISTER_CLASS(MinigunRangedWeapon, RangedWeapon);
REGISTER_CLASS(EnergyAmmoRangedWeapon, RangedWeapon);
REGISTER_CLASS(ShootingAssistant, StateBehaviour);

namespace {
constexpr auto stateIdle = RangedAttackState::Idle;
constexpr auto stateShoot = RangedAttackState::Shoot;
constexpr auto stateRecharge = RangedAttackState::Recharge;
constexpr auto stateShootInFriendly = RangedAttackState::ShootInFriendly;

/// The layer the friendly-fire test meets, looked up once.
LayerMask CharacterLayer()
{
    static const LayerMask mask = LayerMask::OfLayer(Layers::Number("Character"));
    return mask;
}

// Without a factions manager nobody counts as a friend, so shots aren't held back.
bool AreFriends(const HitEntity& entity, const HitEntity& owner)
{
    return FactionsManager::HasInstance() &&
           FactionsManager::Instance()->GetRelations(entity.Faction, owner.Faction) == Relations::Friendly;
}

/// The share of a shooting state's loop after which the next frame may fire again.
constexpr float refireFraction = 0.9f;
} // namespace

void RangedWeapon::Describe(TypeInfo<RangedWeapon>& type)
{
    type.Field("RangedWeaponType", &RangedWeapon::RangedWeaponType)
        .Field("BigGun", &RangedWeapon::BigGun)
        .Field("ShotSfx", &RangedWeapon::ShotSfx)
        .Field("Tracer", &RangedWeapon::Tracer)
        .Field("RechargeSound", &RangedWeapon::RechargeSound)
        .Field("ShotgunBulletsCount", &RangedWeapon::ShotgunBulletsCount)
        .Field("RechargeDelay", &RangedWeapon::RechargeDelay)
        .Field("ScatterAngle", &RangedWeapon::ScatterAngle)
        .Field("FireKickPower", &RangedWeapon::FireKickPower)
        .Field("IsFiniteAmmo", &RangedWeapon::IsFiniteAmmo)
        .Field("ShootAlarmRange", &RangedWeapon::ShootAlarmRange)
        .Field("Muzzle", &RangedWeapon::Muzzle)
        .Field("IgnoreMuzzleDirection", &RangedWeapon::IgnoreMuzzleDirection)
        .Field("RangedFireDistanceNPC", &RangedWeapon::RangedFireDistanceNPC)
        .Field("AmmoCartridgeCapacity", &RangedWeapon::AmmoCartridgeCapacity)
        .Field("AmmoOutOfCartridgeCount", &RangedWeapon::AmmoOutOfCartridgeCount)
        .Field("EnergyCost", &RangedWeapon::EnergyCost)
        .Property("IsRecharging", &RangedWeapon::IsRecharging)
        .Property("AmmoInCartridgeCount", &RangedWeapon::AmmoInCartridgeCount)
        .Property("AmmoCount", &RangedWeapon::AmmoCount)
        .Property("AmmoCountText", &RangedWeapon::AmmoCountText)
        .Property("Reserve", &RangedWeapon::Reserve)
        .Property("LastHitPosition", &RangedWeapon::LastHitPosition)
        .Method("RechargeFinish", &RangedWeapon::RechargeFinish)
        .Method("Discharge", &RangedWeapon::Discharge);
}

RangedWeapon::RangedWeapon()
{
    WeaponDamageType = defaultDamageType;
}

void RangedWeapon::OnCreate()
{
    Weapon::OnCreate();
    // The tangent is the sideways spread at a distance of 1: 10 degrees gives about 0.176. It is
    // computed once here, so a later change to ScatterAngle doesn't alter the radius.
    maxScatterRadius = std::tan(Radians(ScatterAngle));
    if (DebugLog)
        Log::Info("{}: scatter radius {}", GetObject().Name(), maxScatterRadius);
    // Only direct children are searched, and the first one with the right name wins; an assigned
    // Muzzle is left alone.
    if (!Muzzle)
        for (const Ref<Object>& child : GetObject().Children())
            if (child->Name() == MuzzleName) {
                Muzzle = child;
                break;
            }
    if (!Muzzle)
        Log::Error("Can't find Muzzle");
    Archetype = WeaponArchetype::Ranged;
    // The weapon's own object stands in for an empty list. OnFrame passes over it, so the weapon
    // doesn't switch itself off.
    if (WeaponObjects.empty())
        WeaponObjects.push_back(&GetObject());
}

// The owner must be known before the container is looked up, and the container before the
// cartridge is filled, because the refill draws on it. A weapon with no other owner than an NPC
// keeps using its own AmmoOutOfCartridgeCount.
void RangedWeapon::Init()
{
    Weapon::Init();
    player = WeaponOwner().As<Player>();
    if (player)
        AmmoContainer = AmmoManager::Instance() ? AmmoManager::Instance()->GetContainer(AmmoType) : nullptr;
    // An empty weapon is loaded at once, without the reload delay; with an empty finite reserve
    // nothing moves.
    if (AmmoInCartridgeCount() <= 0)
        RechargeFinish();
}

void RangedWeapon::DeInit()
{
    AmmoChangedEvent.Clear();
    RechargeStartedEvent.Clear();
    // A reload cut short refills nothing: the cartridge goes back whole, and the reserve is saved as it stands.
    if (IsRecharging) {
        rechargeRoutine.Stop();
        IsRecharging = false;
    }
    // Puts the loaded rounds back in the reserve, so that putting the weapon away loses none of a
    // finite supply.
    Discharge();
}

// A reload interrupted by disabling is completed at once, where DeInit drops it. Stopping the
// routine alone would leave IsRecharging set with nothing left to clear it.
void RangedWeapon::OnDisable()
{
    if (IsRecharging) {
        rechargeRoutine.Stop();
        RechargeFinish();
    }
}

// Shows a big gun's extra parts only while the weapon is in use. GetRangedAttackState stamps
// LastGetStateTime, so the parts disappear once nobody has asked for the state for
// TimeToDisableBigGunModel. A reload keeps them as they are.
void RangedWeapon::OnFrame()
{
    if (!BigGun || IsRecharging)
        return;
    const bool inUse = Time::Now() - LastGetStateTime <= TimeToDisableBigGunModel;
    // The weapon's own object is skipped, since switching it off would disable the weapon as well.
    for (const Ref<Object>& part : WeaponObjects)
        if (part && part.Get() != &GetObject() && part->IsActiveSelf() != inUse)
            part->SetActive(inUse);
}

// Rounds outside the cartridge: the player's container for this ammo type if there is one,
// otherwise the weapon's own count.
int RangedWeapon::Reserve() const
{
    return AmmoContainer ? AmmoContainer->AmmoCount() : AmmoOutOfCartridgeCount;
}

int RangedWeapon::AmmoInCartridgeCount() const
{
    // For a player's stamina weapon the "cartridge" is the number of whole shots the stamina pays
    // for: 25 stamina at a cost of 10 gives 2.
    if (player && EnergyCost > 0)
        return static_cast<int>(PlayerStamina() / EnergyCost);
    return ammoInCartridgeCount;
}

// Adds the stored cartridge count, not the stamina figure that AmmoInCartridgeCount may give.
int RangedWeapon::AmmoCount() const
{
    return Reserve() + ammoInCartridgeCount;
}

std::string RangedWeapon::AmmoCountText() const
{
    if (!IsFiniteAmmo)
        return std::to_string(ammoInCartridgeCount);
    return fmt::format("{} / {}", ammoInCartridgeCount, Reserve());
}

float RangedWeapon::PlayerStamina() const
{
    return player ? player->stats.stamina.Current : 0;
}

void RangedWeapon::SpendPlayerStamina(float amount) const
{
    if (player)
        player->stats.stamina.Change(-amount);
}

// The first hit that isn't the shooter decides the answer. A hit with no entity, or with no Human
// when humanOnly is set, counts as no friend, and so does meeting nothing.
bool RangedWeapon::AimsAtFriend(bool humanOnly) const
{
    const Ref<HitEntity> owner = WeaponOwner();
    if (!owner)
        return false;
    Ray ray;
    // The player is tested along the crosshair ray. Others are tested from the muzzle along the
    // way the owner faces, not along the barrel.
    if (player && TargetManager::Instance())
        ray = TargetManager::Instance()->GetCameraScreenPointToRay();
    else
        ray = Ray{Muzzle ? Muzzle->Position() : Position(), owner->GetObject().Forward()};
    // The shooter's own body is no friend in the way: the camera's ray through the crosshair may pass through the hero,
    // and counting him would hold his every shot and reload for as long as it does.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, AttackDistance, Physics::Filter(CharacterLayer()))) {
        const Ref<HitEntity> met = humanOnly ? Ref<HitEntity>(hit.GetObject().GetComponent<Human>())
                                             : hit.GetObject().GetComponent<HitEntity>();
        if (met != owner)
            return met && AreFriends(*met, *owner);
    }
    return false;
}

// The order of the tests sets which answer wins: a friend in the line comes before all else, and
// the delay between shots hides a reload. Asking isn't passive, since it marks the weapon as in
// use and may start a reload.
RangedAttackState RangedWeapon::GetRangedAttackState()
{
    LastGetStateTime = Time::Now();
    if (AimsAtFriend(false))
        return stateShootInFriendly;
    if (Time::Now() - lastAttackTime < AttackDelay)
        return stateIdle;
    if (IsRecharging)
        return stateRecharge;
    if (AmmoInCartridgeCount() > 0)
        return stateShoot;
    CheckRecharge();
    // CheckRecharge may have refused, so the flag is read again. A weapon with an energy cost
    // shows idle even if a reload has begun.
    return IsRecharging && EnergyCost == 0 ? stateRecharge : stateIdle;
}

// Starts a reload when the cartridge has room and there is something to fill it with. Separately,
// when a finite reserve is empty and the weapon is the player's own, help is offered with stamina
// or ammo, whichever it uses.
void RangedWeapon::CheckRecharge()
{
    if (!IsRecharging && (Reserve() > 0 || !IsFiniteAmmo) && ammoInCartridgeCount < AmmoCartridgeCapacity)
        RechargeCall();
    if (Reserve() > 0 || !IsFiniteAmmo || !player || !player->CheckIsPlayerWeapon(this))
        return;
    if (const Ref<HelpfullAdsManager> helps = HelpfullAdsManager::Instance())
        helps->OfferAssistance(EnergyCost != 0 ? HelpfullAdsType::Stamina : HelpfullAdsType::Ammo);
}

void RangedWeapon::RechargeCall()
{
    // The handle is kept so that OnDisable and DeInit can stop the routine before it finishes.
    rechargeRoutine = StartRoutine(Recharge());
}

Routine RangedWeapon::Recharge()
{
    RechargeStart();
    co_await Seconds(RechargeDelay);
    RechargeFinish();
}

void RangedWeapon::RechargeStart()
{
    IsRecharging = true;
    rechargeStartTime = Time::Now();
    RechargeStartedEvent(this);
    // The parts may have been hidden by OnFrame, which does nothing during a reload, so they have
    // to be shown here.
    if (BigGun)
        for (const Ref<Object>& part : WeaponObjects)
            if (part)
                part->SetActive(true);
}

// Also called directly by Init and OnDisable to fill the cartridge without waiting.
void RangedWeapon::RechargeFinish()
{
    IsRecharging = false;
    if (IsFiniteAmmo) {
        // Moves no more than the free space or the reserve. With a capacity of 30, 10 loaded and
        // 15 in reserve, the space is 20, so 15 move, leaving 25 and 0. The inner max keeps the
        // upper bound from going below zero when the cartridge is over-full, as clamp needs
        // ordered bounds.
        const int moved = std::clamp(Reserve(), 0, std::max(0, AmmoCartridgeCapacity - ammoInCartridgeCount));
        ammoInCartridgeCount += moved;
        if (AmmoContainer)
            AmmoContainer->SetAmmoCount(AmmoContainer->ammoCount - moved);
        else
            AmmoOutOfCartridgeCount -= moved;
    } else
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    AmmoChangedEvent(this);
    RechargeSuccessfullEvent(this);
    // Only the default player's supply is saved, and only for weapons that really use ammo;
    // stamina weapons have nothing here to store.
    if (HeldByDefaultPlayer() && EnergyCost <= 0 && AmmoContainer)
        AmmoContainer->SaveAmmo();
}

bool RangedWeapon::HeldByDefaultPlayer() const
{
    if (!player)
        return false;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players && players->DefaulPlayer() == player;
}

// Empties the cartridge into the reserve: 7 loaded and 20 spare become 0 and 27. With an unlimited
// supply the loaded rounds are just dropped, since there is no count to preserve.
void RangedWeapon::Discharge()
{
    if (IsFiniteAmmo) {
        if (AmmoContainer)
            AmmoContainer->SetAmmoCount(AmmoContainer->ammoCount + ammoInCartridgeCount);
        else
            AmmoOutOfCartridgeCount += ammoInCartridgeCount;
        if (HeldByDefaultPlayer() && EnergyCost <= 0 && AmmoContainer)
            AmmoContainer->SaveAmmo();
    }
    ammoInCartridgeCount = 0;
}

// Runs from 0 to 1 during a reload: half a second into a 2-second one gives 0.25. It isn't capped
// and goes on rising afterwards, so it means something only while IsRecharging is set.
float RangedWeapon::GetRechargeStatus() const
{
    return (Time::Now() - rechargeStartTime) / RechargeDelay;
}

// A shot comes in as a negative amount and is taken from the cartridge, or paid from the player's
// stamina at one EnergyCost. A positive amount is a pickup and goes to the reserve, not the
// cartridge.
void RangedWeapon::ChangeAmmo(int amount)
{
    if (amount <= 0) {
        if (EnergyCost != 0 && player)
            SpendPlayerStamina(EnergyCost);
        else
            ammoInCartridgeCount += amount;
    } else if (AmmoContainer)
        AmmoContainer->SetAmmoCount(AmmoContainer->ammoCount + amount);
    else
        AmmoOutOfCartridgeCount += amount;
    AmmoChangedEvent(this);
}

// The gate for all attacks. The state call is virtual, so a derived weapon's own conditions apply
// here too. On success the delay is restarted and the round spent before listeners hear of the
// attack, so they see the new count.
bool RangedWeapon::PrepareAttack()
{
    if (GetRangedAttackState() != stateShoot)
        return false;
    lastAttackTime = Time::Now();
    ChangeAmmo(-1);
    PerformAttackEvent(this);
    return true;
}

Vector3 RangedWeapon::GetScatterVector() const
{
    if (ScatterAngle == 0)
        return {};
    const float u = Random::Value();
    const float angle = Radians(Random::Range(0.0f, 360.0f));
    // Squaring u crowds shots towards the centre: u = 0.5 gives a quarter of the largest radius,
    // so half of all shots fall within that quarter.
    float radius = u * u * maxScatterRadius;
    if (player)
        radius *= player->stats.GetPlayerStat(StatsList::ScatterBullets);
    // The offset is laid out in the right and up axes of the muzzle, then the owner, then the
    // weapon, so it spreads across the line of fire.
    const Object* basis = Muzzle ? Muzzle.Get() : WeaponOwner() ? &WeaponOwner()->GetObject() : &GetObject();
    return radius * std::cos(angle) * basis->Right() + radius * std::sin(angle) * basis->Up();
}

void RangedWeapon::Attack(Ref<HitEntity> owner)
{
    if (!PrepareAttack() || !TargetManager::Instance() || !Muzzle)
        return;
    // PrepareAttack has already run once, so a shotgun's whole burst costs a single round and
    // starts a single delay.
    const int rays = RangedWeaponType == Game::RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
    for (int ray = 0; ray < rays; ++ray)
        ShootRay(owner, true, {});
}

// For shooters that aim by direction, not through the camera. The muzzle is optional here, since
// ShootRay can cast without one.
void RangedWeapon::Attack(Ref<HitEntity> owner, Vector3 direction)
{
    if (!PrepareAttack() || !TargetManager::Instance())
        return;
    const int rays = RangedWeaponType == Game::RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
    for (int ray = 0; ray < rays; ++ray)
        ShootRay(owner, false, direction);
}

void RangedWeapon::Attack(Ref<HitEntity> owner, Ref<HitEntity> victim)
{
    if (!victim)
        return;
    if (!Muzzle) {
        const Vector3 from = owner ? owner->Position() : Position();
        Attack(owner, victim->Position() - from);
        return;
    }
    // Aims from the muzzle at the victim's position plus the offset the victim supplies, then goes
    // through the direction overload, which does the state check.
    Attack(owner, Normalized(victim->Position() + victim->NPCShootVectorOffset() - Muzzle->Position()));
}

// Casts one ray and reports it, so a shotgun repeats the damage, tracer, AfterAttackEvent and
// alarm for each pellet. Callers must have checked that the target manager exists.
void RangedWeapon::ShootRay(Ref<HitEntity> owner, bool fromCamera, Vector3 direction)
{
    TargetManager& targets = *TargetManager::Instance();
    const Vector3 scatter = GetScatterVector();
    Vector3 shotDirection;
    const CastResult* result = nullptr;
    // The camera cast takes the scatter and fills in shotDirection itself; the other casts get a
    // direction with the scatter already added.
    if (fromCamera)
        result = &targets.ShootFromCamera(owner, scatter, shotDirection, AttackDistance, this, true);
    else {
        shotDirection = direction + scatter;
        result = Muzzle ? &targets.ShootFromAt(owner, Muzzle->Position(), Normalized(shotDirection), AttackDistance)
                        : &targets.ShootAt(owner, shotDirection, AttackDistance);
    }
    // The cast hands back a reference to a result held elsewhere, so what is needed after the
    // damage event is copied out before listeners run.
    const Ref<HitEntity> victim = result->HitEntity;
    const Vector3 hitPosition = result->HitPosition;
    const float rayLength = result->RayLength;
    // Only a victim the cast classed as an enemy is damaged; other hits still leave a tracer and a
    // hit position.
    if (result->TargetType == TargetType::Enemy && victim) {
        InflictDamageEvent(this, owner, victim, hitPosition, result->HitVector, DefenceIgnorence);
        PlayHitSound(hitPosition);
    }
    MakeShootTrace(shotDirection, rayLength);
    // Set before AfterAttackEvent so that its listeners can read this shot. After a shotgun burst
    // these fields describe the last pellet.
    LastHitDirectionVector = shotDirection;
    LastHitPosition = hitPosition;
    AfterAttackEvent(this);
    OnShootAlarm(owner, victim);
}

void RangedWeapon::MakeShootTrace(Vector3 directionVector, float traceLength)
{
    if (Tracer && Muzzle && WeaponManager::Instance())
        WeaponManager::Instance()->StartTraceSfx(Muzzle, Tracer, directionVector, traceLength);
}

void RangedWeapon::OnShootAlarm(Ref<HitEntity> /*owner*/, Ref<HitEntity> victim)
{
    // Only a player's shots raise the alarm, and a range of zero or less makes the weapon silent.
    if (!player || ShootAlarmRange <= 0 || !WeaponOwner())
        return;
    EntityManager::Instance().OverallAlarm(WeaponOwner(), victim, Muzzle ? Muzzle->Position() : Position(),
                                           ShootAlarmRange);
}

// The minigun.

void MinigunRangedWeapon::Describe(TypeInfo<MinigunRangedWeapon>& type)
{
    type.Field("RotatedObject", &MinigunRangedWeapon::RotatedObject)
        .Field("RotationAxisY", &MinigunRangedWeapon::RotationAxisY)
        .Field("RotateToShooting", &MinigunRangedWeapon::RotateToShooting)
        .Field("CrankingCounter", &MinigunRangedWeapon::CrankingCounter)
        .Property("currentRotateSpeed", &MinigunRangedWeapon::currentRotateSpeed);
}

// Each call while the barrels are too slow speeds them up a little and answers idle. If a call
// adds 1 and RotateToShooting is 10, eleven calls from rest give idle and the twelfth reaches the
// normal tests.
RangedAttackState MinigunRangedWeapon::GetRangedAttackState()
{
    LastGetStateTime = Time::Now();
    if (currentRotateSpeed <= RotateToShooting) {
        currentRotateSpeed += Time::step * CrankingCounter;
        // Stamped during spin-up as if a shot had been fired, which stops OnStep from slowing the
        // barrels. It also means the first shot waits out AttackDelay once the speed is reached.
        lastAttackTime = Time::Now();
        return stateIdle;
    }
    return RangedWeapon::GetRangedAttackState();
}

void MinigunRangedWeapon::OnStep()
{
    if (currentRotateSpeed <= 0)
        return;
    if (RotatedObject) {
        if (RotationAxisY)
            RotatedObject->Rotate(RotationAxisY->Up(), currentRotateSpeed, Space::World);
        else
            RotatedObject->Rotate(Vector3(1, 0, 0), currentRotateSpeed, Space::Self);
    }
    // The barrels slow down only when a full second more than AttackDelay has passed since the
    // last stamp, so the normal gap between shots doesn't cost speed.
    if (Time::Now() - lastAttackTime > AttackDelay + 1)
        currentRotateSpeed -= Time::step * CrankingCounter;
}

void MinigunRangedWeapon::DeInit()
{
    RangedWeapon::DeInit();
    // The next user has to spin the barrels up from rest.
    currentRotateSpeed = 0;
}

// The energy weapon.

void EnergyAmmoRangedWeapon::Describe(TypeInfo<EnergyAmmoRangedWeapon>& type)
{
    type.Field("EnergyPerShot", &EnergyAmmoRangedWeapon::EnergyPerShot);
}

// A player's shots come from stamina, rounded down: 25 stamina at 10 per shot gives 2. Any other
// owner uses the stored count.
int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const
{
    if (const auto owner = WeaponOwner().As<Player>())
        return static_cast<int>(owner->stats.stamina.Current / EnergyPerShot);
    return ammoInCartridgeCount;
}

std::string EnergyAmmoRangedWeapon::AmmoCountText() const
{
    return std::to_string(AmmoInCartridgeCount());
}

// Unlike the base weapon, this one doesn't start a reload when empty; it stays idle until there is
// stamina or a round for a shot. Its friend test counts only humans.
RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState()
{
    LastGetStateTime = Time::Now();
    if (AimsAtFriend(true))
        return stateShootInFriendly;
    if (Time::Now() - lastAttackTime < AttackDelay)
        return stateIdle;
    if (IsRecharging)
        return stateRecharge;
    return AmmoInCartridgeCount() > 0 ? stateShoot : stateIdle;
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount)
{
    // A negative amount costs the player one EnergyPerShot whatever its size; PrepareAttack passes
    // -1.
    if (const auto owner = WeaponOwner().As<Player>(); owner && amount < 0)
        owner->stats.stamina.Change(-EnergyPerShot);
    else
        ammoInCartridgeCount += amount;
    AmmoChangedEvent(this);
}

// The shooting state.

void ShootingAssistant::Describe(TypeInfo<ShootingAssistant>& /*type*/) {}

void ShootingAssistant::OnStateEnter(Animator& animator, const StateInfo& /*state*/)
{
    if (!weaponController)
        weaponController = animator.GetObject().GetComponent<WeaponController>();
    if (!weaponController)
        Log::Error("Can't find WeaponController");
    else if (const Ref<Weapon> weapon = weaponController->CurrentWeapon())
        animator.SetFloat("ShootSpeed", 1 / weapon->AttackDelay);
    // Cleared on entry so that the first update in the state fires straight away.
    shooted = false;
}

// The flag allows one attack call until the animation passes 0.9 of its loop. Beyond that each
// update clears it again, so the next one calls once more; for ranged weapons PrepareAttack still
// refuses a shot that comes before AttackDelay is over.
void ShootingAssistant::OnStateUpdate(Animator& /*animator*/, const StateInfo& state)
{
    if (!shooted) {
        if (weaponController)
            weaponController->AttackWithWeapon();
        shooted = true;
    }
    if (state.normalizedTime > refireFraction)
        shooted = false;
}

} // namespace Game
