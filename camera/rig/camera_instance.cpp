/*
 * Looks for the shared camera root among the top-level scene objects, creates it when absent, and
 * caches it for later calls.
 */
#include "camera/rig/camera_instance.h"

#include "platform/scene/scenes.h"

namespace Game {

Ref<Object> CameraInstance::GetCameraRoot()
{
    if (cameraRoot)
        return cameraRoot;
    for (const Ref<Object>& top : Scenes::Roots())
        if (top->Name() == RootName)
            return cameraRoot = top;
    return cameraRoot = Object::Create(std::string(RootName));
}

} // namespace Game
