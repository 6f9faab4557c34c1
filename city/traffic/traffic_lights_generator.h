#pragma once

#include "core/game.h"

namespace Game {

/// An authoring tool for traffic lights: it sets a configured set of lights for one direction of a junction onto each
/// placeholder object named `WorkpieceName`, the sets taking turns in which way they start, so that the two
/// directions of a junction, laid one after the other, are never green together. The sets go under the scene's
/// "Traffic Lights". The road workshop runs it by hand; the city lays its own junctions' lights with it as it loads.
class TrafficLightsGenerator : public Component {
public:
    static constexpr std::string_view TrafficLightsGameObjectName = "Traffic Lights";

    static void Describe(TypeInfo<TrafficLightsGenerator>& type);

    /// Prepares the container; the road nodes must be given.
    void GenerateTrafficLightsPacks();
    /// Prepares the container and sets a copy of the configured lights onto every placeholder.
    void GenerateTrafficLightsOnWorkpiece();
    /// Drops the objects that are gone from the colours of every light of the scene.
    void ClearTrafficLightsLinks();
    /// Empties the scene's "Traffic Lights", or makes it.
    void InitTrafficLightsContainer();
    void SpawnTrafficLightsWorkpieces();
    void SpawnTrafficLightsPacks() {}

    Ref<Object> VehicleNodesContainer;
    Ref<Object> FourthTrafficLights; ///< for junctions of four roads; not laid by anything yet
    Ref<Object> TripleTrafficLights; ///< and of three
    std::string WorkpieceName;
    Ref<Object> ConfigurateWorkpiecePrefab;
    bool LayOnLoad = false; ///< lays the lights onto the placeholders as soon as the scene is up

private:
    void OnCreate() override;

    Ref<Object> trafficLightsContainer;
};

} // namespace Game
