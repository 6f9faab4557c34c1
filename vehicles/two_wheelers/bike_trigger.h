// The crash sensor of bicycles and motorbikes: anything solid that enters it throws the hero off.
#pragma once

#include "core/game.h"
#include "platform/physics/contact.h"

namespace Game {

class VehicleController;

/// A trigger volume on a direct child of a two-wheeler's body. The body switches it on and calls `Init` when the hero
/// gets on, and switches it off when the hero gets off; while it is off it reacts to nothing.
class BikeTrigger : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<BikeTrigger>& type);

    /// Takes the controller of the body the sensor hangs under.
    void Init();
    /// Switched on (and taking the body's controller) while the hero rides, off otherwise.
    void Arm(bool riding);
    void OnTriggerEnter(Collider& other) override;

    Ref<VehicleController> controller;

private:
    void OnCreate() override;

    static inline int collisionSensorLayerNumber = -1;
};

} // namespace Game
