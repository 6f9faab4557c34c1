#include "platform/graph/node_graph.h"

#include "platform/base/error.h"

namespace Platform {

REGISTER_CLASS(GraphNode, Asset);
REGISTER_CLASS(NodeGraph, Asset);

void GraphNode::Connection::Describe(TypeInfo<Connection>& type)
{
    type.Field("port", &Connection::port).Field("node", &Connection::node).Field("input", &Connection::input);
}

void GraphNode::Describe(TypeInfo<GraphNode>& type)
{
    type.Field("name", &GraphNode::nodeName)
        .Field("inputs", &GraphNode::inputs)
        .Field("outputs", &GraphNode::outputs)
        .Field("connections", &GraphNode::connections);
}

bool GraphNode::HasPort(std::string_view port) const
{
    return std::ranges::find(inputs, port) != inputs.end() || std::ranges::find(outputs, port) != outputs.end();
}

void GraphNode::AddInput(std::string port)
{
    if (!HasPort(port))
        inputs.push_back(std::move(port));
}

void GraphNode::AddOutput(std::string port)
{
    if (!HasPort(port))
        outputs.push_back(std::move(port));
}

void GraphNode::RemovePort(std::string_view port)
{
    if (!HasPort(port))
        return;
    Disconnect(port);
    std::erase(inputs, port);
    std::erase(outputs, port);
}

bool GraphNode::IsConnected(std::string_view port) const
{
    return std::ranges::any_of(links, [&](const Link& link) { return link.port == port && link.node; });
}

Ref<GraphNode> GraphNode::ConnectedNode(std::string_view port) const
{
    for (const Link& link : links)
        if (link.port == port && link.node)
            return link.node;
    return nullptr;
}

void GraphNode::Connect(std::string_view port, GraphNode& other, std::string_view input)
{
    if (std::ranges::find(outputs, port) == outputs.end())
        Fail("{} has no output port \"{}\"", nodeName, port);
    if (std::ranges::find(other.inputs, input) == other.inputs.end())
        Fail("{} has no input port \"{}\"", other.nodeName, input);
    connections.push_back({std::string(port), other.nodeName, std::string(input)});
    links.push_back({std::string(port), Ref<GraphNode>(&other)});
    OnCreateConnection(port, other);
}

void GraphNode::Disconnect(std::string_view port)
{
    std::erase_if(connections, [&](const Connection& connection) { return connection.port == port; });
    std::erase_if(links, [&](const Link& link) { return link.port == port; });
    OnRemoveConnection(port);
}

Ref<Tracked> GraphNode::GetValue(std::string_view) const
{
    return nullptr;
}

void NodeGraph::Describe(TypeInfo<NodeGraph>& type)
{
    type.Field("nodes", &NodeGraph::nodes);
}

Ref<GraphNode> NodeGraph::FindNode(std::string_view name) const
{
    for (const Ref<GraphNode>& node : nodes)
        if (node && node->nodeName == name)
            return node;
    return nullptr;
}

void NodeGraph::AddNode(Ref<GraphNode> node)
{
    node->graph = Ref<NodeGraph>(this);
    nodes.push_back(node);
}

Tracked* NodeGraph::FindPart(std::string_view part, const Wanted& wanted)
{
    const Ref<GraphNode> node = FindNode(part);
    return node && wanted.accepts(*node) ? node.Get() : nullptr;
}

void NodeGraph::OnLoad()
{
    std::erase(nodes, nullptr);
    for (const Ref<GraphNode>& node : nodes) {
        node->graph = Ref<NodeGraph>(this);
        node->links.clear();
    }
    for (const Ref<GraphNode>& node : nodes) {
        for (const GraphNode::Connection& connection : node->connections) {
            const Ref<GraphNode> other = FindNode(connection.node);
            if (!other)
                Fail("{}: {} leads to a node \"{}\" that the graph lacks", Name(), node->nodeName, connection.node);
            if (std::ranges::find(node->outputs, connection.port) == node->outputs.end())
                Fail("{}: {} has no output port \"{}\"", Name(), node->nodeName, connection.port);
            if (std::ranges::find(other->inputs, connection.input) == other->inputs.end())
                Fail("{}: {} has no input port \"{}\"", Name(), other->nodeName, connection.input);
            node->links.push_back({connection.port, other});
        }
    }
    for (const Ref<GraphNode>& node : nodes)
        for (const GraphNode::Link& link : std::vector(node->links))
            node->OnCreateConnection(link.port, *link.node);
}

} // namespace Platform
