/*
 * Derives a view's axes from its rotation and takes over the scene's light; without a sun, the
 * view's sun rotation and colour stay as they were.
 */
#include "platform/render/pipeline/view.h"

namespace Platform {

Viewpoint View::Facing() const
{
    return {position, rotation * Axis::right, rotation * Axis::up, rotation * Axis::forward, lens.orthographic};
}

void View::TakeSceneLight()
{
    atmosphere = Environment::Current();
    if (const Ref<Light> sun = Light::Current()) {
        sunRotation = sun->GetObject().Rotation();
        sunColor = sun->color * sun->intensity;
    }
}

} // namespace Platform
