/*
 * Joins a club's door, its room and its visitors to the locations manager. The door's trigger asks
 * the manager to walk the player in; the room, once enabled, reports itself, writes its markers
 * into the location's map and lets its own trigger ask for the way out. Visitors come from a pool
 * and go back to it when the room is destroyed. Their controller takes the map from the manager
 * and moves from point to point, with currentFromPoint as the last point and currentToPoint as the
 * goal, pausing at watching points.
 */
#include "navigation/locations/strip_club.h"

#include "character/sensors/water_sensor.h"
#include "city/npc/base_npc.h"
#include "city/npc/statuses/base_status_npc.h"
#include "core/pools/pool_manager.h"
#include "navigation/locations/locations_manager.h"
#include "platform/math/random.h"
#include "quests/missions/trigger_point.h"

namespace Game::Locations {

REGISTER_CLASS(StripClub, Component);
REGISTER_CLASS(StripClubExterior, Component);
REGISTER_CLASS(VisitorHumonoidController, SimpleHumanoidController);

namespace {

Ref<LocationsManager> Locations()
{
    return LocationsManager::Instance();
}

} // namespace

// The room.

void StripClub::Describe(TypeInfo<StripClub>& type)
{
    type.Field("visitors", &StripClub::visitors)
        .Field("spawnPoints", &StripClub::spawnPoints)
        .Field("MaxStaticVisitors", &StripClub::MaxStaticVisitors)
        .Field("enterPoint", &StripClub::enterPoint)
        .Field("triggerPoint", &StripClub::triggerPoint)
        .Field("locationInfo", &StripClub::locationInfo)
        .Field("CollisionDetectionLayes", &StripClub::CollisionDetectionLayes)
        .Field("mapOfInterestPoints", &StripClub::mapOfInterestPoints)
        .Field("MaxDynamicVisitors", &StripClub::MaxDynamicVisitors)
        .Property("VisitorCount", &StripClub::VisitorCount);
}

void StripClub::OnEnable()
{
    // The manager's walk in reads the interior right after the scene has loaded, so the room must
    // report itself here to be found.
    if (const Ref<LocationsManager> locations = Locations())
        locations->LocationWasLoad(*this);
    // The room's markers become its map of interest points as it opens.
    if (locationInfo && locationInfo->map)
        locationInfo->map->Serialize(GetObject().GetComponentsInChildren<InterestPointBackup>(Inactive::Include));
    if (triggerPoint)
        triggerPoint->m_OnCharacterEnter.Add(this, &StripClub::WalkOut);
}

void StripClub::OnDisable()
{
    if (triggerPoint)
        triggerPoint->m_OnCharacterEnter.Remove(this, &StripClub::WalkOut);
}

void StripClub::OnDestroy()
{
    // Visitors are pooled, not part of the room: they go back with it.
    const std::vector<Ref<BaseNPC>> leaving = spawnedNpcs;
    // The list is emptied and a copy walked, because a visitor going back to the pool calls
    // OnVisitorReturned, which erases from spawnedNpcs.
    spawnedNpcs.clear();
    if (PoolManager::HasInstance())
        for (const Ref<BaseNPC>& visitor : leaving)
            if (visitor)
                PoolManager::Instance()->ReturnToPool(visitor->GetObject());
}

void StripClub::WalkOut()
{
    if (const Ref<LocationsManager> locations = Locations())
        locations->PlayerTryExitLocation();
}

void StripClub::PlaceVisitor()
{
    // currentStaticVisitors is both the count and the index of the next spawn point. With
    // MaxStaticVisitors at 5 and three spawn points, calls do nothing once it reaches 3.
    if (currentStaticVisitors >= MaxStaticVisitors || currentStaticVisitors >= static_cast<int>(spawnPoints.size()) ||
        visitors.empty() || !PoolManager::HasInstance())
        return;
    const Ref<Object> point = spawnPoints[static_cast<std::size_t>(currentStaticVisitors)];
    // Counted before the checks below, so an empty spawn point is passed over and the next call
    // tries the one after it.
    ++currentStaticVisitors;
    // The upper bound is exclusive, so the index stays within the list; the same sample may be
    // drawn more than once.
    const Ref<Object> sample = visitors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(visitors.size())))];
    if (!point || !sample)
        return;
    const Ref<Object> visitor = PoolManager::Instance()->GetFromPool(sample, point->Position(), point->Rotation());
    if (!visitor)
        return;
    const Ref<BaseNPC> npc = visitor->GetComponentInChildren<BaseNPC>(Inactive::Include);
    if (!npc)
        return;
    spawnedNpcs.push_back(npc);
    // Keeps spawnedNpcs true when a visitor goes back to the pool before the room closes.
    PoolManager::Instance()->AddBeforeReturnEvent(visitor, this, &StripClub::OnVisitorReturned);
    if (npc->WaterSensor)
        npc->WaterSensor->Reset();
    visitor->SetRotation(point->Rotation());
}

void StripClub::OnVisitorReturned(Object& visitor)
{
    // Entries whose visitor no longer exists are dropped along with the returned one.
    std::erase_if(spawnedNpcs, [&](const Ref<BaseNPC>& npc) { return !npc || &npc->GetObject() == &visitor; });
}

// The door.

void StripClubExterior::Describe(TypeInfo<StripClubExterior>& type)
{
    type.Field("triggerPoint", &StripClubExterior::triggerPoint)
        .Field("exitPoint", &StripClubExterior::exitPoint)
        .Field("locationInfo", &StripClubExterior::locationInfo);
}

void StripClubExterior::OnStart()
{
    if (triggerPoint)
        triggerPoint->m_OnCharacterEnter.Add(this, &StripClubExterior::WalkIn);
}

void StripClubExterior::WalkIn()
{
    // Touching the door again is harmless to the sequence: the manager ignores the request while
    // inside or while a walk is under way.
    if (const Ref<LocationsManager> locations = Locations(); locations && locationInfo)
        locations->PlayerTryEnterLocation(*this, *locationInfo);
}

// The visitors.

void VisitorHumonoidController::Describe(TypeInfo<VisitorHumonoidController>& type)
{
    type.Property("Watching", [](const VisitorHumonoidController& c) { return c.watchingTimer > 0; })
        .Property("HasDestination", [](const VisitorHumonoidController& c) { return c.currentToPoint.has_value(); });
}

void VisitorHumonoidController::Init(Ref<BaseNPC> controlledNPC)
{
    SimpleHumanoidController::Init(controlledNPC);
    const Ref<LocationsManager> locations = Locations();
    // Fetched before ChooseDestination, which needs it; without a current location the map stays
    // empty and the visitor gets no destination.
    map = locations ? locations->GetCurrentLocationMap() : Ref<MapOfInterestPoints>{};
    ChooseDestination();
    // Hits do not turn a visitor into a fighter; alarms still reach it through its links.
    if (controlledNPC && controlledNPC->StatusNpc)
        controlledNPC->StatusNpc->OnHitEvent.Clear();
}

void VisitorHumonoidController::DeInit()
{
    // ChooseDestination fills only empty points, so both are reset here to let the next Init
    // choose afresh from the new position.
    currentFromPoint.reset();
    currentToPoint.reset();
    watchingTimer = 0;
    stayingTime = 0;
    SimpleHumanoidController::DeInit();
}

void VisitorHumonoidController::ChooseDestination()
{
    if (!map || map->points.empty()) {
        // Without a map the visitor stands where it was put.
        Log::Error("Need MapOfInterestPoints");
        return;
    }
    // The point is copied, so it stays valid when the map is filled again. The copy carries no
    // index, which is why PickNext finds it by position.
    if (!currentFromPoint && CurrentControlledNpc)
        if (const InterestPoint* closest = map->FindClosestPoint(CurrentControlledNpc->Position()))
            currentFromPoint = *closest;
    if (!currentToPoint)
        currentToPoint = PickNext();
    RecalcMovePoint();
}

std::optional<InterestPoint> VisitorHumonoidController::PickNext() const
{
    if (!map || map->points.size() < 2 || !currentFromPoint)
        return std::nullopt;
    const auto same = [&](const InterestPoint& point) {
        // The limit is on the squared distance, so points closer than 0.001 units count as the
        // same.
        return DistanceSquared(point.GlobalPosition, currentFromPoint->GlobalPosition) < 1e-6f;
    };
    const auto at = std::ranges::find_if(map->points, same);
    if (at != map->points.end()) {
        const int index = static_cast<int>(at - map->points.begin());
        std::vector<int> leads;
        // Skips the -1 entries of markers outside the list. A connection authored twice is listed
        // twice and so drawn more often: from leads 2, 2 and 5, point 2 comes up two times in
        // three.
        for (auto [from, to] = map->connection.equal_range(index); from != to; ++from)
            if (from->second >= 0)
                leads.push_back(from->second);
        if (!leads.empty())
            return map->points[static_cast<std::size_t>(
                leads[static_cast<std::size_t>(Random::Range(0, static_cast<int>(leads.size())))])];
    }
    // No way authored from here: any other point.
    for (int tries = 0; tries < 8; ++tries) {
        // A draw may hit the current point again, hence the limited retries. With two points, all
        // eight miss about once in 256, and the result is then no destination.
        const InterestPoint& other =
            map->points[static_cast<std::size_t>(Random::Range(0, static_cast<int>(map->points.size())))];
        if (!same(other))
            return other;
    }
    return std::nullopt;
}

void VisitorHumonoidController::RecalcMovePoint()
{
    // Tested against MovePoint as last set, before it is replaced below. Arrive moves
    // currentToPoint on, so the lines after it already take the next goal.
    if (CurrentControlledNpc && Distance(CurrentControlledNpc->Position(), MovePoint) < StoppingDistance)
        Arrive();
    if (!currentToPoint)
        return;
    MovePoint = currentToPoint->GlobalPosition;
    stayingTime = 0;
}

void VisitorHumonoidController::Arrive()
{
    if (!currentToPoint)
        return;
    // Must be read before NextPoint empties currentToPoint. The added 1 makes the exclusive upper
    // bound reachable: limits of 3 and 5 would give 3, 4 or 5 seconds.
    if (currentToPoint->TypeOfPoint == InterestType::WatchingPoint)
        watchingTimer = static_cast<float>(Random::Range(MinWatchSeconds, MaxWatchSeconds + 1));
    // Comes before PickNext, which searches for ways leading out of currentFromPoint.
    NextPoint();
    // Where to go once the watch is over, or at once from a point that is only passed through.
    currentToPoint = PickNext();
}

void VisitorHumonoidController::NextPoint()
{
    currentFromPoint = currentToPoint;
    currentToPoint.reset();
}

void VisitorHumonoidController::SlowUpdate()
{
    if (!currentFromPoint || !isInited)
        return;
    const float elapsed = slowUpdateProc.DeltaTime();
    if (watchingTimer > 0) {
        // The watch is counted in slow update steps and may run over by part of one: with steps of
        // 0.5 seconds, 0.7 left becomes 0.2 and then -0.3, which ends it.
        watchingTimer -= elapsed;
        stayingTime = 0;
        // Pinning the goal to where the visitor stands keeps it from walking off while it watches.
        MovePoint = CurrentControlledNpc ? CurrentControlledNpc->Position() : MovePoint;
        return;
    }
    // A visitor without an obstacle sensor counts as free to move.
    const bool free = !ObstacleSensor || ObstacleSensor->CanMove();
    if (!isMoving && free)
        RecalcMovePoint();
    // RecalcMovePoint sets stayingTime to zero whenever there is a goal, so the time builds up
    // only while the visitor stands blocked or has no goal. Past the limit it turns back towards
    // the point it came from.
    if (stayingTime > StayTimeout) {
        std::swap(currentFromPoint, currentToPoint);
        if (!currentToPoint)
            currentToPoint = PickNext();
        RecalcMovePoint();
    }
    stayingTime = isMoving ? 0 : stayingTime + elapsed;
}

} // namespace Game::Locations
