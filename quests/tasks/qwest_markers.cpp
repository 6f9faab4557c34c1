/*
 * Turns the hero's entry into trigger volumes into quest progress. A start marker hands its quest
 * to GameEventManager, while the two kinds of point raise an event on that manager with their
 * position and task. Contacts are ignored while the marker has no quest or task, or while there is
 * no manager. Arm has to be called for a start marker at the moment it is placed, because the step
 * noted there decides which contacts count as fresh entries.
 */
#include "quests/tasks/qwest_markers.h"

#include "character/managers/player_interactions_manager.h"
#include "character/sensors/water_sensor.h"
#include "core/pools/pool_manager.h"
#include "platform/physics/collider.h"
#include "quests/bus/game_event_manager.h"
#include "quests/qwests/qwest.h"
#include "quests/tasks/base_task.h"

namespace Game {

REGISTER_CLASS(QwestStart, Component);
REGISTER_CLASS(QwestPoint, Component);
REGISTER_CLASS(QwestVehiclePoint, Component);

bool IsHeroSensor(const Collider& collider)
{
    return static_cast<bool>(collider.GetObject().GetComponent<CharacterSensor>());
}

namespace {

void ReturnToPool(Component& marker)
{
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(marker);
}

} // namespace

void QwestStart::Describe(TypeInfo<QwestStart>& type)
{
    type.Property("QwestName", [](const QwestStart& start) { return start.Qwest ? start.Qwest->Name : std::string(); });
}

void QwestStart::Arm(Ref<Game::Qwest> qwest)
{
    Qwest = qwest;
    // Armed in step 100, a contact reported in step 100 or 101 means the hero was already standing
    // there; one in step 102 is a real entry.
    armedStep = Time::StepCount();
    heroWasInside = false;
}

void QwestStart::OnTriggerExit(Collider& other)
{
    if (IsHeroSensor(other))
        heroWasInside = false;
}

void QwestStart::OnTriggerEnter(Collider& other)
{
    if (!Qwest || !IsHeroSensor(other) || !GameEventManager::HasInstance())
        return;
    // Contacts that were there when it was placed are reported in the next step.
    if (Time::StepCount() <= armedStep + 1)
        heroWasInside = true;
    if (heroWasInside)
        return;
    const Ref<GameEventManager> manager = GameEventManager::Instance();
    // A refused entry is not remembered, so the hero has to walk in again once the timed quest is
    // over.
    if (manager->TimeQwestActive())
        return;
    manager->StartQwest(Qwest);
    ReturnToPool(*this);
}

void QwestPoint::Describe(TypeInfo<QwestPoint>&) {}

void QwestPoint::OnTriggerEnter(Collider& other)
{
    if (!Task || !IsHeroSensor(other) || !GameEventManager::HasInstance())
        return;
    // The bus would keep the report from a quest that a timed one holds up; the point stays for later then.
    const Ref<GameEventManager> manager = GameEventManager::Instance();
    if (Task->CurrentQwest && manager->IsOnHold(Task->CurrentQwest))
        return;
    const Ref<BaseTask> task = Task;
    // Cleared before the event is raised, so that a contact during the event finds no task to
    // report twice, and the marker enters the pool without an old task.
    Task = nullptr;
    manager->Event.PointReachedEvent(GetObject().Position(), task);
    ReturnToPool(*this);
}

void QwestVehiclePoint::Describe(TypeInfo<QwestVehiclePoint>& type)
{
    type.Method("SetRadius", &QwestVehiclePoint::SetRadius);
}

void QwestVehiclePoint::SetRadius(float radius)
{
    if (const Ref<SphereCollider> sphere = GetComponent<SphereCollider>())
        sphere->SetRadius(radius);
}

void QwestVehiclePoint::OnTriggerEnter(Collider& other)
{
    if (!Task || !other.GetObject().GetComponent<CharacterSource>() || !GameEventManager::HasInstance())
        return;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->IsDrivingAVehicle())
        return;
    // Task stays set, so driving out and in again reports the point once more.
    GameEventManager::Instance()->Event.PointReachedByVehicleEvent(GetObject().Position(), Task,
                                                                   interactions->LastDrivableVehicle);
}

} // namespace Game
