/*
 * Turns a player position and a target position into the point list of a route over the car road
 * graph. Init files the road points by sector, and this must come before a search, because the
 * search itself follows links through GPSCalculator::Linked. A request picks a node near each end,
 * asks the line's PathFinderAlgorithm for the chain of nodes between them, and lays the chain out
 * goal first with a spare place at each end. The search leaves distances and next pointers in the
 * shared road points, so a new start with the same goal only walks the stored chain.
 */
#include "navigation/gps/gps_calculator.h"

#include "city/roads/road_map.h"
#include "city/traffic/traffic_manager.h"
#include "core/sectors/sector_manager.h"
#include "navigation/gps/binary_min_heap.h"
#include "navigation/gps/gps_manager.h"

#include <cmath>
#include <limits>
#include <unordered_set>

namespace Game::GPS {

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float samePlaceSquared = 1e-10f;

bool SamePlace(Vector3 a, Vector3 b)
{
    return DistanceSquared(a, b) < samePlaceSquared;
}

} // namespace

// The search.

void PathFinderAlgorithm::Init(Graph graph, bool)
{
    allNodes = std::move(graph);
    Path = NodeRoute{};
    // Null ends match no valid request, so the first GetPath after Init has to search instead of
    // returning the blank route set above.
    oldStart = oldGoal = nullptr;
}

const std::optional<NodeRoute>& PathFinderAlgorithm::GetPath(RoadMapPoint* start, RoadMapPoint* goal)
{
    // The result is a reference, so the answer for a null node needs an object that outlives the
    // call. The stored route stays as it was.
    static const std::optional<NodeRoute> none;
    if (!start || !goal) {
        Log::Error("null Node");
        return none;
    }
    if (start == oldStart && goal == oldGoal)
        return Path;
    // The pair is recorded before the search, so a failure is remembered too: asking again for an
    // unreachable pair returns the empty Path at once.
    oldStart = start;
    oldGoal = goal;
    if (!Algorithm(start, goal)) {
        Path.reset();
        return Path;
    }
    ReconstructPath(start, goal);
    return Path;
}

void PathFinderAlgorithm::ShowPathDistance() const
{
    float total = 0;
    if (Path)
        for (std::size_t i = 1; i < Path->size(); ++i)
            total += Distance((*Path)[i - 1]->Point, (*Path)[i]->Point);
    Log::Info("Path distance {}", total);
}

// Orders labels by distance alone, so two nodes equally far from the goal compare as 0.
int AlgorithmDijkstra::Label::CompareTo(const Label* other) const
{
    if (!other)
        Fail("Object is not a Label");
    if (Distance < other->Distance)
        return -1;
    return Distance > other->Distance ? 1 : 0;
}

void AlgorithmDijkstra::Init(Graph graph, bool qwestSet)
{
    PathFinderAlgorithm::Init(std::move(graph), qwestSet);
    qwest = qwestSet;
    // Forgetting the goal makes the next request rebuild the labels even for the same goal node,
    // as the graph may be a new one.
    currentGoal = nullptr;
}

// Each road point has two sets of search fields, so a search with `qwest` set and one without it
// can keep their results side by side. Two searches with the same flag would overwrite each other.
float AlgorithmDijkstra::DistanceOf(const RoadMapPoint& point) const
{
    return qwest ? point.DijkstraDistQwest : point.DijkstraDistUser;
}

RoadMapPoint* AlgorithmDijkstra::NextOf(const RoadMapPoint& point) const
{
    return qwest ? point.NextPointToQwest : point.NextPointToUserpoint;
}

void AlgorithmDijkstra::SetDistance(RoadMapPoint& point, float distance, RoadMapPoint* next) const
{
    (qwest ? point.DijkstraDistQwest : point.DijkstraDistUser) = distance;
    (qwest ? point.NextPointToQwest : point.NextPointToUserpoint) = next;
}

// Points that the search does not reach stay at infinity, which is how Algorithm recognises a
// start with no way to the goal.
void AlgorithmDijkstra::SetInfinityDistance()
{
    for (RoadMapPoint* point : allNodes)
        if (point)
            SetDistance(*point, infinity, nullptr);
}

bool AlgorithmDijkstra::Algorithm(RoadMapPoint* start, RoadMapPoint* goal)
{
    RecalculateLabels(goal);
    return start && std::isfinite(DistanceOf(*start));
}

void AlgorithmDijkstra::RecalculateLabels(RoadMapPoint* goal)
{
    if (!goal) {
        Log::Error("null goal");
        return;
    }
    if (goal == currentGoal)
        return;
    currentGoal = goal;
    // Dijkstra's algorithm, run outwards from the goal. An improved node is added again instead of
    // being updated in place, so the heap can hold several labels for one node.
    BinaryMinHeap<Label> heap;
    SetInfinityDistance();
    SetDistance(*goal, 0, nullptr);
    heap.AddItem({0, goal});
    while (!heap.IsEmpty()) {
        const Label label = heap.ExtractRootItem();
        RoadMapPoint& node = *label.Node;
        const float recorded = DistanceOf(node);
        // A shorter way was found after this label was added. If a node got labels 12 and then 9,
        // the 9 is expanded first and the 12 is dropped here.
        if (label.Distance > recorded)
            continue;
        for (std::size_t link = 0; link < node.links.size(); ++link) {
            // Indices are resolved against GPSCalculator's graph, not `allNodes`, so both must
            // hold the same points in the same order.
            RoadMapPoint* neighbour = GPSCalculator::Linked(node, link);
            if (!neighbour)
                continue;
            float distance = label.Distance + Distance(node.Point, neighbour->Point);
            // A link too short to change the sum would put both ends at the same distance. With 10
            // recorded here, the neighbour is offered 10.0001.
            if (distance == recorded)
                distance += MinDifference;
            if (distance < DistanceOf(*neighbour)) {
                SetDistance(*neighbour, distance, &node);
                heap.AddItem({distance, neighbour});
            }
        }
    }
}

// Follows the next pointers that RecalculateLabels left, so Algorithm must have succeeded for this
// goal first. If start and goal are one node, the loop does not run and the route is that single
// node.
void AlgorithmDijkstra::ReconstructPath(RoadMapPoint* start, RoadMapPoint* goal)
{
    NodeRoute route;
    RoadMapPoint* current = start;
    while (current && current != goal) {
        // Bounds the walk: a chain that collects this many nodes without meeting the goal is given
        // up, and no route remains.
        if (static_cast<int>(route.size()) >= MaxCycleDurability) {
            Log::Error("Endless cycle!");
            Path.reset();
            return;
        }
        route.push_back(current);
        current = NextOf(*current);
    }
    route.push_back(goal);
    Path = std::move(route);
}

// The index.

void GPSCalculator::Init(const SectorPoints& sectorToRoadMapPoints, Graph graph)
{
    // The order must be kept, since Linked uses a link's index as a place in this vector.
    RoadMapPoints = std::move(graph);
    RoadMapPointsMap.clear();
    // The traffic's map holds the same points read-only; the search writes its results into them.
    std::unordered_map<const RoadMapPoint*, RoadMapPoint*> writable;
    for (RoadMapPoint* point : RoadMapPoints)
        writable.emplace(point, point);
    for (const auto& [sector, points] : sectorToRoadMapPoints) {
        std::vector<RoadMapPoint*>& filed = RoadMapPointsMap[sector];
        // A point that is not in the graph is left out, as there is no writable pointer for it.
        for (const RoadMapPoint* point : points)
            if (const auto found = writable.find(point); found != writable.end())
                filed.push_back(found->second);
    }
    CopySectorGrid();
}

void GPSCalculator::Init(Graph graph)
{
    RoadMapPoints = std::move(graph);
    const SectorManager& sectors = *SectorManager::Instance();
    for (RoadMapPoint* point : RoadMapPoints)
        if (point)
            RoadMapPointsMap[sectors.GetSector(point->Point)].push_back(point);
    CopySectorGrid();
}

void GPSCalculator::Reset()
{
    RoadMapPoints.clear();
    RoadMapPointsMap.clear();
    maxRadiusForRoadsSearch = 50;
}

// Keeps the cell arithmetic below in step with the grid that numbers the sectors. A change of that
// grid takes effect only at the next Init.
void GPSCalculator::CopySectorGrid()
{
    maxRadiusForRoadsSearch = TrafficManager::NodesMaxDistance;
    const SectorManager& sectors = *SectorManager::Instance();
    sectorSize = sectors.SectorSize;
    sectorLineCount = sectors.SectorLineCount;
}

RoadMapPoint* GPSCalculator::Linked(const RoadMapPoint& point, std::size_t link)
{
    const int index = point.links[link].index;
    // An index outside the graph counts as no link, so callers test for null. `link` itself must
    // be below links.size().
    return index >= 0 && index < static_cast<int>(RoadMapPoints.size()) ? RoadMapPoints[index] : nullptr;
}

// Routes.

void GPSCalculator::CalculatePath(Vector3 playerPos, GPSLine& line, bool advancedLogic)
{
    if (!line.PathFinderForLine)
        return;
    line.PathArray = advancedLogic ? CalculateAdvancedPath(playerPos, line.TargetPos, *line.PathFinderForLine)
                                   : CalculateSimplePath(playerPos, line.TargetPos, *line.PathFinderForLine);
}

Positions GPSCalculator::ConvertPathToPositionsArray(const std::optional<NodeRoute>& path,
                                                     const PathFinderAlgorithm& algorithm)
{
    if (!path)
        return std::nullopt;
    const std::size_t n = path->size();
    // Nodes take places 1 to n. A path P, A, G puts G, A, P in places 1 to 3 and leaves 0 and 4
    // for the end points.
    std::vector<Vector3> positions(n + 2);
    for (std::size_t i = 0; i < n; ++i)
        positions[i + 1] = (*path)[algorithm.PathIsInverted() ? i : n - 1 - i]->Point;
    return positions;
}

Positions GPSCalculator::CalculateSimplePath(Vector3 playerPos, Vector3 targetPos, PathFinderAlgorithm& algorithm)
{
    RoadMapPoint* start = GetNearestNodeBySectors(playerPos);
    RoadMapPoint* goal = GetNearestNodeBySectors(targetPos);
    Positions positions = ConvertPathToPositionsArray(algorithm.GetPath(start, goal), algorithm);
    if (positions) {
        std::vector<Vector3>& p = *positions;
        // Each end repeats its node, which keeps the n + 2 layout that the advanced path also has.
        p.front() = p[1];
        p.back() = p[p.size() - 2];
    }
    return positions;
}

Positions GPSCalculator::CalculateAdvancedPath(Vector3 playerPos, Vector3 targetPos, PathFinderAlgorithm& algorithm)
{
    RoadMapPoint* start = GetNearestNodeGivenRoads(playerPos);
    RoadMapPoint* goal = GetNearestNodeGivenRoads(targetPos);
    Positions positions = ConvertPathToPositionsArray(algorithm.GetPath(start, goal), algorithm);
    if (!positions)
        return positions;
    std::vector<Vector3>& p = *positions;
    // The goal node is at p[1] and the start node at p[n]. A route exists only if GetPath received
    // two non-null nodes, so both can be dereferenced below.
    const std::size_t n = p.size() - 2;
    // The player's end: onto the road beside the player when the route takes that road anyway.
    RoadMapPoint* besidePlayer = nullptr;
    const Vector3 atPlayer = CalculateNearestPointOfRoad(playerPos, *start, besidePlayer);
    // p[n - 1] is the node after the start. If the player is beside that very road, passing
    // through the start node first would double back, so its place takes the point on the road.
    if (besidePlayer && SamePlace(besidePlayer->Point, p[n - 1]))
        p[n] = atPlayer;
    p[n + 1] = atPlayer;
    // The goal's end, the same way with the last road of the route.
    RoadMapPoint* besideTarget = nullptr;
    const Vector3 atTarget = CalculateNearestPointOfRoad(targetPos, *goal, besideTarget);
    if (besideTarget && SamePlace(besideTarget->Point, p[2]))
        p[1] = atTarget;
    p[0] = atTarget;
    // On a two-node route the player's step may already have replaced p[2], so the test for the
    // goal's end can miss. Setting both again gives target, target, player, player: a straight run
    // that visits neither node.
    if (PlayerAndTargetOnSameRoad(start, besidePlayer, goal, besideTarget)) {
        p[n] = atPlayer;
        p[1] = atTarget;
    }
    return positions;
}

// Nearest nodes.

RoadMapPoint* GPSCalculator::GetNearestNodeInSector(Vector3 pos, int sector)
{
    // With a line count of 10 the valid sectors are 0 to 99; -1 stands for a place outside the
    // grid.
    if (sector < 0 || sector >= sectorLineCount * sectorLineCount)
        return nullptr;
    const auto found = RoadMapPointsMap.find(sector);
    if (found == RoadMapPointsMap.end())
        return nullptr;
    return GetNearestNodeInList(pos, found->second);
}

RoadMapPoint* GPSCalculator::GetNearestNodeInList(Vector3 pos, const std::vector<RoadMapPoint*>& nodes)
{
    // A single entry is returned unmeasured, and it may be null.
    if (nodes.size() == 1)
        return nodes.front();
    RoadMapPoint* nearest = nullptr;
    float best = infinity;
    for (RoadMapPoint* node : nodes) {
        if (!node)
            continue;
        const float distance = Distance(pos, node->Point);
        if (!nearest || distance < best) {
            nearest = node;
            best = distance;
        }
    }
    return nearest;
}

RoadMapPoint* GPSCalculator::GetNearestNodeInSectorsList(Vector3 pos, const std::vector<int>& sectors)
{
    if (sectors.empty())
        return nullptr;
    if (sectors.size() == 1)
        return GetNearestNodeInSector(pos, sectors.front());
    // An empty sector contributes a null, which GetNearestNodeInList skips.
    std::vector<RoadMapPoint*> nearest;
    nearest.reserve(sectors.size());
    for (const int sector : sectors)
        nearest.push_back(GetNearestNodeInSector(pos, sector));
    return GetNearestNodeInList(pos, nearest);
}

// Lists the border cells of a square. The two rows include the corners and the side columns start
// one cell in, so no cell appears twice. With 10 lines, ring 1 around column 0, row 0 gives 10, 11
// and 1; the other five fall off the grid.
std::vector<int> GPSCalculator::RingCells(int column, int row, int ring)
{
    const int l = sectorLineCount;
    std::vector<int> cells;
    const auto add = [&](int c, int r) {
        if (c >= 0 && c < l && r >= 0 && r < l)
            cells.push_back(c + r * l);
    };
    for (int c = column - ring; c <= column + ring; ++c)
        add(c, row - ring);
    for (int c = column - ring; c <= column + ring; ++c)
        add(c, row + ring);
    for (int r = row - ring + 1; r <= row + ring - 1; ++r)
        add(column - ring, r);
    for (int r = row - ring + 1; r <= row + ring - 1; ++r)
        add(column + ring, r);
    return cells;
}

RoadMapPoint* GPSCalculator::GetNearestNodeBySectors(Vector3 pos)
{
    const int sector = SectorManager::Instance()->GetSector(pos);
    if (RoadMapPoint* own = GetNearestNodeInSector(pos, sector))
        return own;
    // Sector -1, outside the grid, is searched around column -1 of row 0.
    const int column = sector % sectorLineCount;
    const int row = sector / sectorLineCount;
    // The first ring with a point ends the search, so the result is the nearest within that ring,
    // not over the whole graph.
    for (int ring = 1;; ++ring) {
        const int reach = ring - 1;
        // Stops once the square already searched passes the grid on all four sides. From column 0,
        // row 0 with 10 lines that happens at ring 11.
        if (column - reach < 0 && row - reach < 0 && column + reach >= sectorLineCount &&
            row + reach >= sectorLineCount)
            return nullptr;
        if (RoadMapPoint* found = GetNearestNodeInSectorsList(pos, RingCells(column, row, ring)))
            return found;
    }
}

std::vector<RoadMapPoint*> GPSCalculator::GetNodesInRadiusBySectors(Vector3 pos, float radius)
{
    const SectorManager& sectors = *SectorManager::Instance();
    const int sector = sectors.GetSector(pos);
    const int column = sector % sectorLineCount;
    const int row = sector / sectorLineCount;
    const Vector3 centre = sectors.GetSectorCenter(sector);
    const float half = sectorSize / 2;
    // How many cells the square reaches beyond the centre's own on each side.
    const float size = sectorSize;
    const auto reach = [size](float beyond, int own, int towards) {
        // With cells of 100, a centre at 150 and a square from 80 to 180, the left overrun is 20
        // and adds one cell, while the right one is -20 and adds none.
        return beyond < 0 ? own : own + towards * (1 + static_cast<int>(beyond / size));
    };
    int left = reach((centre.x - half) - (pos.x - radius), column, -1);
    int right = reach((pos.x + radius) - (centre.x + half), column, +1);
    int bottom = reach((centre.z - half) - (pos.z - radius), row, -1);
    int top = reach((pos.z + radius) - (centre.z + half), row, +1);
    left = left < 0 ? 0 : std::min(left, column);
    right = right < column ? column : std::min(right, sectorLineCount - 1);
    bottom = bottom < 0 ? 0 : std::min(bottom, row);
    top = top < row ? row : std::min(top, sectorLineCount - 1);
    std::vector<RoadMapPoint*> nodes;
    // From column -1, a square that does not reach the grid gives left 0 and right -1, so there is
    // nothing to collect.
    if (left > right)
        return nodes;
    for (int c = left; c <= right; ++c)
        for (int r = bottom; r <= top; ++r)
            if (const auto found = RoadMapPointsMap.find(c + r * sectorLineCount); found != RoadMapPointsMap.end())
                nodes.insert(nodes.end(), found->second.begin(), found->second.end());
    return nodes;
}

RoadMapPoint* GPSCalculator::GetNearestNodeGivenRoads(Vector3 pos)
{
    const std::vector<RoadMapPoint*> nodes = GetNodesInRadiusBySectors(pos, maxRadiusForRoadsSearch);
    RoadMapPoint* bestNear = nullptr;
    RoadMapPoint* bestFar = nullptr;
    float best = infinity;
    // Nodes whose links have been gone through. A link back to one of them is taken as the same
    // road seen from its other end and is not measured again.
    std::unordered_set<const RoadMapPoint*> finished;
    for (RoadMapPoint* node : nodes) {
        if (!node)
            continue;
        for (std::size_t link = 0; link < node->links.size(); ++link) {
            RoadMapPoint* far = Linked(*node, link);
            if (!far || finished.contains(far))
                continue;
            const float distance = DistanceBetweenPointAndSegment(pos, node->Point, far->Point);
            if (!bestNear || distance < best) {
                bestNear = node;
                bestFar = far;
                best = distance;
            }
        }
        finished.insert(node);
    }
    // No road near: the nearest node of the nearest sectors that have one.
    if (!bestNear)
        return GetNearestNodeBySectors(pos);
    // The nearest road decides, even if a node of some other road is closer. On a tie the far end
    // is returned.
    return Distance(pos, bestNear->Point) < Distance(pos, bestFar->Point) ? bestNear : bestFar;
}

std::vector<RoadMapPoint*> GPSCalculator::GetNodesInRadiusByArrayTraversal(Vector3 pos, float radius)
{
    std::vector<RoadMapPoint*> nodes;
    for (RoadMapPoint* point : RoadMapPoints)
        if (point && Distance(pos, point->Point) <= radius)
            nodes.push_back(point);
    return nodes;
}

RoadMapPoint* GPSCalculator::GetNearestNodeByArrayTraversal(Vector3 pos)
{
    return GetNearestNodeInList(pos, RoadMapPoints);
}

// Geometry.

float GPSCalculator::DistanceBetweenPointAndLine(Vector3 p, Vector3 a, Vector3 b)
{
    const float length = Length(b - a);
    // A link of no length is a point.
    if (length <= negligibleLength)
        return Distance(p, a);
    // The cross product's length is the area of a parallelogram on the segment, so dividing by the
    // base leaves the height. For p (0, 0, 3) and a segment from the origin to (10, 0, 0) that is
    // 30 / 10 = 3.
    return Length(Cross(a - p, b - a)) / length;
}

// Tests the angle at the nearer end only, because the perpendicular's foot cannot lie past the
// farther one. For a (0, 0, 0), b (10, 0, 0) and p (-2, 0, 1) the product is -20, so p lies beyond
// a.
bool GPSCalculator::IsThePointBetweenSegmentEnds(Vector3 p, Vector3 a, Vector3 b)
{
    const bool aNearer = Distance(p, a) < Distance(p, b);
    const Vector3 nearEnd = aNearer ? a : b;
    const Vector3 farEnd = aNearer ? b : a;
    const Vector3 along = farEnd - nearEnd;
    const Vector3 towards = p - nearEnd;
    if (Length(along) * Length(towards) < 1e-15f)
        return true;
    return Dot(along, towards) > 0;
}

float GPSCalculator::DistanceBetweenPointAndSegment(Vector3 p, Vector3 a, Vector3 b)
{
    if (IsThePointBetweenSegmentEnds(p, a, b))
        return DistanceBetweenPointAndLine(p, a, b);
    return std::min(Distance(p, a), Distance(p, b));
}

bool GPSCalculator::IsPointOppositeRoad(Vector3 p, const RoadMapPoint& node, RoadMapPoint*& otherEnd)
{
    otherEnd = nullptr;
    const Vector3 towardsNode = Normalized(node.Point - p);
    float best = 0;
    for (std::size_t link = 0; link < node.links.size(); ++link) {
        RoadMapPoint* other = Linked(node, link);
        if (!other)
            continue;
        // The cosine of the angle at the node between `p` and the road. Above 0 the perpendicular
        // falls on the road's side of the node, and the largest value picks the road that points
        // most nearly at `p`.
        const float cosine = Dot(towardsNode, Normalized(node.Point - other->Point));
        if (cosine > 0 && (!otherEnd || cosine > best)) {
            otherEnd = other;
            best = cosine;
        }
    }
    return otherEnd != nullptr;
}

Vector3 GPSCalculator::CalculateNearestPointOfRoad(Vector3 p, const RoadMapPoint& node, RoadMapPoint*& otherEnd)
{
    if (!IsPointOppositeRoad(p, node, otherEnd))
        return node.Point;
    // The foot of the perpendicular follows from Pythagoras: 5 from the node and 3 from the line
    // puts it 4 along the road.
    const float d = DistanceBetweenPointAndLine(p, node.Point, otherEnd->Point);
    // Rounding can take the square a hair below zero.
    const float along = std::sqrt(std::max(0.0f, DistanceSquared(p, node.Point) - d * d));
    return node.Point + along * Normalized(otherEnd->Point - node.Point);
}

bool GPSCalculator::PlayerAndTargetOnSameRoad(const RoadMapPoint* nodeP, const RoadMapPoint* otherP,
                                              const RoadMapPoint* nodeT, const RoadMapPoint* otherT)
{
    if (!nodeP || !otherP || !nodeT || !otherT)
        return false;
    // The player's node may be either end of the shared road, so the pair is compared in both
    // orders.
    return (nodeP == nodeT && otherP == otherT) || (otherP == nodeT && nodeP == otherT);
}

} // namespace Game::GPS
