#pragma once

#include "core/pools/initable.h"
#include "core/timing/slow_update_proc.h"
#include "navigation/pickups/pick_up_manager.h"
#include "platform/physics/contact.h"

namespace Game {

class BaseTask;
enum class QwestPickupType;

/// A small thing in the world that turns in place until the hero, or the hero's car, touches it. Taking it applies
/// its effect, writes a feed line, plays a sound and sends it back to the pool.
class PickUp : public Component, public TriggerListener, public IInitable {
public:
    static constexpr float CheckPeriod = 2;     ///< seconds between two looks at the active sectors
    static constexpr float DegreesPerFrame = 1; ///< a fixed turn each frame, not each second

    static void Describe(TypeInfo<PickUp>& type);

    /// The kind applies its effect first, then calls this.
    virtual void TakePickUp();

    void Init() override;
    void DeInit() override;

    Ref<Object> RotateCenter;

protected:
    void ReturnToPool();

private:
    void OnFrame() override;
    void OnStep() override { sectorCheck.ProceedOnFixedUpdate(); }
    void OnTriggerEnter(Collider& other) override;
    void CheckSector();

    SlowUpdateProc sectorCheck{[this] { CheckSector(); }, CheckPeriod};
    bool taken = false;
};

class MoneyPickup : public PickUp {
public:
    void TakePickUp() override;
    /// The amount written in the feed, before the VIP bonus.
    int LastAmount() const { return lastAmount; }

private:
    int lastAmount = 0;
};

class BulletsPickup : public PickUp {
public:
    static void Describe(TypeInfo<BulletsPickup>& type);
    void TakePickUp() override;

    AmmoTypes BulletType{};
};

class HealthPickup : public PickUp {
public:
    static void Describe(TypeInfo<HealthPickup>& type);
    void TakePickUp() override;

    PickUpManager::HealthPackType HealthPackType = PickUpManager::HealthPackType::Small;
};

class EnergyPickup : public PickUp {
public:
    static void Describe(TypeInfo<EnergyPickup>& type);
    void TakePickUp() override;

    float enegryCountInPickUp = 35;
};

class WeaponPickup : public PickUp {
public:
    static void Describe(TypeInfo<WeaponPickup>& type);
    void TakePickUp() override;

    int GameItemWeaponId = 0;
    Ref<GameItem> WeaponItem; ///< looked up when taken
};

class BodyArmorPickUp : public PickUp {
public:
    void TakePickUp() override;
};

} // namespace Game
