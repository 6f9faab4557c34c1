// Volumes of the development city that change the camera while something marked for them is inside.
#pragma once

#include "camera/effects/camera_effect.h"
#include "platform/physics/contact.h"

namespace Game {

/// Marks an object that camera event volumes react to.
class CameraTrigger : public Component {
public:
    static void Describe(TypeInfo<CameraTrigger>&) {}
};

/// While an object with a `CameraTrigger` is inside: plays its effect once on entry and switches the current camera
/// mode's configuration to `ConfigMode`, which the exit puts back.
class CameraEvent : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<CameraEvent>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool PlayEffect = false;
    CameraEffects::Type Effect = CameraEffects::Type::Earthquake;
    std::string ConfigMode; ///< none leaves the configuration alone

private:
    static bool Marked(Collider& collider);

    std::string previousMode;
    int inside = 0;
};

} // namespace Game
