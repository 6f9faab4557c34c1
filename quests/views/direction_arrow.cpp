/*
 * Keeps the 3D arrow near the hero or his vehicle and turns it to the target marked by
 * GameEventManager. Each physics step picks one of three anchors, the vehicle, the hips of a
 * fallen hero or the hero himself, and adds a swing. The settings switch here belongs to another
 * arrow: it stores its choice in QwestProfile and has the manager refresh.
 */
#include "quests/views/direction_arrow.h"

#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "platform/ui/controls/control.h"
#include "quests/bus/game_event_manager.h"
#include "quests/bus/qwest_profile.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_specific.h"

namespace Game {

REGISTER_CLASS(DirectionArrow, Component);
REGISTER_CLASS(QwestArrowToggle, Component);

void DirectionArrow::Describe(TypeInfo<DirectionArrow>& type)
{
    type.Field("Shift", &DirectionArrow::Shift).Field("AnimSpeed", &DirectionArrow::AnimSpeed);
}

void DirectionArrow::OnStart()
{
    currShift = Shift;
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        if (const Ref<Player> player = interactions->Player())
            currShift = Shift + player->NPCShootVectorOffset();
}

void DirectionArrow::OnStep()
{
    const Ref<Object> target = GameEventManager::HasInstance() ? GameEventManager::Instance()->MarkedTarget() : nullptr;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<Player> player = interactions ? interactions->Player() : nullptr;
    if (!target || !player) {
        GetObject().SetActive(false);
        return;
    }
    Object& arrow = GetObject();
    // The cosine moves the arrow along its facing from the last step, from 0.3 ahead at 0 to 0.3
    // behind at pi.
    const Vector3 swing = arrow.Forward() * (std::cos(animValue) * AmpValue);
    const Ref<DrivableVehicle> vehicle =
        interactions->IsDrivingAVehicle() ? interactions->LastDrivableVehicle : nullptr;
    if (vehicle) {
        // The offset is in the vehicle's own space, so it turns with the vehicle; without one the
        // arrow sits at the vehicle's origin.
        const Vector3 offset =
            vehicle->VehicleSpecificPrefab ? vehicle->VehicleSpecificPrefab->ArrowPosOffset : Vector3();
        arrow.SetPosition(vehicle->GetObject().TransformPoint(offset) + swing);
    } else if (const Ref<Object> hips = player->GetRagdollHips()) {
        // A step of 0.02 s closes a tenth of the distance. The clamp keeps a long step from
        // overshooting the hips.
        const float rate = std::clamp(Time::Delta() * hipsFollowRate, 0.0f, 1.0f);
        arrow.SetPosition(Lerp(arrow.Position(), hips->Position() + Shift + swing, rate));
    } else {
        arrow.SetPosition(player->Position() + currShift + swing);
    }
    arrow.LookAt(target->Position());
    animValue += AnimSpeed;
    // The cosine is the same at pi and -pi, so the wrap shows no visible jump.
    if (animValue > pi)
        animValue = -pi;
}

void QwestArrowToggle::Describe(TypeInfo<QwestArrowToggle>& type)
{
    type.Method("Toggle", &QwestArrowToggle::Toggle);
}

void QwestArrowToggle::OnEnable()
{
    if (const Ref<Platform::Toggle> toggle = GetComponent<Platform::Toggle>())
        toggle->SetOnSilently(QwestProfile::QwestArrow());
}

void QwestArrowToggle::Toggle(bool isChecked)
{
    // Stored before the refresh, and kept even when there is no manager to tell.
    QwestProfile::SetQwestArrow(isChecked);
    if (GameEventManager::HasInstance())
        GameEventManager::Instance()->RefreshQwestArrow();
}

} // namespace Game
