#pragma once

#include "core/instance.h"

namespace Game {

/// Tags decoration under the city root that is switched off with its sector.
class CityObject : public Component {
public:
    static void Describe(TypeInfo<CityObject>&) {}
};

/// Switches the listed objects of the city on and off with the sectors they stand in, so that only the neighbourhood
/// of the viewer costs anything.
class StashManager : public Component, public LazyInstance<StashManager> {
public:
    static void Describe(TypeInfo<StashManager>& type);

    void SectorsToUnstash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(const std::vector<int>& sectors) { ToggleSectorsObjects(sectors, false); }
    void ToggleSectorsObjects(const std::vector<int>& sectors, bool on);

    /// Keeps what is listed, in its order, and appends the decoration, props, respawn points and effect areas that are
    /// not listed yet. Only ever run before the manager starts.
    void UpdateObjects();

    /// Whether it has sorted the city into sectors.
    bool HasStarted() const { return started; }

    /// The managed objects of a sector, -1 for those outside the grid.
    const std::vector<Ref<Object>>& ObjectsIn(int sector) const;

    Ref<Object> RootCity;
    std::vector<Ref<Object>> ObjectsToManage; ///< emptied once the manager has started

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;

    std::unordered_map<int, std::vector<Ref<Object>>> objectsMap;
    bool started = false;
};

/// Beside a `StashManager`: fills its list when the scene is loaded without one.
class StashHelper : public Component {
public:
    static void Describe(TypeInfo<StashHelper>& type);

    void UpdateObjects();
};

} // namespace Game
