// The pooled trigger markers of quests: where a quest starts, a point to reach on foot, and a point to drive into.
#pragma once

#include "core/instance.h"
#include "platform/physics/contact.h"

namespace Game {

class BaseTask;
class Qwest;

/// Starts its quest when the hero walks in. While another, timed quest runs, it stays and ignores him.
class QwestStart : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<QwestStart>& type);

    Ref<Game::Qwest> Qwest;

private:
    void OnTriggerEnter(Collider& other) override;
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
