/*
 * Describes the scene node to the type system and answers lookups on its outgoing links, reading
 * `NodeLinks` and not the older `Links`.
 */
#include "city/roads/road_node.h"

namespace Game::Traffic {

REGISTER_CLASS(Node, Component);

void NodeLink::Describe(TypeInfo<NodeLink>& type)
{
    type.Field("Link", &NodeLink::Link).Field("SpacerLineWidth", &NodeLink::SpacerLineWidth);
}

void Node::Describe(TypeInfo<Node>& type)
{
    type.Field("LineCount", &Node::LineCount)
        .Field("SpeedLimit", &Node::SpeedLimit)
        .Field("DebugSize", &Node::DebugSize)
        .Field("DebugColor", &Node::DebugColor)
        .Field("Links", &Node::Links)
        .Field("NodeLinks", &Node::NodeLinks);
}

// Keeps order, duplicates and null links, so a position here matches the one in `NodeLinks`.
std::vector<Ref<Node>> Node::GetLinkedNodesList() const
{
    std::vector<Ref<Node>> linked;
    for (const NodeLink& link : NodeLinks)
        linked.push_back(link.Link);
    return linked;
}

// A link may itself have width 0, so a result of 0 does not prove that no link exists.
float Node::GetSpaceLineWidthToNode(const Node& toNode) const
{
    for (const NodeLink& link : NodeLinks)
        if (link.Link && link.Link.Get() == &toNode)
            return link.SpacerLineWidth;
    return 0;
}

} // namespace Game::Traffic
