/*
 * Changes the camera configuration while a marked collider is inside the trigger and puts it back
 * afterwards. The first entry plays the optional effect, calls `OnEnter` and has `Begin` save the
 * current state, switch modes if asked and record where each tween starts. `OnFrame` then eases
 * the parameters towards their targets until `Undo` restores them, on the last exit or at the
 * timeout. `changed` marks that span and makes a repeated `Undo` do nothing.
 */
#include "camera/demo/camera_event.h"

#include "camera/config/config.h"
#include "camera/effects/effect_manager.h"
#include "camera/modes/camera_mode.h"
#include "camera/rig/camera_manager.h"
#include "platform/physics/collider.h"

namespace Game {

REGISTER_CLASS(CameraTrigger, Component);
REGISTER_CLASS(CameraEvent, Component);

void CameraEvent::ParamTween::Describe(TypeInfo<ParamTween>& type)
{
    type.Field("Name", &ParamTween::Name)
        .Field("Kind", &ParamTween::Kind)
        .Field("Float", &ParamTween::FloatValue)
        .Field("Vector2", &ParamTween::Vector2Value)
        .Field("Vector3", &ParamTween::Vector3Value)
        .Field("Time", &ParamTween::Time);
}

void CameraEvent::Describe(TypeInfo<CameraEvent>& type)
{
    type.Field("PlayEffect", &CameraEvent::PlayEffect)
        .Field("Effect", &CameraEvent::Effect)
        .Field("ConfigMode", &CameraEvent::ConfigMode)
        .Field("Tweens", &CameraEvent::Tweens)
        .Field("DefaultConfiguration", &CameraEvent::DefaultConfiguration)
        .Field("Timeout", &CameraEvent::Timeout)
        .Field("OnEnter", &CameraEvent::OnEnter)
        .Property("IsChanging", [](CameraEvent& event) { return event.changed; });
}

bool CameraEvent::Marked(Collider& collider)
{
    // The mark may sit on the collider's own object or on its body, so one mark covers a body with
    // several colliders.
    return collider.GetObject().GetComponent<CameraTrigger>() || collider.BodyObject().GetComponent<CameraTrigger>();
}

void CameraEvent::OnTriggerEnter(Collider& other)
{
    // `Marked` is tested first so that other colliders don't affect the count. Two marked
    // colliders take it from 0 to 2, and only the first starts the change.
    if (!Marked(other) || inside++ > 0)
        return;
    if (PlayEffect)
        if (const Ref<EffectManager> effects = EffectManager::Instance())
            if (const Ref<CameraEffect> effect = effects->Create(Effect))
                effect->Play();
    OnEnter();
    Begin();
}

void CameraEvent::OnTriggerExit(Collider& other)
{
    // The zero test keeps an unmatched exit from making the count negative.
    if (!Marked(other) || inside == 0 || --inside > 0)
        return;
    Undo();
}

void CameraEvent::Begin()
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    mode = cameras ? cameras->GetCurrentCameraMode() : Ref<CameraMode>();
    const Ref<Config> config = mode ? mode->GetConfig() : Ref<Config>();
    if (!config)
        return;
    changed = true;
    elapsed = 0;
    // Read before the switch below, or the event's own mode would be saved as the one to return
    // to.
    previousMode = config->GetCurrentMode();
    if (!ConfigMode.empty())
        mode->SetCameraConfigMode(ConfigMode);
    previousDefault = mode->DefaultConfiguration;
    if (!DefaultConfiguration.empty())
        mode->DefaultConfiguration = DefaultConfiguration;
    // Read after the switch, and kept so that easing and undoing write to the same mode even if
    // the current one changes.
    tweenedMode = config->GetCurrentMode();
    for (ParamTween& tween : Tweens) {
        switch (tween.Kind) {
        case ParamTween::ParamKind::Float:
            tween.fromFloat = config->GetFloat(tweenedMode, tween.Name);
            break;
        case ParamTween::ParamKind::Vector2:
            tween.fromVector2 = config->GetVector2(tweenedMode, tween.Name);
            break;
        case ParamTween::ParamKind::Vector3:
            tween.fromVector3 = config->GetVector3(tweenedMode, tween.Name);
            break;
        }
    }
}

void CameraEvent::OnFrame()
{
    if (!changed)
        return;
    elapsed += Time::Delta();
    Ease();
    // A timeout of 0 or less leaves the change in place until the exit.
    if (Timeout > 0 && elapsed >= Timeout)
        Undo();
}

void CameraEvent::Ease()
{
    const Ref<Config> config = mode ? mode->GetConfig() : Ref<Config>();
    if (!config)
        return;
    // With a `Time` of 2, half a second gives 0.25, smoothed to about 0.16. A tween without a time
    // reaches its target in the first frame.
    for (const ParamTween& tween : Tweens)
        Place(*config, tween, SmoothStep(0, 1, tween.Time > 0 ? Clamp01(elapsed / tween.Time) : 1));
}

void CameraEvent::Place(Config& config, const ParamTween& tween, float t) const
{
    switch (tween.Kind) {
    case ParamTween::ParamKind::Float:
        config.SetFloat(tweenedMode, tween.Name, Lerp(tween.fromFloat, tween.FloatValue, t));
        break;
    case ParamTween::ParamKind::Vector2:
        config.SetVector2(tweenedMode, tween.Name, Lerp(tween.fromVector2, tween.Vector2Value, t));
        break;
    case ParamTween::ParamKind::Vector3:
        config.SetVector3(tweenedMode, tween.Name, Lerp(tween.fromVector3, tween.Vector3Value, t));
        break;
    }
}

void CameraEvent::Undo()
{
    if (!changed)
        return;
    changed = false;
    if (!mode)
        return;
    if (const Ref<Config> config = mode->GetConfig())
        for (const ParamTween& tween : Tweens)
            Place(*config, tween, 0);
    // Repeats the tests of `Begin`, so only what the event replaced is restored.
    if (!DefaultConfiguration.empty())
        mode->DefaultConfiguration = previousDefault;
    if (!ConfigMode.empty())
        mode->SetCameraConfigMode(previousMode);
    mode = {};
}

} // namespace Game
