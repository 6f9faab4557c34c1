#pragma once

#include "platform/scene/object.h"

/// Bodies for the physics tests and benchmarks. Each stands on the ground when its position is on it.
namespace PhysicsRigs {

/// 1200 kg on four default wheels, the front pair first.
Platform::Ref<Platform::Object> Car(Platform::Vector3 position);

/// Eleven bodies, the hips first.
Platform::Ref<Platform::Object> Ragdoll(Platform::Vector3 position, bool active = true);

} // namespace PhysicsRigs
