/*
 * Lays a copy of a prepared traffic light template on each active placeholder of a given name,
 * gathering the copies under one container object. The container is found or created and emptied
 * first, then the placeholders are listed, and then the copies are placed and the placeholders
 * switched off. Successive lights get opposite `RedFirst` values, so the order in which the scenes
 * list the placeholders decides which light starts how. This runs on creation if `LayOnLoad` is
 * set, or through the methods registered in `Describe`.
 */
#include "city/traffic/traffic_lights_generator.h"

#include "city/traffic/traffic_light.h"
#include "platform/scene/scenes.h"

namespace Game {

REGISTER_CLASS(TrafficLightsGenerator, Component);

namespace {

/// Every active object named `name` at or below `object`, in the order the scene lists them, but none below `skip`.
void CollectNamed(const Ref<Object>& object, std::string_view name, const Ref<Object>& skip,
                  std::vector<Ref<Object>>& found)
{
    // Either case cuts off the whole branch: a placeholder below an inactive parent is not found,
    // whatever its own state.
    if (!object->IsActive() || object == skip)
        return;
    if (object->Name() == name)
        found.push_back(object);
    // The search goes on below a match, so nested objects of the same name are found too, after
    // their parent.
    for (const Ref<Object>& child : object->Children())
        CollectNamed(child, name, skip, found);
}

std::vector<Ref<Object>> FindNamed(std::string_view name, const Ref<Object>& skip = {})
{
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& root : Scenes::Roots())
        CollectNamed(root, name, skip, found);
    return found;
}

} // namespace

void TrafficLightsGenerator::Describe(TypeInfo<TrafficLightsGenerator>& type)
{
    type.Field("VehicleNodesContainer", &TrafficLightsGenerator::VehicleNodesContainer)
        .Field("FourthTrafficLights", &TrafficLightsGenerator::FourthTrafficLights)
        .Field("TripleTrafficLights", &TrafficLightsGenerator::TripleTrafficLights)
        .Field("WorkpieceName", &TrafficLightsGenerator::WorkpieceName)
        .Field("ConfigurateWorkpiecePrefab", &TrafficLightsGenerator::ConfigurateWorkpiecePrefab)
        .Field("LayOnLoad", &TrafficLightsGenerator::LayOnLoad)
        .Method("GenerateTrafficLightsPacks", &TrafficLightsGenerator::GenerateTrafficLightsPacks)
        .Method("GenerateTrafficLightsOnWorkpiece", &TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece)
        .Method("ClearTrafficLightsLinks", &TrafficLightsGenerator::ClearTrafficLightsLinks)
        .Method("InitTrafficLightsContainer", &TrafficLightsGenerator::InitTrafficLightsContainer)
        .Property("TrafficLightsContainer", &TrafficLightsGenerator::trafficLightsContainer);
}

void TrafficLightsGenerator::OnCreate()
{
    if (LayOnLoad)
        GenerateTrafficLightsOnWorkpiece();
}

void TrafficLightsGenerator::GenerateTrafficLightsPacks()
{
    if (!VehicleNodesContainer) {
        Log::Error("Vehicle nodes container not found!");
        return;
    }
    InitTrafficLightsContainer();
}

void TrafficLightsGenerator::GenerateTrafficLightsOnWorkpiece()
{
    InitTrafficLightsContainer();
    SpawnTrafficLightsWorkpieces();
}

// Takes the first active container in scene order and clears it of earlier copies. An inactive one
// is not found, and a new one is created instead.
void TrafficLightsGenerator::InitTrafficLightsContainer()
{
    const std::vector<Ref<Object>> containers = FindNamed(TrafficLightsGameObjectName);
    trafficLightsContainer = containers.empty() ? nullptr : containers.front();
    if (!trafficLightsContainer) {
        trafficLightsContainer = Object::Create(std::string(TrafficLightsGameObjectName));
        return;
    }
    for (const Ref<Object>& child : trafficLightsContainer->Children())
        Destroy(child);
}

void TrafficLightsGenerator::SpawnTrafficLightsWorkpieces()
{
    if (!ConfigurateWorkpiecePrefab || WorkpieceName.empty())
        return;
    // The placeholders as the scenes list them now, before the copies bring placeholders of their own; those of the
    // copies laid before, going with them, are none.
    const std::vector<Ref<Object>> placeholders = FindNamed(WorkpieceName, trafficLightsContainer);
    // Flips with each placeholder, whether or not its copy holds a light: the first gets false,
    // the second true, the third false.
    bool redFirst = false;
    for (const Ref<Object>& placeholder : placeholders) {
        const Ref<Object> copy = Instantiate(ConfigurateWorkpiecePrefab, {.parent = trafficLightsContainer});
        // Inactive objects are searched too, so a light that is switched off in the template still
        // gets its own `RedFirst`.
        if (const Ref<TrafficLight> light = copy->GetComponentInChildren<TrafficLight>(Inactive::Include)) {
            light->RedFirst = redFirst;
            // It took up the clock with the template's way of starting; it takes it up again with its own.
            if (light->IsActiveAndEnabled()) {
                // Enabling is what places a light on the clock according to `RedFirst`; changing
                // the flag alone would leave it on the walk it has begun.
                light->SetEnabled(false);
                light->SetEnabled(true);
            }
        }
        redFirst = !redFirst;
        if (const Ref<Object> anchor = copy->Find(WorkpieceName)) {
            // Turns the copy so that its anchor, not its origin, takes the placeholder's rotation.
            // With the placeholder at 90 degrees about the vertical and the anchor at 30 within
            // the copy, the copy gets 60.
            const Quaternion rotation = placeholder->Rotation() * Inverse(anchor->LocalRotation());
            copy->SetRotation(rotation);
            // Takes the anchor's offset, turned with the copy, off the placeholder's position.
            // Without a turn, an anchor at (2, 0, 0) and a placeholder at (10, 0, 5) put the copy
            // at (8, 0, 5). The rotation must be known first, and the sum holds for an anchor
            // directly below a copy of scale one.
            copy->SetPosition(placeholder->Position() - rotation * anchor->LocalPosition());
        } else {
            // Without an anchor the copy's own origin goes to the placeholder.
            copy->SetPosition(placeholder->Position());
            copy->SetRotation(placeholder->Rotation());
        }
        placeholder->SetActive(false);
    }
}

// Drops the empty references from the object lists of all lights in the scenes, inactive ones
// included. The colour entries themselves stay, as their places in the list carry meaning.
void TrafficLightsGenerator::ClearTrafficLightsLinks()
{
    for (const Ref<TrafficLight>& light : FindAllInScenes<TrafficLight>(Inactive::Include))
        for (TrafficLight::LightObjects& entry : light->LightAndObjects)
            std::erase_if(entry.Objects, [](const Ref<Object>& object) { return !object; });
}

} // namespace Game
