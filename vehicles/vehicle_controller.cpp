#include "vehicles/vehicle_controller.h"

#include "core/pools/pool_manager.h"
#include "core/sound/radio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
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
    if (MainRigidbody)
        primordialCenterOfMass = MainRigidbody->CenterOfMass();
    DrivableVehicle = drivableVehicle;
    // TODO: `Controls::SetControlsByVehicle(GetVehicleType())` once the camera's controls facade lands.
    SetCameraFollowTarget(drivableVehicle);
    // TODO: player = `PlayerInteractionsManager::Player` once the hero's side lands.
    drivableVehicle->ApplyCenterOfMass(drivableVehicle->VehiclePoints.CenterOfMass);
    if (EngineAudioSource && drivableVehicle->SoundsPrefab && !drivableVehicle->SoundsPrefab->EngineSounds.empty()) {
        EngineAudioSource->SetClip(drivableVehicle->SoundsPrefab->EngineSounds.front());
        EngineAudioSource->Play();
    }
    IsInitialized = true;
}

void VehicleController::SetCameraFollowTarget(Ref<Game::DrivableVehicle> /*drivableVehicle*/)
{
    // TODO: `CameraManager::SetCameraTarget(body)`, `SetMode(CameraModeType, fast)` and the mode's
    // `SetCameraConfigMode(ConfigName)`, once the camera rig lands.
}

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
    // TODO: the hero's stamina and health regenerate a step (`CharacterStat::DoFixedUpdate`) once they exist.
    if (!DrivableVehicle)
        return;
    // TODO: `InWater` comes from the body's water sensor, and the danger indicator shows and hides with it.
    if (DrivableVehicle->DeepInWater)
        Drowning();
    else
        EnableEngine();
}

void VehicleController::DisableEngine()
{
    if (!engineEnabled)
        return;
    engineEnabled = false;
    if (const Ref<RadioManager> radio = RadioManager::Instance())
        radio->DisableRadio();
}

} // namespace Game
