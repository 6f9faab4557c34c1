/*
 * Handlers for a demo's controls, each of which looks up the shared managers when called and
 * quietly does nothing where one is absent. Effects are created by the effect manager, adjusted
 * here and only then played. Camera modes are changed together with the input scheme that suits
 * them, so the controls match the camera. The component's own state is just its spring settings
 * and the explosion distance.
 */
#include "camera/demo/demo_main.h"

#include "camera/effects/effect_manager.h"
#include "camera/input/input_manager.h"
#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "camera/screen/underwater_effect.h"
#include "platform/input/devices.h"

namespace Game {

REGISTER_CLASS(DemoMain, Component);

void DemoMain::SpringSettings::Describe(TypeInfo<SpringSettings>& type)
{
    type.Field("Mass", &SpringSettings::Mass)
        .Field("Distance", &SpringSettings::Distance)
        .Field("Strength", &SpringSettings::Strength)
        .Field("Damping", &SpringSettings::Damping);
}

void DemoMain::Describe(TypeInfo<DemoMain>& type)
{
    type.Field("StompSpring", &DemoMain::StompSpring)
        .Field("ExplosionSpring", &DemoMain::ExplosionSpring)
        .Field("ExplosionDistance", &DemoMain::ExplosionDistance)
        .Method("PlayEffect", &DemoMain::PlayEffect)
        .Method("StopEffects", &DemoMain::StopEffects)
        .Method("SwitchCameraMode", &DemoMain::SwitchCameraMode)
        .Method("ResetCameraMode", &DemoMain::ResetCameraMode)
        .Method("SwitchCursorLock", &DemoMain::SwitchCursorLock)
        .Method("SwitchCrosshatch", &DemoMain::SwitchCrosshatch);
}

namespace {

// Works on any effect that has these four fields. A positive mass marks an effect that already has
// its own spring, which is left whole; otherwise all four values are replaced together, so two
// springs are never mixed.
template <class Effect>
void ApplySpring(Effect& effect, const DemoMain::SpringSettings& spring)
{
    if (effect.Mass > 0)
        return;
    effect.Mass = spring.Mass;
    effect.Distance = spring.Distance;
    effect.Strength = spring.Strength;
    effect.Damping = spring.Damping;
}

} // namespace

void DemoMain::PlayEffect(CameraEffects::Type type)
{
    const Ref<EffectManager> manager = EffectManager::Instance();
    if (!manager)
        return;
    const Ref<CameraEffect> effect = manager->Create(type);
    if (!effect)
        return;
    // The type of the created effect decides what is adjusted; other effects are played just as
    // the manager made them. All changes come before Play, so the effect starts with them.
    if (const Ref<Stomp> stomp = effect.As<Stomp>())
        ApplySpring(*stomp, StompSpring);
    if (const Ref<ExplosionCFX> blast = effect.As<ExplosionCFX>()) {
        ApplySpring(*blast, ExplosionSpring);
        const Ref<CameraManager> cameras = CameraManager::Instance();
        if (cameras && cameras->ViewCamera) {
            const Object& eye = cameras->ViewCamera->GetObject();
            // Puts the blast straight ahead of the view: with a distance of 5 it sits five units
            // along the camera's forward direction. Without a view camera the effect keeps the
            // position it came with.
            blast->position = eye.Position() + eye.Forward() * ExplosionDistance;
        }
    }
    effect->Play();
}

void DemoMain::StopEffects()
{
    if (const Ref<EffectManager> manager = EffectManager::Instance())
        manager->StopAll();
}

namespace {

InputPreset SchemeOf(Modes::Type type)
{
    switch (type) {
    case Modes::Type::RTS:
        return InputPreset::RTS;
    case Modes::Type::RPG:
        return InputPreset::RPG;
    case Modes::Type::Orbit:
        return InputPreset::Orbit;
    case Modes::Type::FPS:
        return InputPreset::FPS;
    // Modes without a scheme of their own share the third-person one, so a newly added mode lands
    // here until it gets a case.
    default:
        return InputPreset::ThirdPerson;
    }
}

} // namespace

void DemoMain::SwitchCameraMode(Modes::Type type)
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    // Leaves before the input is touched, so the scheme does not change when the camera cannot.
    if (!cameras)
        return;
    cameras->SetMode(type);
    if (const Ref<InputManager> input = InputManager::Instance())
        input->SetInputPreset(SchemeOf(type));
}

void DemoMain::ResetCameraMode()
{
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->ResetCameraMode();
    // Unlike SwitchCameraMode, this sets the input even without a camera manager, and always to
    // third person, whatever mode the reset leads to.
    if (const Ref<InputManager> input = InputManager::Instance())
        input->SetInputPreset(InputPreset::ThirdPerson);
}

void DemoMain::SwitchCursorLock()
{
    Devices::SetPointerCaptured(!Devices::PointerCaptured());
}

void DemoMain::SwitchCrosshatch()
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (!cameras || !cameras->ViewCamera)
        return;
    // The effect is looked for on the view camera's own object; if it has none, the switch does
    // nothing.
    if (const Ref<PostEffectDrawingCrosshatch> sketch =
            cameras->ViewCamera->GetObject().GetComponent<PostEffectDrawingCrosshatch>())
        sketch->SetEnabled(!sketch->IsEnabled());
}

} // namespace Game
