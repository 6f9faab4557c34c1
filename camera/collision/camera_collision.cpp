#include "camera/collision/camera_collision.h"

#include "camera/config/config.h"
#include "camera/rig/camera_instance.h"
#include "camera/rig/multi_camera.h"

namespace Game {

REGISTER_CLASS(IgnoreCollision, Component);
REGISTER_CLASS(TransparentCollision, Component);
REGISTER_CLASS(CameraCollision, Component);
REGISTER_CLASS(TransparencyManager, Component);

void IgnoreCollision::Describe(TypeInfo<IgnoreCollision>& type)
{
    type.Field("NeededCameraMods", &IgnoreCollision::NeededCameraMods)
        .Property("IsWorkingForCurrentCamera", &IgnoreCollision::IsWorkingForCurrentCamera);
}

void TransparentCollision::Describe(TypeInfo<TransparentCollision>&) {}

void CameraCollision::Describe(TypeInfo<CameraCollision>& type)
{
    type.Field("Enabled", &CameraCollision::Enabled).Method("SetCollisionConfig", &CameraCollision::SetCollisionConfig);
}

void TransparencyManager::Describe(TypeInfo<TransparencyManager>& type)
{
    type.Field("TransparencyMax", &TransparencyManager::TransparencyMax)
        .Field("TransparencyFadeOut", &TransparencyManager::TransparencyFadeOut)
        .Field("TransparencyFadeIn", &TransparencyManager::TransparencyFadeIn);
}

// TODO: the view casts and the fading.
bool IgnoreCollision::IsWorkingForCurrentCamera() const
{
    return true;
}
ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const Collider&, std::string_view, std::string_view)
{
    return CollisionClass::Collision;
}
float ViewCollision::Resolve(std::vector<RaycastHit>&, float distance, float) const
{
    return distance;
}
void ViewCollision::UpdateTransparency(const Collider&) {}
float SimpleCollision::Process(Vector3, Vector3, float distance)
{
    return distance;
}
float SphericalCollision::Process(Vector3, Vector3, float distance)
{
    return distance;
}
float VolumetricCollision::Process(Vector3, Vector3, float distance)
{
    return distance;
}
float TargetCollision::CalculateTarget(Vector3, Vector3)
{
    return 1;
}
void CameraCollision::ProcessCollision(Vector3, Vector3, Vector3, float distance, float& collisionTarget,
                                       float& collisionDistance)
{
    collisionTarget = 1;
    collisionDistance = distance;
}
ViewCollision* CameraCollision::GetCollisionAlgorithm(std::string_view)
{
    return nullptr;
}
void CameraCollision::SetCollisionConfig(const std::string& modeName)
{
    if (config)
        config->SetCameraMode(modeName);
}
float CameraCollision::GetRaycastTolerance() const
{
    return 0.5f;
}
float CameraCollision::GetClipSpeed() const
{
    return 0.05f;
}
float CameraCollision::GetTargetClipSpeed() const
{
    return 0.1f;
}
float CameraCollision::GetReturnSpeed() const
{
    return 0.4f;
}
float CameraCollision::GetReturnTargetSpeed() const
{
    return 0.1f;
}
float CameraCollision::GetHeadOffset() const
{
    return 1.6f;
}
ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const Collider&) const
{
    return ViewCollision::CollisionClass::Collision;
}
void CameraCollision::ControllCameraNearClipPlanes(float) {}
void CameraCollision::OnCreate()
{
    ReplaceInstance();
}
void CameraCollision::OnStart() {}
Ref<TransparencyManager> TransparencyManager::Instance()
{
    if (!instance)
        instance = CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
    return instance;
}
void TransparencyManager::UpdateObject(Ref<Object>) {}
float TransparencyManager::GetAlpha(const Object&)
{
    return 1;
}
void TransparencyManager::SetAlpha(const Object&, float) {}
void TransparencyManager::OnCreate()
{
    instance = this;
}
void TransparencyManager::OnFrame() {}
void TransparencyManager::RestoreAll() {}
float TransparencyManager::OriginalAlphaOf(const Object&) const
{
    return 1;
}

} // namespace Game
