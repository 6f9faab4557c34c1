#include "camera/demo/camera_event.h"

#include "camera/config/config.h"
#include "camera/effects/effect_manager.h"
#include "camera/modes/camera_mode.h"
#include "platform/physics/collider.h"

namespace Game {

REGISTER_CLASS(CameraTrigger, Component);
REGISTER_CLASS(CameraEvent, Component);

void CameraEvent::Describe(TypeInfo<CameraEvent>& type)
{
    type.Field("PlayEffect", &CameraEvent::PlayEffect)
        .Field("Effect", &CameraEvent::Effect)
        .Field("ConfigMode", &CameraEvent::ConfigMode);
}

bool CameraEvent::Marked(Collider& collider)
{
    return collider.GetObject().GetComponent<CameraTrigger>() || collider.BodyObject().GetComponent<CameraTrigger>();
}

void CameraEvent::OnTriggerEnter(Collider& other)
{
    if (!Marked(other) || inside++ > 0)
        return;
    if (PlayEffect)
        if (const Ref<EffectManager> effects = EffectManager::Instance())
            if (const Ref<CameraEffect> effect = effects->Create(Effect))
                effect->Play();
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<CameraMode> mode = cameras ? cameras->GetCurrentCameraMode() : Ref<CameraMode>();
    if (ConfigMode.empty() || !mode || !mode->GetConfig())
        return;
    previousMode = mode->GetConfig()->GetCurrentMode();
    mode->SetCameraConfigMode(ConfigMode);
}

void CameraEvent::OnTriggerExit(Collider& other)
{
    if (!Marked(other) || inside == 0 || --inside > 0)
        return;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<CameraMode> mode = cameras ? cameras->GetCurrentCameraMode() : Ref<CameraMode>();
    if (!previousMode.empty() && mode)
        mode->SetCameraConfigMode(previousMode);
    previousMode.clear();
}

} // namespace Game
