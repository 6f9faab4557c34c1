/*
 * Tracks which cells of a square grid the viewer needs and tells listeners which to switch on and
 * off. sectorUpdateProc, advanced from OnStep, calls SectorStatusUpdate, which measures the
 * viewer's velocity, sets the next interval from it, and calls MoveTo when the viewer's sector has
 * changed or nothing is active. MoveTo builds the wanted list, raises the two events with the
 * differences, then stores the list and sector that the queries read. Sector numbers depend on
 * SectorSize, SectorLineCount and this object's position, so changing one of these changes what
 * stored numbers mean.
 */
#include "core/sectors/sector_manager.h"

#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"

namespace Game {
namespace {

constexpr float VelocityEpsilon = 0.1f;
constexpr float ExtraSectorsAtVelocity = 15;
/// Of the unit direction of travel; a smaller share along an axis does not look ahead on it.
constexpr float leastShareOfTravel = 0.3f;

SectorManager::Sectors Without(SectorManager::Sectors sectors, const SectorManager::Sectors& excluded)
{
    std::erase_if(sectors, [&](int sector) { return std::ranges::count(excluded, sector) > 0; });
    return sectors;
}

} // namespace

REGISTER_CLASS(SectorManager, Component);

void SectorManager::Describe(TypeInfo<SectorManager>& type)
{
    type.Field("SectorSize", &SectorManager::SectorSize)
        .Field("SectorLineCount", &SectorManager::SectorLineCount)
        .Field("SectorUpdateTime", &SectorManager::SectorUpdateTime)
        .Field("SectorUpdateTimeSpeedFactor", &SectorManager::SectorUpdateTimeSpeedFactor)
        .Field("IsDebug", &SectorManager::IsDebug)
        .Property("ActiveSectors", &SectorManager::activeSectors)
        .Method("GetSector", &SectorManager::GetSector)
        .Method("IsInActiveSector", &SectorManager::IsInActiveSector);
}

int SectorManager::GetSector(Vector3 position) const
{
    // The range is tested on the fractional cell, because the cast truncates toward zero and would
    // put -0.5 into column 0. With a grid centred on the origin and 10 sectors of 100 a side, x =
    // 250 and z = -120 give cell (7.5, 3.8), so column 7, row 3, sector 37.
    const Vector3 cell = (position - StartPoint()) / SectorSize;
    const auto isInside = [this](float coordinate) { return coordinate >= 0 && coordinate < SectorLineCount; };
    return isInside(cell.x) && isInside(cell.z) ? SectorByCoords(static_cast<int>(cell.x), static_cast<int>(cell.z))
                                                : -1;
}

bool SectorManager::IsInActiveSector(Vector3 position) const
{
    const int sector = GetSector(position);
    // viewerSector is tested apart from the list, since a refresh empties activeSectors but leaves
    // viewerSector set.
    return sector == viewerSector || std::ranges::count(activeSectors, sector) > 0;
}

SectorManager::Sectors SectorManager::GetAllActiveSectors() const
{
    Sectors sectors;
    GetAllActiveSectorsNonAlloc(sectors);
    return sectors;
}

void SectorManager::GetAllActiveSectorsNonAlloc(Sectors& sectors) const
{
    sectors.insert(sectors.end(), activeSectors.begin(), activeSectors.end());
    sectors.push_back(viewerSector);
}

SectorManager::Sectors SectorManager::GetAroundSectors(int centerSector) const
{
    // Without this check -1 would become column -1, row 0, and the loop would return real sectors
    // at the grid's edge.
    if (centerSector < 0 || centerSector >= SectorCount())
        return {};

    Sectors block;
    const Vector2Int center = GetSectorCoords(centerSector);
    for (const int dx : {-1, 0, 1}) {
        for (const int dz : {-1, 0, 1}) {
            // Off-grid neighbours come back as -1 and are dropped: sector 0 of a 10 x 10 grid
            // yields 10, 1, 11 and then 0.
            const int neighbour = SectorByCoords(center.x + dx, center.y + dz);
            if (neighbour >= 0 && neighbour != centerSector)
                block.push_back(neighbour);
        }
    }
    block.push_back(centerSector);
    return block;
}

Vector3 SectorManager::GetSectorCenter(int sector) const
{
    const Vector2 cell = Vector2(GetSectorCoords(sector)) + 0.5f;
    return StartPoint() + Vector3(cell.x, 0, cell.y) * SectorSize;
}

int SectorManager::SectorByCoords(int x, int z) const
{
    // Each axis is checked alone: in a grid 10 wide, column 10 of row 0 would otherwise pass for
    // sector 10, the start of row 1.
    const bool inside = x >= 0 && x < SectorLineCount && z >= 0 && z < SectorLineCount;
    return inside ? x + z * SectorLineCount : -1;
}

float SectorManager::DistanceInSectors(int a, int b) const
{
    return Length(Vector2(GetSectorCoords(a) - GetSectorCoords(b)));
}

Vector3 SectorManager::DynamicWorldCenter() const
{
    if (!dynamicWorldCenter)
        if (const Ref<Camera> main = Camera::Main())
            dynamicWorldCenter = main->GetObject();
    // Between one viewer's end and the next one's start the grid stays where the viewer was last seen.
    return dynamicWorldCenter ? dynamicWorldCenter->Position() : dynamicWorldCenterOld;
}

bool SectorManager::IsExtraSectors() const
{
    return Length(dynamicCenterVelocity) > ExtraSectorsAtVelocity;
}

void SectorManager::OnCreate()
{
    ClaimInstance();
    dynamicWorldCenterOld = DynamicWorldCenter();
    viewerSector = GetSector(dynamicWorldCenterOld);
    // The first block is stored without raising activateSectors; a listener that needs it has to
    // ask GetAllActiveSectors.
    activeSectors = GetAroundSectors(viewerSector);
    if (IsDebug) {
        AddOnActivateListener(this, [this](const Sectors& sectors) { debugActiveSectors = sectors; });
        AddOnDeactivateListener(this, [this](const Sectors& sectors) { debugDeactiveSectors = sectors; });
    }
}

void SectorManager::OnLateFrame()
{
    if (!IsDebug)
        return;
    const float side = SectorSize * SectorLineCount;
    for (int line = 0; line <= SectorLineCount; ++line) {
        const Vector3 column = StartPoint() + Axis::right * (line * SectorSize);
        const Vector3 row = StartPoint() + Axis::forward * (line * SectorSize);
        DebugDraw::Line(column, column + Axis::forward * side, Color::green);
        DebugDraw::Line(row, row + Axis::right * side, Color::green);
    }
    DrawSectors(debugActiveSectors, SectorSize, Color::green.WithAlpha(0.5f));
    DrawSectors(debugDeactiveSectors, SectorSize, Color::red.WithAlpha(0.5f));
    DrawSectors(activeSectors, 0, Color::magenta.WithAlpha(0.5f));
}

void SectorManager::SectorStatusUpdate()
{
    // Velocity comes first, as the interval and MoveTo's look ahead use it; dynamicWorldCenterOld
    // is stored last, for the next measurement.
    MeasureVelocity();
    // With the default 2 seconds and factor 0.2, a speed of 20 gives 2 / (20 * 0.2 + 1) = 0.4
    // seconds.
    sectorUpdateProc.SetUpdateTime(SectorUpdateTime /
                                   (Length(dynamicCenterVelocity) * SectorUpdateTimeSpeedFactor + 1));

    const int sector = GetSector(DynamicWorldCenter());
    if (activeSectors.empty() || sector != viewerSector)
        MoveTo(sector);

    // Emptying the list makes the next update call MoveTo even if the viewer has not moved, and
    // that activates everything wanted again.
    if (std::exchange(refreshSectors, false)) {
        deactivateSectors(activeSectors);
        activeSectors.clear();
    }
    dynamicWorldCenterOld = DynamicWorldCenter();
}

void SectorManager::MeasureVelocity()
{
    dynamicCenterVelocity = Horizontal(dynamicWorldCenterOld - DynamicWorldCenter()) / sectorUpdateProc.DeltaTime();
    if (Length(dynamicCenterVelocity) < VelocityEpsilon)
        dynamicCenterVelocity = Axis::zero;
}

void SectorManager::MoveTo(int sector)
{
    Sectors wanted = GetAroundSectors(sector);
    // Ahead of sector 55 along +X lies 56, whose block adds 47, 57 and 67. Sectors already wanted
    // are removed so that none is listed twice; if the sector ahead is off the grid, nothing is
    // added.
    if (IsExtraSectors() && sector >= 0)
        std::ranges::copy(Without(GetAroundSectors(SectorAhead(sector)), wanted), std::back_inserter(wanted));

    // Both events run before the new list and sector are stored, so a listener that queries this
    // object still gets the old ones. Either list may be empty.
    if (!refreshSectors)
        activateSectors(Without(wanted, activeSectors));
    deactivateSectors(Without(activeSectors, wanted));
    activeSectors = std::move(wanted);
    viewerSector = sector;
}

int SectorManager::SectorAhead(int sector) const
{
    const Vector3 travel = -Normalized(dynamicCenterVelocity);
    // Gives -1, 0 or 1 per axis: a travel direction of (0.96, 0.28) steps one column and no row.
    const auto step = [](float share) { return (share > leastShareOfTravel) - (share < -leastShareOfTravel); };
    const Vector2Int coords = GetSectorCoords(sector);
    return SectorByCoords(coords.x + step(travel.x), coords.y + step(travel.z));
}

void SectorManager::DrawSectors(const Sectors& sectors, float height, Color color) const
{
    const float width = 0.95f * SectorSize;
    for (const int sector : sectors)
        DebugDraw::WireBox(GetSectorCenter(sector), {width, height, width}, noRotation, color);
}

} // namespace Game
