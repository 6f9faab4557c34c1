/*
 * Registers the interest point classes and LocationInfo with the type system by name, and turns
 * the markers placed in an interior into a list of points joined by index. An index in connection
 * is a position in points, so the two are filled and cleared together. Serialize builds both from
 * the markers, and FindClosestPoint searches the points by distance.
 */
#include "navigation/locations/location_info.h"

#include "core/channels/game_event.h"

namespace Game::Locations {

REGISTER_CLASS(MapOfInterestPoints, Asset);
REGISTER_CLASS(InterestPointBackup, Component);

void InterestPoint::Describe(TypeInfo<InterestPoint>& type)
{
    type.Field("TypeOfPoint", &InterestPoint::TypeOfPoint).Field("GlobalPosition", &InterestPoint::GlobalPosition);
}

void MapOfInterestPoints::Describe(TypeInfo<MapOfInterestPoints>& type)
{
    type.Field("points", &MapOfInterestPoints::points)
        .Property("PointCount", [](const MapOfInterestPoints& map) { return static_cast<int>(map.points.size()); })
        .Method("Clear", &MapOfInterestPoints::Clear);
}

const InterestPoint* MapOfInterestPoints::FindClosestPoint(Vector3 position) const
{
    const InterestPoint* closest = nullptr;
    float best = 0;
    for (const InterestPoint& point : points) {
        const float distance = DistanceSquared(point.GlobalPosition, position);
        // The null test admits the first point, so best needs no large starting value. Squared
        // distances rank the points as plain ones would, without a square root.
        if (!closest || distance < best) {
            closest = &point;
            best = distance;
        }
    }
    return closest;
}

void MapOfInterestPoints::Clear()
{
    points.clear();
    connection.clear();
}

void MapOfInterestPoints::Serialize(const std::vector<Ref<InterestPointBackup>>& markers)
{
    points.clear();
    for (const Ref<InterestPointBackup>& marker : markers)
        points.push_back({marker->Interest, marker->Position()});
    connection.clear();
    for (std::size_t k = 0; k < markers.size(); ++k)
        for (const Ref<InterestPointBackup>& next : markers[k]->connections) {
            // A marker names its neighbours by reference, so each is looked up for its index. With
            // markers A, B and C, where B leads to C and to one outside the list, connection gets
            // (1, 2) and (1, -1); readers must skip the -1.
            const auto found = std::ranges::find(markers, next);
            if (found == markers.end())
                Log::Error("Error");
            connection.emplace(static_cast<int>(k),
                               found == markers.end() ? -1 : static_cast<int>(found - markers.begin()));
        }
}

void InterestPointBackup::Describe(TypeInfo<InterestPointBackup>& type)
{
    type.Field("Interest", &InterestPointBackup::Interest).Field("connections", &InterestPointBackup::connections);
}

} // namespace Game::Locations

REGISTER_CLASS(LocationInfo, Platform::Asset);

void LocationInfo::Describe(Platform::TypeInfo<LocationInfo>& type)
{
    type.Field("locationSceneName", &LocationInfo::locationSceneName)
        .Field("OnLocationEnter", &LocationInfo::OnLocationEnter)
        .Field("OnLocationExit", &LocationInfo::OnLocationExit)
        .Field("linksToHugeAssets", &LocationInfo::linksToHugeAssets)
        .Field("map", &LocationInfo::map);
}
