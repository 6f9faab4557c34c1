/*
 * Turns linked scene nodes into a flat list of points whose links are list indices. `CureNodes` is
 * a separate step to run first, since splitting a long segment relies on links going both ways.
 * `PrebuildRoadPoints` then walks the nodes depth first, makes a point for each, splits long
 * segments and finally swaps pointers for indices. These stages hand their results on through the
 * member containers, so one object can run only one bake at a time.
 */
#include "city/roads/road_map_preprocessor.h"

namespace Game::Traffic {

REGISTER_CLASS(RoadMapPreprocessor, Component);

void RoadMapPreprocessor::Describe(TypeInfo<RoadMapPreprocessor>& type)
{
    type.Field("serializedMap", &RoadMapPreprocessor::serializedMap)
        .Field("m_RoadMapCars", &RoadMapPreprocessor::m_RoadMapCars)
        .Field("m_RoadMapPedestrians", &RoadMapPreprocessor::m_RoadMapPedestrians)
        .Method("Rebuild", &RoadMapPreprocessor::Rebuild);
}

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint& toNode) const
{
    for (const RoadLink& link : RoadLinks)
        if (link.Link == &toNode)
            return link.SpacerLineWidth;
    return 0;
}

void RoadMapPreprocessor::CureNodes(std::span<const Ref<Node>> nodes)
{
    for (const Ref<Node>& node : nodes) {
        if (!node)
            continue;
        // Bad links are only noted during the scan, so that the indices in use stay valid.
        std::vector<std::size_t> unwanted;
        for (std::size_t i = 0; i < node->NodeLinks.size(); ++i) {
            const NodeLink link = node->NodeLinks[i];
            if (!link.Link || link.Link.Get() == node.Get()) {
                unwanted.push_back(i);
                continue;
            }
            // A way back that exists keeps its own width; only a missing one is added, with the
            // width of this direction. The other node need not be in `nodes` to receive it.
            const std::vector<Ref<Node>> back = link.Link->GetLinkedNodesList();
            if (std::ranges::find(back, node) == back.end())
                link.Link->NodeLinks.push_back({node, link.SpacerLineWidth});
        }
        // Erases from the highest index down: with 1 and 3 noted, erasing 1 first would move the
        // link at 3 to place 2.
        for (auto i = unwanted.rbegin(); i != unwanted.rend(); ++i)
            node->NodeLinks.erase(node->NodeLinks.begin() + static_cast<std::ptrdiff_t>(*i));
    }
}

std::vector<RoadMapPoint> RoadMapPreprocessor::PrebuildRoadPoints(std::span<const Ref<Node>> nodes)
{
    // The containers still hold the previous bake, so a second call must start by emptying them.
    usedNodes.clear();
    nodeToPoints.clear();
    nodeOrder.clear();
    points.clear();
    storage.clear();
    for (const Ref<Node>& node : nodes)
        if (node && !usedNodes.contains(node.Get()) && !node->NodeLinks.empty())
            NodeBypass(*node);

    usedRPs.clear();
    // Goes through `nodeOrder` because splitting appends to `points`, which would invalidate a
    // loop over it, and because `nodeToPoints` is sorted by address, which could change the result
    // from run to run.
    for (RoadPoint* point : nodeOrder)
        RoadPointDistanceBypass(*point);
    return ToMapPoints();
}

// Bakes a node and, by recursion, everything reachable from it, including nodes outside the given
// list. The depth can reach the number of nodes on a long road. The reference to the new point
// survives the recursion because `storage` is a list.
RoadPoint& RoadMapPreprocessor::NodeBypass(const Node& node)
{
    usedNodes.insert(&node);
    RoadPoint& point = storage.emplace_back();
    point.Point = node.Position();
    point.LineCount = node.LineCount;
    point.SpeedLimit = std::isinf(node.SpeedLimit) ? RoadMapPoint::NoSpeedLimit : node.SpeedLimit;
    // Slots match the node's links by index; those left unfilled keep a null target and are
    // dropped by `ToMapPoints`.
    point.RoadLinks.resize(node.NodeLinks.size());
    points.push_back(&point);
    // Has to be recorded before the links are followed: when A links to B and B back to A, the
    // visit to B must already find A's point.
    nodeToPoints[&node] = &point;
    nodeOrder.push_back(&point);

    for (std::size_t i = 0; i < node.NodeLinks.size(); ++i) {
        const Ref<Node>& linked = node.NodeLinks[i].Link;
        if (!linked)
            continue;
        if (!usedNodes.contains(linked.Get()) && !linked->NodeLinks.empty())
            NodeBypass(*linked);
        // A node without links of its own is never baked, so a link to it leads nowhere.
        const auto target = nodeToPoints.find(linked.Get());
        if (target != nodeToPoints.end())
            point.RoadLinks[i] = {target->second, node.GetSpaceLineWidthToNode(*linked)};
    }
    return point;
}

// Splits the point's long segments. Each two-way segment is handled once, from the end that is
// visited first, since the other end then finds this one in `usedRPs`.
void RoadMapPreprocessor::RoadPointDistanceBypass(RoadPoint& point)
{
    usedRPs.insert(&point);
    for (RoadLink& link : point.RoadLinks) {
        RoadPoint* to = link.Link;
        if (!to || usedRPs.contains(to))
            continue;
        const float distance = Distance(point.Point, to->Point);
        if (distance <= NodesMaxDistance)
            continue;

        // One part more than the whole multiples of the limit keeps each part below it: 120 m
        // gives 2 new points 40 m apart, and exactly 100 m gives 2 points about 33 m apart.
        const int count = static_cast<int>(distance / NodesMaxDistance);
        // Read before the links are redirected below, as the lookup needs the direct links. All
        // links of the chain share this mean, so the lanes keep one offset along it.
        const float width = (to->GetSpaceLineWidthToNode(point) + point.GetSpaceLineWidthToNode(*to)) / 2;
        const Vector3 direction = Normalized(to->Point - point.Point);
        const float spacing = distance / static_cast<float>(count + 1);

        RoadPoint* previous = &point;
        std::vector<RoadPoint*> chain;
        for (int k = 1; k <= count; ++k) {
            RoadPoint& inserted = storage.emplace_back();
            inserted.Point = point.Point + direction * (spacing * static_cast<float>(k));
            inserted.LineCount = point.LineCount;
            // The first link leads back and the second leads on; the second stays null until the
            // next point, or the far end after the loop, is known.
            inserted.RoadLinks = {{previous, width}, {nullptr, width}};
            if (previous != &point)
                previous->RoadLinks[1].Link = &inserted;
            points.push_back(&inserted);
            usedRPs.insert(&inserted);
            chain.push_back(&inserted);
            previous = &inserted;
        }
        chain.back()->RoadLinks[1].Link = to;

        link = {chain.front(), width};
        // The far end must be redirected as well. It will skip this segment on its own visit, and
        // would otherwise keep a direct link past the new points.
        for (RoadLink& back : to->RoadLinks)
            if (back.Link == &point) {
                back = {chain.back(), width};
                break;
            }
    }
}

std::vector<RoadMapPoint> RoadMapPreprocessor::ToMapPoints() const
{
    // Places are assigned before any link is written, because links may lead to points further on.
    // Inserted points follow all the nodes: after 3 nodes, the first chain starts at place 3.
    std::map<const RoadPoint*, int> places;
    for (std::size_t i = 0; i < points.size(); ++i)
        places[points[i]] = static_cast<int>(i);

    std::vector<RoadMapPoint> baked;
    baked.reserve(points.size());
    for (const RoadPoint* point : points) {
        RoadMapPoint& out = baked.emplace_back();
        out.Point = point->Point;
        out.LineCount = point->LineCount;
        out.SpeedLimit = point->SpeedLimit;
        for (const RoadLink& link : point->RoadLinks)
            if (link.Link)
                out.links.push_back({places.at(link.Link), link.SpacerLineWidth});
    }
    return baked;
}

} // namespace Game::Traffic
