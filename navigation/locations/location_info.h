// What an enterable place is: the interior's scene, its notices, and the points inside where visitors walk.
#pragma once

#include "core/game.h"

#include <map>

namespace Game {
class GameEvent;
}

namespace Game::Locations {

class MapOfInterestPoints;

/// A location as the walk-in and walk-out sequences see it.
class ILocationInfo {
public:
    virtual ~ILocationInfo() = default;
    virtual std::string GetLocationSceneName() const = 0;
    virtual Ref<GameEvent> OnLocationEnterEvent() const = 0;
    virtual Ref<GameEvent> OnLocationExitEvent() const = 0;
    virtual Ref<MapOfInterestPoints> GetMap() const = 0;
};

/// The city's side of a location.
class ILocationExterior {
public:
    virtual ~ILocationExterior() = default;
    virtual Ref<Object> GetExitPoint() const = 0;
};

/// The interior's side.
class ILocationInterior {
public:
    virtual ~ILocationInterior() = default;
    virtual Ref<Object> GetEnterPoint() const = 0;
};

enum class InterestType { MovePoint = -1, WatchingPoint = 0 };

/// A place inside where a visitor walks through, or stops to watch.
struct InterestPoint {
    static void Describe(TypeInfo<InterestPoint>& type);

    InterestType TypeOfPoint = InterestType::MovePoint;
    Vector3 GlobalPosition;
};

class InterestPointBackup;

/// The interest points of one interior, made from the markers placed in its scene.
class MapOfInterestPoints : public Asset {
public:
    static void Describe(TypeInfo<MapOfInterestPoints>& type);

    /// The nearest point, the earlier one on a tie; none without points.
    const InterestPoint* FindClosestPoint(Vector3 position) const;
    void Clear();
    /// One point per marker in order, and the markers' connections by index; -1 for a marker not in the list.
    void Serialize(const std::vector<Ref<InterestPointBackup>>& markers);

    std::vector<InterestPoint> points;
    std::multimap<int, int> connection; ///< a point's index to the index of each point it leads to
};

/// A marker of an interest point, placed in an interior while it is authored.
class InterestPointBackup : public Component {
public:
    static void Describe(TypeInfo<InterestPointBackup>& type);

    InterestType Interest = InterestType::MovePoint;
    std::vector<Ref<InterestPointBackup>> connections;
};

} // namespace Game::Locations

/// An enterable place: the interior's scene, its notices, and its map of interest points.
class LocationInfo : public Platform::Asset, public Game::Locations::ILocationInfo {
public:
    static void Describe(Platform::TypeInfo<LocationInfo>& type);

    std::string GetLocationSceneName() const override { return locationSceneName; }
    Platform::Ref<Game::GameEvent> OnLocationEnterEvent() const override { return OnLocationEnter; }
    Platform::Ref<Game::GameEvent> OnLocationExitEvent() const override { return OnLocationExit; }
    Platform::Ref<Game::Locations::MapOfInterestPoints> GetMap() const override { return map; }

    std::string locationSceneName;
    Platform::Ref<Game::GameEvent> OnLocationEnter;
    Platform::Ref<Game::GameEvent> OnLocationExit;
    std::vector<Platform::Ref<Platform::Asset>> linksToHugeAssets; ///< kept with the location, read by nothing
    Platform::Ref<Game::Locations::MapOfInterestPoints> map;
};
