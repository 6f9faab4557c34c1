/*
 * Edits road nodes by hand: one component appends or removes links between two chosen nodes, the
 * other undoes the laying of nodes. The first collects its choice in fields that CreateLink uses
 * up and clears. The second treats tmpArray as a stack whose back is the node laid last, and both
 * of its operations work on that end.
 */
#include "city/roads/road_authoring.h"

namespace Game::Traffic {

REGISTER_CLASS(TrafficNodeClick, Component);
REGISTER_CLASS(TrafficPointClick, Component);

void TrafficNodeClick::Describe(TypeInfo<TrafficNodeClick>& type)
{
    type.Field("isWork", &TrafficNodeClick::isWork)
        .Field("sourceNode", &TrafficNodeClick::sourceNode)
        .Field("linkedNode", &TrafficNodeClick::linkedNode)
        .Field("linkNodes", &TrafficNodeClick::linkNodes)
        .Field("clearNodes", &TrafficNodeClick::clearNodes)
        .Field("deleteLink", &TrafficNodeClick::deleteLink)
        .Method("CreateLink", &TrafficNodeClick::CreateLink)
        .Method("ClearSources", &TrafficNodeClick::ClearSources)
        .Method("DeleteLink", &TrafficNodeClick::DeleteLink);
}

void TrafficNodeClick::CreateLink()
{
    if (!sourceNode || !linkedNode)
        return;
    // Only the target is filled in here; whatever else was set on newLink beforehand goes into the
    // stored copy.
    newLink.Link = linkedNode;
    sourceNode->NodeLinks.push_back(newLink);
    Log::Info("New link added in: {} to: {}", sourceNode->GetObject().Name(), linkedNode->GetObject().Name());
    // Clearing also resets newLink, so settings for one link do not leak into the next. The source
    // must be chosen again for each link.
    ClearSources();
}

void TrafficNodeClick::ClearSources()
{
    sourceNode = {};
    linkedNode = {};
    sourceNodeIsSet = false;
    linkedNodeIsSet = false;
    newLink = {};
}

void TrafficNodeClick::DeleteLink()
{
    if (!sourceNode)
        return;
    const std::string& name = sourceNode->GetObject().Name();
    if (sourceNode->NodeLinks.empty()) {
        Log::Info("{} don't have links.", name);
        return;
    }
    // Links are removed in reverse order of adding, and the source stays chosen, so repeated calls
    // peel them off one by one.
    sourceNode->NodeLinks.pop_back();
    Log::Info("Last link in: {}was been deleted.", name);
}

void TrafficPointClick::Describe(TypeInfo<TrafficPointClick>& type)
{
    type.Field("CarsNode", &TrafficPointClick::CarsNode)
        .Field("PedestrainNode", &TrafficPointClick::PedestrainNode)
        .Field("CarTrafficSelected", &TrafficPointClick::CarTrafficSelected)
        .Field("PedestrianTrafficSelected", &TrafficPointClick::PedestrianTrafficSelected)
        .Field("PedestrianNodeNetSelected", &TrafficPointClick::PedestrianNodeNetSelected)
        .Field("DrawCursorSelected", &TrafficPointClick::DrawCursorSelected)
        .Field("NodeNetLenth", &TrafficPointClick::NodeNetLenth)
        .Field("DistanceBetweenNodes", &TrafficPointClick::DistanceBetweenNodes)
        .Field("ConnectNextNode", &TrafficPointClick::ConnectNextNode)
        .Field("DeleteLastPoint", &TrafficPointClick::DeleteLastPoint)
        .Field("ClearLastPoint", &TrafficPointClick::ClearLastPoint)
        .Field("tmpArray", &TrafficPointClick::tmpArray)
        .Field("pedestrianList", &TrafficPointClick::pedestrianList)
        .Method("CtrlZ", &TrafficPointClick::CtrlZ)
        .Method("ClearLastLinks", &TrafficPointClick::ClearLastLinks);
}

Ref<TrafficPointClick> TrafficPointClick::Instance()
{
    // Inactive objects are searched too, so a switched-off helper is still found. While there is
    // none, each call searches again and logs the error.
    if (!instance)
        instance = FindInScenes<TrafficPointClick>(Inactive::Include);
    if (!instance)
        Log::Error("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене");
    return instance;
}

void TrafficPointClick::CtrlZ()
{
    if (tmpArray.empty())
        return;
    // With A and B laid in that order, B is destroyed and removed, and A becomes the current node
    // below.
    Destroy(tmpArray.back());
    tmpArray.pop_back();
    if (tmpArray.empty() || !tmpArray.back())
        return;
    Object& last = *tmpArray.back();
    const Ref<Object> parent = last.Parent();
    if (!parent)
        return;
    // The name of the parent object tells the two networks apart, so renaming either container
    // stops the current node from being updated.
    if (parent->Name() == "VehicleNodes")
        CarsNode = last.GetComponent<Node>();
    else if (parent->Name() == "PedestrianNodes")
        PedestrainNode = last.GetComponent<Node>();
}

void TrafficPointClick::ClearLastLinks()
{
    if (tmpArray.empty() || !tmpArray.back())
        return;
    // Clears only the links that start at this node; links from other nodes to it stay.
    if (const Ref<Node> node = tmpArray.back()->GetComponent<Node>())
        node->NodeLinks.clear();
}

} // namespace Game::Traffic
