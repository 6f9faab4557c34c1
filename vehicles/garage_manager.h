// The player's main vehicle, remembered under "MainVehicle" and placed in the garage.
#pragma once

#include "core/game.h"
#include "core/timing/slow_update_proc.h"
#include "platform/physics/contact.h"

namespace Game {

class ControlableObjectRespawner;
class GameItemVehicle;
class GarageSensor;
class VehicleSource;

/// Holds the choice of main vehicle: it puts the saved one in the garage when the scene begins, and the newly equipped
/// one when the garage is clear.
class GarageManager : public Component {
public:
    static constexpr std::string_view VehicleKey = "MainVehicle";

    static void Describe(TypeInfo<GarageManager>& type);
    /// The one in the scene, found on first use; empty when there is none.
    static Ref<GarageManager> Instance();

    /// The item ID of the main vehicle, 0 for none.
    static int MainVehicle();
    /// Part of a new game: the garage is empty again.
    static void ClearGarageInfo();

    /// The equip step of a vehicle item.
    void SetVehicle(const GameItemVehicle& vehicle);
    /// Puts the saved vehicle back in the garage, if the garage is clear.
    void ResetVehicle() { ResetVehicle(true); }
    void ResetVehicle(bool checkSpawnAvaible);

    Ref<ControlableObjectRespawner> MainRespawner;
    Ref<Game::GarageSensor> GarageSensor;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { ResetVehicle(false); }

    static inline Ref<GarageManager> instance;
};

/// The garage's trigger volume: it keeps the list of vehicles standing inside and places a new main vehicle once
/// nothing but vehicles stands there and the hero is not in the old one.
class GarageSensor : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<GarageSensor>& type);
    static Ref<GarageSensor> Instance() { return instance; }

    void SpawnNewVehicle(Ref<Object> newVehiclePrefab);
    /// Clears the garage of every vehicle the hero is not in, and answers whether it is empty now.
    bool CheckSpawnAvaible();
    int EnteredCount() const { return static_cast<int>(enteredVehicles.size()); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<ControlableObjectRespawner> GarageRespawner;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { spawnRequest = false; }
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();
    void Forget(const Ref<VehicleSource>& source);

    static inline Ref<GarageSensor> instance;
    std::vector<Ref<VehicleSource>> enteredVehicles;
    std::vector<Ref<VehicleSource>> toRemove;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 1};
    bool garageOccupied = false;
    bool spawnRequest = false;
    Ref<Object> newVehicle;
};

} // namespace Game
