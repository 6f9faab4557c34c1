// The visible driver of a vehicle that an AI drives, who gets out, falls out or is thrown out as an NPC.
#pragma once

#include "core/game.h"
#include "platform/base/event.h"

namespace Game {

class BaseNPC;
class DrivableVehicle;
class DriverStatus;
class HitEntity;
class HumanoidStatusNPC;

class DummyDriver : public Component {
public:
    using DummyEvent = Event<>;

    static constexpr float CorpseFallAnimationLength = 1.7f;
    static constexpr float DropForce = 20000;

    static void Describe(TypeInfo<DummyDriver>& type);

    bool HaveDriver() const { return static_cast<bool>(initedDriverModel); }
    Ref<HumanoidStatusNPC> InitedStatusNPC() const { return initedStatusNpc; }

    /// Seats the driver in `vehicle`.
    void InitDriver(Ref<DrivableVehicle> vehicle);
    void DeInitDriver();
    void DeInitTrafficDriver();
    /// The hit box has died: the driver slumps, and an autopilot lets the body fall out.
    void DriverDie();
    /// Gets out as an NPC that turns on `disturber`: pulled out when `force`, falling as a ragdoll when
    /// `isReplaceOnRagdoll`, or falling out dead.
    void InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    /// Thrown out at once as a ragdoll pushed along `direction`.
    void DropRagdoll(Ref<HitEntity> disturber, Vector3 direction, bool canWakeUp, bool isOnWater, float waterHight);
    static void CopyTransformRecurse(const Object& idealModelTransform, Object& newModel);

    Ref<Object> DriverModel;
    Ref<Object> DriverNPC;
    Ref<Object> DriverVehStatusPrefab;
    float getOutAnimationLength = 2.8f;
    Ref<Game::DriverStatus> DriverStatus;
    bool DriverDead = false;
    /// Once, when an exit or a throw has finished; then it is cleared.
    DummyEvent DummyExitEvent;

private:
    Routine GetOut(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll, Ref<BaseNPC> npc);
    void FinishExit(Ref<HitEntity> disturber, bool force, Ref<BaseNPC> npc);
    /// Undoes what the exit did to the NPC while it sat in the car, and sends it back to its pool.
    void AbandonExit(Ref<BaseNPC> npc);
    Ref<BaseNPC> TakeNpc();
    /// The end of either way out: the exit is announced, the car stopped, and this driver goes back to its pool.
    void LeaveSeat();
    void ForgetHitBox(Object& box);

    Ref<Object> initedDriverModel;
    Ref<Object> driverIdeal;
    Ref<Object> driverStatusGO;
    Ref<DrivableVehicle> localDrivableVehicle;
    bool driverOnVehicle = false;
    bool exiting = false;
    unsigned exitCount = 0; ///< exits begun, so that a car's late hook knows whether its exit is the one under way
    Ref<HumanoidStatusNPC> initedStatusNpc;
};

} // namespace Game
