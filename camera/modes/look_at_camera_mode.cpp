#include "camera/modes/look_at_camera_mode.h"

namespace Game {

REGISTER_CLASS(LookAtCameraMode, CameraMode);

void LookAtCameraMode::Describe(TypeInfo<LookAtCameraMode>& type)
{
    type.Field("LookHeight", &LookAtCameraMode::LookHeight);
}

void LookAtCameraMode::PostUpdate()
{
    if (!Target)
        return;
    Object& camera = CameraObject();
    const Vector3 towards = Target->Position() + Vector3{0, LookHeight, 0} - camera.Position();
    if (Length(towards) > negligibleLength)
        camera.SetRotation(LookRotation(towards));
}

} // namespace Game
