/*
 * Throws the hero off his two-wheeler when a foreign collider enters the sensor volume; the body
 * arms the sensor for the ride, which also fetches the controller that does the throwing.
 */
#include "vehicles/two_wheelers/bike_trigger.h"

#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_controller.h"

namespace Game {

REGISTER_CLASS(BikeTrigger, Component);

void BikeTrigger::Describe(TypeInfo<BikeTrigger>& type)
{
    type.Method("Init", &BikeTrigger::Init);
}

// The layer number is shared by all sensors, so it is looked up until one lookup succeeds.
void BikeTrigger::OnCreate()
{
    if (collisionSensorLayerNumber == -1)
        collisionSensorLayerNumber = Layers::Number("CollisionSensor");
}

void BikeTrigger::Init()
{
    const Ref<Object> parent = GetObject().Parent();
    const Ref<DrivableVehicle> body = parent ? parent->GetComponent<DrivableVehicle>() : nullptr;
    controller = body ? body->controller : nullptr;
}

// The controller is taken afresh for each ride.
void BikeTrigger::Arm(bool riding)
{
    SetEnabled(riding);
    if (riding)
        Init();
}

void BikeTrigger::OnTriggerEnter(Collider& other)
{
    // Checked here because trigger events may reach a disabled component.
    if (!IsEnabled())
        return;
    // The rider's own colliders must not throw him.
    if (other.GetObject().GetComponentInParent<Player>())
        return;
    if (other.GetObject().Layer() == collisionSensorLayerNumber)
        return;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->inVehicle || !controller || !controller->IsActiveAndEnabled())
        return;
    controller->DropFrom();
}

} // namespace Game
