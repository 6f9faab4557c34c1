// The pooled trigger markers of quests: where a quest starts, a point to reach on foot, and a point to drive into.
#pragma once

#include "core/instance.h"
#include "platform/physics/contact.h"

namespace Game {

class BaseTask;
class Qwest;

/// Starts its quest when the hero walks in. While another, timed quest runs, it stays and ignores him. A hero who
/// stands in it as it is placed, as when his quest has just failed there, has to step out and in again.
class QwestStart : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<QwestStart>& type);

    /// Placed for `qwest` now.
    void Arm(Ref<Game::Qwest> qwest);

    Ref<Game::Qwest> Qwest;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int armedStep = 0;
    bool heroWasInside = false;
};

/// Tells the bus when the hero reaches it on foot, then goes back to its pool.
class QwestPoint : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<QwestPoint>& type);

    Ref<BaseTask> Task;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Tells the bus when the hero drives into it. It stays; its task returns it.
class QwestVehiclePoint : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<QwestVehiclePoint>& type);

    void SetRadius(float radius);

    Ref<BaseTask> Task;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Whether the collider is the hero's own sensor.
bool IsHeroSensor(const Collider& collider);

} // namespace Game
