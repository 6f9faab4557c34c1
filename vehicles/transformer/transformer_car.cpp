/*
 * Fits the transforming robots into the city's cars: a car body that leaves health to its robot, a
 * mark that names the robot hidden in a traffic car, and a driver that lets it out. CarTransformer
 * ties the car's health to the robot prefab while it drives. When the driver must leave,
 * TransformerAutopilot stops the car, takes a robot from the pool and hands it the car through
 * Transformer::Transform, which unfolds the robot and gives the car back.
 */
#include "vehicles/transformer/transformer_car.h"

#include "character/health/damage_type.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "city/npc/statuses/base_status_npc.h"
#include "city/traffic/traffic_manager.h"
#include "core/pools/pool_manager.h"
#include "platform/navmesh/navmesh_agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/transformer/transformer.h"
#include "vehicles/vehicle_controller.h"
#include "vehicles/vehicle_specific.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(DrivableCarForTransformer, DrivableCar);
REGISTER_CLASS(CarTransformer, Component);
REGISTER_CLASS(TransformerAutopilot, Autopilot);

void DrivableCarForTransformer::Describe(TypeInfo<DrivableCarForTransformer>&) {}

void DrivableCarForTransformer::Init()
{
    // The robot that unfolds from this car carries the health, so the body keeps its colour and sets up none.
    SetUpBody(false);
}

void DrivableCarForTransformer::OnStep()
{
    const float height = VehicleSpecificPrefab ? VehicleSpecificPrefab->MaxHeight : 2;
    // waterDepth is compared as a world height with the car's middle: at y 10 and height 2 the
    // middle is 11, so water at 12 hurts the driver. The time step makes DamagePerDrow a rate per
    // second.
    if (controller && CurrentDriver && Position().y + height * 0.5f < waterDepth)
        CurrentDriver->OnHit(DamageType::Water, {}, Time::Delta() * DamagePerDrow, Position(), {}, 0);
    DrivableCar::OnStep();
}

// ---------------------------------------------------------------- a traffic robot's car

void CarTransformer::Describe(TypeInfo<CarTransformer>& type)
{
    type.Field("NPCRobotPrefab", &CarTransformer::NPCRobotPrefab);
}

void CarTransformer::OnCreate()
{
    // This is the prefab's own component, not a spawned robot's, so it is there before any robot
    // has been taken from the pool.
    const Ref<HitEntity> robot = NPCRobotPrefab ? NPCRobotPrefab->GetComponent<HitEntity>() : nullptr;
    const Ref<VehicleStatus> status = GetObject().GetComponentInChildren<VehicleStatus>(Inactive::Include);
    if (!robot || !status)
        return;
    status->ShareHealth(robot); // one health for every car of that robot
    status->Defence.Set(robot->Defence);
    status->ExperienceForAKill = robot->ExperienceForAKill;
}

// ---------------------------------------------------------------- its driver

void TransformerAutopilot::Describe(TypeInfo<TransformerAutopilot>& type)
{
    type.Field("transformer", &TransformerAutopilot::transformer)
        .Method("ChangeDropedCopKillEvent", &TransformerAutopilot::ChangeDropedCopKillEvent);
}

// Stops the car before anything else, so it is at rest even when no robot can be let out and the
// method returns early.
void TransformerAutopilot::DropPassangers()
{
    DriverExit = true;
    if (rootBody)
        rootBody->SetVelocity({});
    isWorking = false;
    for (const Ref<WheelCollider>& wheel : wheels)
        wheel->brakeTorque = BrakeTorque;
    if (agent)
        agent->isStopped = true;
    const Ref<DrivableVehicle> vehicle = drivableVehicle;
    const Ref<CarTransformer> mark = vehicle ? vehicle->GetComponent<CarTransformer>() : nullptr;
    if (!mark || !mark->NPCRobotPrefab || !PoolManager::HasInstance())
        return;
    PoolManager& pools = *PoolManager::Instance();
    transformer = pools.GetFromPool(mark->NPCRobotPrefab, vehicle->Position(), vehicle->GetObject().Rotation());
    if (!transformer)
        return;
    const Ref<Transformer> robot = transformer->GetComponent<Transformer>();
    // Runs as the robot goes back to its pool: it gives up the slot taken below and calls DeInit,
    // without which the next Init would be skipped.
    pools.AddBeforeReturnEvent(transformer, TrafficManager::HasInstance() ? TrafficManager::Instance().Get() : nullptr,
                               [robot] {
                                   if (TrafficManager::HasInstance())
                                       TrafficManager::Instance()->FreeTransformerVehicleSlot();
                                   if (robot)
                                       robot->DeInit();
                               });
    if (const Ref<HitEntity> status = transformer->GetComponent<HitEntity>())
        status->DiedEvent.Add(this, &TransformerAutopilot::DropedCopKillEvent);
    if (const Ref<Game::WaterSensor> sensor = transformer->GetComponentInChildren<Game::WaterSensor>())
        sensor->Reset();
    if (robot) {
        // The form must be Car before Transform is called, or it would choose the folding routine
        // and ignore the car passed in.
        robot->SetCurrentForm(TransformerForm::Car);
        const Ref<PlayerManager> players = PlayerManager::Instance();
        const Ref<HitEntity> hero = players ? Ref<HitEntity>(players->Player) : nullptr;
        // The robot leaves this very car and, once unfolded, hunts the hero if there is one.
        robot->Transform(vehicle->GetObject(), hero);
    }
    if (TrafficManager::HasInstance())
        TrafficManager::Instance()->TakeTransformerVehicleSlot();
    // Letting the car go may have sent this driver back with it already.
    if (GetObject().IsActive())
        pools.ReturnToPool(GetObject());
}

// Undoes the subscription made in DropPassangers, and needs transformer to still hold that robot.
void TransformerAutopilot::ChangeDropedCopKillEvent()
{
    if (!transformer)
        return;
    if (const Ref<HitEntity> status = transformer->GetComponent<HitEntity>())
        status->DiedEvent.Remove(this, &TransformerAutopilot::DropedCopKillEvent);
}

} // namespace Game
