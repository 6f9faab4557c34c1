// The night club: its door in the city, the room below it that fills with visitors, and how the visitors stroll.
#pragma once

#include "city/npc/controllers/simple_humanoid_controller.h"
#include "core/timing/slow_update_proc.h"
#include "navigation/locations/location_info.h"

namespace Game {
class BaseNPC;
class TriggerPoint;
} // namespace Game

namespace Game::Locations {

/// The club's room: it fills itself with standing visitors, one every half second, up to its spawn points.
class StripClub : public Component, public ILocationInterior {
public:
    static constexpr float PlacePeriod = 0.5f; ///< seconds between two visitors

    static void Describe(TypeInfo<StripClub>& type);

    Ref<Object> GetEnterPoint() const override { return enterPoint; }
    int VisitorCount() const { return static_cast<int>(spawnedNpcs.size()); }

    std::vector<Ref<Object>> visitors; ///< templates, drawn from at random
    std::vector<Ref<Object>> spawnPoints;
    int MaxStaticVisitors = 6;
    Ref<Object> enterPoint;
    Ref<TriggerPoint> triggerPoint; ///< the way out
    Ref<LocationInfo> locationInfo;
    LayerMask CollisionDetectionLayes;
    Ref<MapOfInterestPoints> mapOfInterestPoints;
    int MaxDynamicVisitors = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnStep() override { placing.ProceedOnFixedUpdate(); }

    void PlaceVisitor();
    void WalkOut();
    void OnVisitorReturned(Object& visitor);

    std::vector<Ref<BaseNPC>> spawnedNpcs;
    int currentStaticVisitors = 0;
    SlowUpdateProc placing{[this] { PlaceVisitor(); }, PlacePeriod};
};

/// The club's door in the city and the point where the hero comes out.
class StripClubExterior : public Component, public ILocationExterior {
public:
    static void Describe(TypeInfo<StripClubExterior>& type);

    Ref<Object> GetExitPoint() const override { return exitPoint; }

    Ref<TriggerPoint> triggerPoint;
    Ref<Object> exitPoint;
    Ref<LocationInfo> locationInfo;

private:
    void OnStart() override;
    void WalkIn();
};

/// A visitor's quiet controller: it strolls between the room's interest points and stops a while at the watching
/// ones. Hits do not make it fight.
class VisitorHumonoidController : public SimpleHumanoidController {
public:
    static constexpr float StayTimeout = 4;    ///< seconds stood still before it turns back
    static constexpr int MinWatchSeconds = 5;  ///< a watch lasts a whole number of seconds from here...
    static constexpr int MaxWatchSeconds = 24; ///< ...to here

    static void Describe(TypeInfo<VisitorHumonoidController>& type);

    void Init(Ref<BaseNPC> controlledNPC) override;
    void DeInit() override;
    void NextPoint();

private:
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();
    void ChooseDestination();
    void RecalcMovePoint();
    void Arrive();
    /// The point after the current one: a connected one when the map has any, else another one at random.
    std::optional<InterestPoint> PickNext() const;

    std::optional<InterestPoint> currentFromPoint;
    std::optional<InterestPoint> currentToPoint;
    Ref<MapOfInterestPoints> map;
    float stayingTime = 0;
    float watchingTimer = 0;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};
};

} // namespace Game::Locations
