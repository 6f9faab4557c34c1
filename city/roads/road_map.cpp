/*
 * Describes the baked road graph to the type system and converts between points and their places
 * in the list, which is how links name their targets.
 */
#include "city/roads/road_map.h"

namespace Game::Traffic {

REGISTER_CLASS(RoadMap, Asset);

void RoadMapLink::Describe(TypeInfo<RoadMapLink>& type)
{
    type.Field("index", &RoadMapLink::index).Field("SpacerLineWidth", &RoadMapLink::SpacerLineWidth);
}

void RoadMapPoint::Describe(TypeInfo<RoadMapPoint>& type)
{
    type.Field("Point", &RoadMapPoint::Point)
        .Field("links", &RoadMapPoint::links)
        .Field("LineCount", &RoadMapPoint::LineCount)
        .Field("SpeedLimit", &RoadMapPoint::SpeedLimit);
}

const RoadMapPoint& RoadMapPoint::Linked(const RoadMap& map, int link) const
{
    return map.At(links.at(link).index);
}

// Derives the place from the address alone, so `point` must be a reference into this map's list;
// an equal copy does not count.
int RoadMap::IndexOf(const RoadMapPoint& point) const
{
    const std::ptrdiff_t index = &point - m_Details.data();
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(m_Details.size()))
        Fail("the road point at {} is not in this map", point.Point);
    return static_cast<int>(index);
}

} // namespace Game::Traffic
