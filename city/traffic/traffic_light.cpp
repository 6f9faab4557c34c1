/*
 * Switches the lights of one direction by walking its colour list from end to end and back, one
 * walk to a cycle. Enabling works out the colour, the time left and the walk's direction from the
 * game clock; after that `OnStep` calls `NextSignal` whenever the current time has run out.
 * `OnCreate` must have halved the end colours and summed the cycle before that. The colours'
 * values double as indices into `LightAndObjects`, so the list has to keep their order.
 */
#include "city/traffic/traffic_light.h"

namespace Game {

REGISTER_CLASS(TrafficLight, Component);

void TrafficLight::LightObjects::Describe(TypeInfo<LightObjects>& type)
{
    type.Field("TrafficLight", &LightObjects::TrafficLight)
        .Field("ActiveTime", &LightObjects::ActiveTime)
        .Field("Objects", &LightObjects::Objects);
}

void TrafficLight::Describe(TypeInfo<TrafficLight>& type)
{
    type.Field("RedFirst", &TrafficLight::RedFirst)
        .Field("LightAndObjects", &TrafficLight::LightAndObjects)
        .Property("CurrentColor", &TrafficLight::currentTrafficLight)
        .Property("CycleTime", &TrafficLight::cycleTime);
}

void TrafficLight::OnCreate()
{
    if (!LightAndObjects.empty()) {
        // An end colour closes one walk and opens the next, so it is shown for two halves in a
        // row. Times of 10, 2 and 8 become 5, 2 and 4, a cycle of 11, and red still lasts 10. The
        // halves overwrite the set times, so this must run once.
        LightAndObjects.front().ActiveTime /= 2;
        if (LightAndObjects.size() > 1)
            LightAndObjects.back().ActiveTime /= 2;
    }
    cycleTime = 0;
    for (const LightObjects& entry : LightAndObjects) {
        cycleTime += entry.ActiveTime;
        for (const Ref<Object>& object : entry.Objects)
            if (object)
                object->SetActive(false);
    }
}

// With a cycle of 11, a clock at 25 is 3 seconds into cycle 2, an even one. A light with
// `RedFirst` then shows red with 2 seconds left, one without it green with 1 left.
void TrafficLight::OnEnable()
{
    if (cycleTime <= 0)
        return;
    const float now = Time::Now();
    const auto cycle = static_cast<long long>(std::floor(now / cycleTime));
    const float phaseTime = std::fmod(now, cycleTime);
    float signalLength = 0;
    bool localRedPhase = false;
    const TrafficLightColor color = CalculateCurrentColor(phaseTime, cycle % 2 == 0, signalLength, localRedPhase);
    ActivateLight(color);
    // Must follow `ActivateLight`, which has just set the colour's whole time instead of what is
    // left of it.
    currentSignalLength = signalLength;
    redPhase = localRedPhase;
}

void TrafficLight::OnDisable()
{
    for (const LightObjects& entry : LightAndObjects)
        SetLightObjectsStatus(entry.TrafficLight, false);
}

void TrafficLight::OnStep()
{
    if (cycleTime > 0 && Time::Now() >= lastSignalChangeTime + currentSignalLength)
        NextSignal();
}

TrafficLight::TrafficLightColor TrafficLight::CalculateCurrentColor(float phaseTime, bool evenCycle,
                                                                    float& signalLength, bool& localRedPhase) const
{
    // Even cycles run from red to green with `RedFirst` and from green to red without it; odd ones
    // the other way round.
    const bool upward = evenCycle != !RedFirst;
    localRedPhase = upward;
    signalLength = 0;
    float end = 0;
    const int count = static_cast<int>(LightAndObjects.size());
    for (int step = 0; step < count; ++step) {
        const LightObjects& entry = LightAndObjects[upward ? step : count - 1 - step];
        end += entry.ActiveTime;
        if (end > phaseTime) {
            signalLength = end - phaseTime;
            return entry.TrafficLight;
        }
    }
    // Reached when rounding puts `phaseTime` at or past the sum of the times. The walk's last
    // colour is given with no time left, so the next step moves on.
    return count > 0 ? LightAndObjects[upward ? count - 1 : 0].TrafficLight : TrafficLightColor::None;
}

int TrafficLight::CalculateNextLightIndex() const
{
    return static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1);
}

void TrafficLight::NextSignal()
{
    // Past either end the index leaves the list: green, 2, on the way up gives 3.
    const int next = CalculateNextLightIndex();
    if (next >= 0 && next < static_cast<int>(LightAndObjects.size())) {
        ActivateLight(static_cast<TrafficLightColor>(next));
        return;
    }
    // The walk turns: the end colour stays on for its half time again, whatever was left of it at enabling.
    redPhase = !redPhase;
    // The colour's objects are already on, so just the clock restarts, without going through
    // `ActivateLight`.
    lastSignalChangeTime = Time::Now();
    const auto current = std::ranges::find(LightAndObjects, currentTrafficLight, &LightObjects::TrafficLight);
    currentSignalLength = current != LightAndObjects.end() ? current->ActiveTime : 0;
}

void TrafficLight::ActivateLight(TrafficLightColor trafficLightType)
{
    // The old colour goes off before the new one comes on, so an object that both share, or the
    // same colour set again, ends up lit.
    if (currentTrafficLight != TrafficLightColor::None)
        SetLightObjectsStatus(currentTrafficLight, false);
    float signalLength = 0;
    SetLightObjectsStatus(trafficLightType, true, signalLength);
    currentSignalLength = signalLength;
    currentTrafficLight = trafficLightType;
    lastSignalChangeTime = Time::Now();
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate)
{
    float signalLength = 0;
    SetLightObjectsStatus(trafficLightType, activate, signalLength);
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate, float& signalLength)
{
    // A colour that is not in the list switches nothing and reports no time.
    signalLength = 0;
    const auto entry = std::ranges::find(LightAndObjects, trafficLightType, &LightObjects::TrafficLight);
    if (entry == LightAndObjects.end())
        return;
    signalLength = entry->ActiveTime;
    for (const Ref<Object>& object : entry->Objects)
        if (object)
            object->SetActive(activate);
}

} // namespace Game
