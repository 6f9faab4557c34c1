/*
 * Keeps one graph per mesh owner and one carving per obstacle, and brings the two together in
 * whichever order they arrive: a new graph is given the carvings already held, and a new carving
 * goes to the graphs already there. Each such change raises the version, by which the holder of a
 * path can tell that it may be stale.
 */
#include "platform/navmesh/nav_world.h"

#include "platform/base/immortal.h"

namespace Platform {

NavWorld& NavWorld::Instance()
{
    return Immortal<NavWorld>();
}

void NavWorld::AddMesh(const void* owner, const NavTileSet& tiles)
{
    auto graph = std::make_unique<NavGraph>(tiles);
    for (const auto& [obstacle, carving] : carvings)
        graph->SetCarving(obstacle, carving);
    graphs[owner] = std::move(graph);
    ++version;
}

void NavWorld::RemoveMesh(const void* owner)
{
    graphs.Remove(owner);
    ++version;
}

void NavWorld::SetCarving(const void* owner, std::optional<NavCarving> carving)
{
    if (carving)
        carvings[owner] = *carving;
    else
        carvings.Remove(owner);
    for (const auto& [surface, graph] : graphs)
        graph->SetCarving(owner, carving);
    ++version;
}

std::optional<NavWorld::Location> NavWorld::Locate(Vector3 point, Vector3 reach, NavAreaMask areas)
{
    std::optional<Location> nearest;
    for (const auto& [surface, graph] : graphs) {
        graph->Retrace();
        const auto spot = graph->Nearest(point, reach, areas);
        if (spot && (!nearest || spot->hit.distance < nearest->spot.hit.distance))
            nearest = {graph.get(), *spot};
    }
    return nearest;
}

NavPath NavWorld::FindPath(Vector3 from, Vector3 to, Vector3 goalReach, NavAreaMask areas)
{
    const auto start = Locate(from, footing, areas);
    // The goal is sought only on the start's graph, so ends on different meshes give an empty
    // path.
    const auto goal = start ? start->graph->Nearest(to, goalReach, areas) : std::nullopt;
    return goal ? start->graph->FindPath(start->spot, *goal, areas) : NavPath();
}

} // namespace Platform
