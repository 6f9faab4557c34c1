#pragma once

#include "core/game.h"

namespace Game {

/// The lights of one direction at a junction. Every light runs on the game clock alone, so all agree without talking:
/// red, yellow, green, yellow, red, and one with `RedFirst` set runs opposite to one without. What a colour shows
/// includes the stop boxes that traffic drivers' look-ahead boxes treat as a blocked road. A light that sleeps with its
/// sector is dark and holds no one up: junctions lie on the corners of sectors, so cars of an awake sector may well
/// drive through one whose light sleeps.
class TrafficLight : public Component {
public:
    enum class TrafficLightColor { None = -1, Red = 0, Yellow = 1, Green = 2 };

    struct LightObjects {
        static void Describe(TypeInfo<LightObjects>& type);

        TrafficLightColor TrafficLight = TrafficLightColor::Red;
        float ActiveTime = 1; ///< seconds
        std::vector<Ref<Object>> Objects;
    };

    static constexpr std::string_view TrafficObstaclesLayerName = "TrafficPseudoObstacles";

    static void Describe(TypeInfo<TrafficLight>& type);

    void ActivateLight(TrafficLightColor trafficLightType);
    void SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate);
    void SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate, float& signalLength);
    void NextSignal();
    int CalculateNextLightIndex() const;
    /// The colour of the clock's moment `phaseTime` into a cycle, and how long it has left.
    TrafficLightColor CalculateCurrentColor(float phaseTime, bool evenCycle, float& signalLength,
                                            bool& localRedPhase) const;

    TrafficLightColor CurrentColor() const { return currentTrafficLight; }
    float CycleTime() const { return cycleTime; }

    bool RedFirst = false;
    std::vector<LightObjects> LightAndObjects; ///< Red, Yellow and Green, in that order
    static inline bool IsDebug = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;

    float lastSignalChangeTime = 0;
    TrafficLightColor currentTrafficLight = TrafficLightColor::Red;
    float currentSignalLength = 0;
    bool redPhase = false;
    float cycleTime = 0;
};

} // namespace Game
