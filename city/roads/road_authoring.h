// Helpers for laying road nodes by hand in a scene. Nothing in play calls them; the city's own nodes are written by
// the content build.
#pragma once

#include "city/roads/road_node.h"
#include "core/instance.h"

namespace Game::Traffic {

/// Links one chosen node to another.
class TrafficNodeClick : public Component {
public:
    static void Describe(TypeInfo<TrafficNodeClick>& type);

    /// Appends a link from the source to the linked node, when both are chosen, and forgets them.
    void CreateLink();
    void ClearSources();
    /// Removes the source's last link.
    void DeleteLink();

    bool isWork = false;
    Ref<Node> sourceNode;
    Ref<Node> linkedNode;
    bool sourceNodeIsSet = false;
    bool linkedNodeIsSet = false;
    NodeLink newLink;
    std::string linkNodes; ///< captions of the keys that call the operations
    std::string clearNodes;
    std::string deleteLink;
};

/// Lays nodes one after another, and takes back the last.
class TrafficPointClick : public Component, public PlainInstance<TrafficPointClick> {
public:
    static void Describe(TypeInfo<TrafficPointClick>& type);

    /// The one in the scene, found on first use; logs an error when there is none.
    static Ref<TrafficPointClick> Instance();

    /// Destroys the node object laid last, and takes the one before as the current car or pavement node.
    void CtrlZ();
    /// Empties the links of the node object laid last.
    void ClearLastLinks();

    Ref<Node> CarsNode;
    Ref<Node> PedestrainNode;
    bool CarTrafficSelected = false;
    bool PedestrianTrafficSelected = false;
    bool PedestrianNodeNetSelected = false;
    bool DrawCursorSelected = false;
    int NodeNetLenth = 5;
    float DistanceBetweenNodes = 5;
    bool ConnectNextNode = true;
    std::string DeleteLastPoint;
    std::string ClearLastPoint;
    std::vector<Ref<Object>> tmpArray;
    std::vector<Ref<Object>> pedestrianList;

    static inline bool SelectCarTraffic = false;
    static inline bool SelectPedestrianTraffic = false;
    static inline bool SelectPedestrianNodeNet = false;
    static inline int netLenth = 5;
    static inline float distanceBetweenNodes = 10;
    static inline bool connectNextNode = true;
    static inline bool DrawCursor = false;
    static inline Vector3 CursorPosition;

private:
    void OnCreate() override { ClaimInstance(); }

    bool carTrafficWasSelected = false;
    bool pedestrianTrafficWasSelected = false;
    bool pedestrianNodeNetWasSelected = false;
};

} // namespace Game::Traffic
