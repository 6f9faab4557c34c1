#pragma once

#include "core/instance.h"
#include "core/timing/slow_update_proc.h"

namespace Game {

/// Cuts the ground into a square grid centred on this object, and keeps the sectors around the viewer active: its own
/// 3 x 3 block and, at speed, the block ahead. Sectors are numbered along X first; -1 is everything outside.
class SectorManager : public Component, public StrictInstance<SectorManager> {
public:
    using Sectors = std::vector<int>;

    static void Describe(TypeInfo<SectorManager>& type);

    int GetSector(Vector3 position) const;
    bool IsInActiveSector(Vector3 position) const;
    /// The viewer's sector is listed twice, which weights it in spawn draws.
    Sectors GetAllActiveSectors() const;
    /// Appends them to `sectors`.
    void GetAllActiveSectorsNonAlloc(Sectors& sectors) const;
    /// The neighbours inside the grid, then the sector itself.
    Sectors GetAroundSectors(int centerSector) const;

    Vector3 GetSectorCenter(int sector) const;
    /// Column and row.
    Vector2Int GetSectorCoords(int sector) const { return {sector % SectorLineCount, sector / SectorLineCount}; }
    int SectorByCoords(int x, int z) const;
    float DistanceInSectors(int a, int b) const;
    int SectorCount() const { return SectorLineCount * SectorLineCount; }
    Vector3 StartPoint() const { return Position() - HalfExtent(); }
    Vector3 EndPoint() const { return Position() + HalfExtent(); }

    /// Where the viewer, the main camera, is now.
    Vector3 DynamicWorldCenter() const;
    /// A sector's side, doubled at speed.
    float DynamicSectorSize() const { return IsExtraSectors() ? 2 * SectorSize : SectorSize; }
    bool IsExtraSectors() const;

    template <class Owner, class Handler>
    void AddOnActivateListener(Owner* owner, Handler handler)
    {
        activateSectors.Add(owner, handler);
    }

    template <class Owner, class Handler>
    void AddOnDeactivateListener(Owner* owner, Handler handler)
    {
        deactivateSectors.Add(owner, handler);
    }

    /// Switches every sector off at the next update, so that the one after brings the neighbourhood back afresh.
    void PlayerDieEvent() { refreshSectors = true; }

    float SectorSize = 100;
    int SectorLineCount = 10;
    float SectorUpdateTime = 2;               ///< seconds between updates at rest
    float SectorUpdateTimeSpeedFactor = 0.2f; ///< how much sooner they come for each unit a second
    bool IsDebug = false;

private:
    void OnCreate() override;
    void OnStep() override { sectorUpdateProc.ProceedOnFixedUpdate(); }
    void OnLateFrame() override;

    Vector3 HalfExtent() const { return Vector3(1, 0, 1) * (SectorSize * SectorLineCount / 2); }
    void SectorStatusUpdate();
    void MeasureVelocity();
    void MoveTo(int sector);
    int SectorAhead(int sector) const;
    void DrawSectors(const Sectors& sectors, float height, Color color) const;

    Event<const Sectors&> activateSectors;
    Event<const Sectors&> deactivateSectors;
    SlowUpdateProc sectorUpdateProc{[this] { SectorStatusUpdate(); }, 1};
    mutable Ref<Object> dynamicWorldCenter;
    int viewerSector = -1;
    Sectors activeSectors;
    Vector3 dynamicCenterVelocity; ///< points against the direction of travel
    Vector3 dynamicWorldCenterOld;
    bool refreshSectors = false;
    Sectors debugActiveSectors;
    Sectors debugDeactiveSectors;
};

} // namespace Game
