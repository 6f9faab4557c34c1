#pragma once

#include "core/game.h"

namespace Game {

class BaseTask;
class DrivableVehicle;
class GameItem;
class HitEntity;
enum class Faction;
enum class QwestPickupType;

/// How the player died.
enum class DethType { None, Drowing, Falling, Explosion, CarAccident, Shooting };

/// What happens in play, as quests and achievements hear of it. A listener overrides the events it cares about.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual void PlayerDeadEvent(DethType) {}
    virtual void NpcKilledEvent(Vector3 /*position*/, Faction, Ref<HitEntity> /*victim*/, Ref<HitEntity> /*killer*/) {}
    virtual void PickedQwestItemEvent(Vector3 /*position*/, QwestPickupType, Ref<BaseTask> /*relatedTask*/) {}
    virtual void PointReachedEvent(Vector3 /*position*/, Ref<BaseTask>) {}
    virtual void PointReachedByVehicleEvent(Vector3 /*position*/, Ref<BaseTask>, Ref<DrivableVehicle>) {}
    virtual void GetIntoVehicleEvent(Ref<DrivableVehicle>) {}
    virtual void GetOutVehicleEvent(Ref<DrivableVehicle>) {}
    /// A whole collection is complete.
    virtual void PickUpCollectionEvent(const std::string& /*collectionName*/) {}
    virtual void GetLevelEvent(int /*level*/) {}
    /// Any purchase; `BuyItemEvent` follows with the item.
    virtual void GetShopEvent() {}
    /// Every step in which a driven vehicle is deep in water.
    virtual void VehicleDrawingEvent(Ref<DrivableVehicle>) {}
    virtual void BuyItemEvent(Ref<GameItem>) {}
};

} // namespace Game
