/*
 * Connects the hero to a vehicle and lets go of it again. `Init` borrows a pooled model, keeps the
 * body and vehicle, and switches controls, camera and engine sound; `OnStep` then advances the
 * player's stamina and health and chooses between drowning and a running engine; `DeInit` gives
 * the model back and drops the handles. The small helpers read input axes and driver stats.
 */
#include "vehicles/vehicle_controller.h"

#include "camera/controls/controls.h"
#include "camera/modes/camera_mode.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "core/pools/pool_manager.h"
#include "core/sound/radio_manager.h"
#include "items/stats/stats_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "shell/hud/hud_pieces.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_specific.h"

namespace Game {

REGISTER_CLASS(VehicleController, Component);

void VehicleController::Describe(TypeInfo<VehicleController>& type)
{
    type.Field("CameraModeType", &VehicleController::CameraModeType)
        .Field("ConfigName", &VehicleController::ConfigName)
        .Field("VehicleType", &VehicleController::VehicleType)
        .Field("EngineAudioSource", &VehicleController::EngineAudioSource)
        .Field("BrakeAudioSource", &VehicleController::BrakeAudioSource)
        .Property("IsInitialized", &VehicleController::IsInitialized)
        .Property("EngineEnabled", &VehicleController::engineEnabled);
}

void VehicleController::Init(Ref<Game::DrivableVehicle> drivableVehicle)
{
    if (drivableVehicle->VehicleSpecificPrefab && PoolManager::HasInstance()) {
        VehicleSpecific = PoolManager::Instance()->GetFromPool(drivableVehicle->VehicleSpecificPrefab);
        if (VehicleSpecific) {
            VehicleSpecific->GetObject().SetParent(GetObject());
            VehicleSpecific->GetObject().SetLocalPose({}, noRotation);
        }
    }
    MainRigidbody = drivableVehicle->MainRigidbody();
    // Saved before `ApplyCenterOfMass` below changes it; `TwoWheeler::Dismount` puts this value
    // back. Taken any later, the body's own centre would be lost.
    if (MainRigidbody)
        primordialCenterOfMass = MainRigidbody->CenterOfMass();
    DrivableVehicle = drivableVehicle;
    Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(drivableVehicle);
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        player = interactions->Player();
    drivableVehicle->ApplyCenterOfMass(drivableVehicle->VehiclePoints.CenterOfMass);
    if (EngineAudioSource && drivableVehicle->SoundsPrefab && !drivableVehicle->SoundsPrefab->EngineSounds.empty()) {
        EngineAudioSource->SetClip(drivableVehicle->SoundsPrefab->EngineSounds.front());
        EngineAudioSource->Play();
    }
    IsInitialized = true;
}

void VehicleController::SetCameraFollowTarget(Ref<Game::DrivableVehicle> drivableVehicle)
{
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera || !drivableVehicle)
        return;
    camera->SetCameraTarget(drivableVehicle->GetObject());
    // The mode is switched first, so that `ConfigName` goes to the new current mode and not to the
    // one being left.
    camera->SetMode(CameraModeType, true);
    if (const Ref<CameraMode> mode = camera->GetCurrentCameraMode())
        mode->SetCameraConfigMode(ConfigName);
}

// The callback runs last, when the body, vehicle and model handles are already empty, so it can't
// reach them through this controller. `player` is kept.
void VehicleController::DeInit(std::function<void()> callbackAfterDeInit)
{
    IsInitialized = false;
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->SetClip({});
    }
    MainRigidbody = {};
    DrivableVehicle = {};
    if (VehicleSpecific) {
        if (PoolManager::HasInstance())
            PoolManager::Instance()->ReturnToPool(VehicleSpecific);
        VehicleSpecific = {};
    }
    if (callbackAfterDeInit)
        callbackAfterDeInit();
}

void VehicleController::OnStep()
{
    // Stamina and health advance even without a vehicle; only the water check below needs one.
    if (player) {
        player->stats.stamina.DoFixedUpdate();
        player->Health.DoFixedUpdate();
    }
    if (!DrivableVehicle)
        return;
    const Ref<Game::WaterSensor> sensor = DrivableVehicle->WaterSensor;
    const Ref<DangerIndicator> danger = player ? DangerIndicator::Instance() : nullptr;
    // Both conditions must hold: touching water in a vehicle not marked `DeepInWater` still takes
    // the other branch, which asks for the engine on every step.
    if (sensor && sensor->InWater() && DrivableVehicle->DeepInWater) {
        Drowning();
        if (danger)
            danger->Activate();
    } else {
        EnableEngine();
        if (danger)
            danger->Deactivate();
    }
}

float VehicleController::ControlAxis(std::string_view name)
{
    return std::clamp(Controls::GetAxis(name), -1.0f, 1.0f);
}

float VehicleController::DriverBonus(StatsList stat)
{
    StatsManager* const stats = StatsManager::Instance();
    const float value = stats ? stats->GetPlayerStat(stat) : 0;
    // A missing manager and a stat of zero or less all give 1, which leaves a product unchanged;
    // 0.5 stays 0.5.
    return value > 0 ? value : 1;
}

void VehicleController::DisableEngine()
{
    // Repeated calls stop here, so the radio is switched off once per change from on to off.
    if (!engineEnabled)
        return;
    engineEnabled = false;
    if (const Ref<RadioManager> radio = RadioManager::Instance())
        radio->DisableRadio();
}

} // namespace Game
