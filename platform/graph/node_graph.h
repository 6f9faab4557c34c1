#pragma once

#include "platform/data/asset.h"

namespace Platform {

class NodeGraph;

/// One node of a graph asset: named input and output ports, and connections from its outputs to inputs of other nodes
/// of the same graph. A subclass gives its ports a meaning through `GetValue` and hears of each change of its links.
class GraphNode : public Asset {
public:
    /// An output port joined to an input port of another node, named in the data by the node's name.
    struct Connection {
        static void Describe(TypeInfo<Connection>& type);

        std::string port;
        std::string node;
        std::string input = "enter";
    };

    static void Describe(TypeInfo<GraphNode>& type);

    Ref<NodeGraph> Graph() const { return graph; }

    bool HasPort(std::string_view port) const;
    void AddInput(std::string port);
    void AddOutput(std::string port);
    /// Also drops its connections.
    void RemovePort(std::string_view port);

    bool IsConnected(std::string_view port) const;
    /// The node at the other end of the port's first connection, or none.
    Ref<GraphNode> ConnectedNode(std::string_view port) const;
    /// What the node that owns `port` says the port carries.
    Ref<Tracked> OutputValue(std::string_view port) const { return GetValue(port); }

    /// From an output of this node to an input of `other`; both ports must exist.
    void Connect(std::string_view port, GraphNode& other, std::string_view input);
    void Disconnect(std::string_view port);

    /// What an output port carries. None by default.
    virtual Ref<Tracked> GetValue(std::string_view port) const;
    /// After a connection from `port` of this node has been made.
    virtual void OnCreateConnection(std::string_view /*port*/, GraphNode& /*other*/) {}
    /// After the connections of `port` have gone.
    virtual void OnRemoveConnection(std::string_view /*port*/) {}

    std::string nodeName;
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    std::vector<Connection> connections;

private:
    friend class NodeGraph;

    struct Link {
        std::string port;
        Ref<GraphNode> node;
    };

    std::vector<Link> links; ///< `connections` resolved, in their order
    Ref<NodeGraph> graph;
};

/// A graph of nodes kept as an asset. Its nodes are written in place in "nodes", each with a "name" that the
/// connections and "@file#name" use.
class NodeGraph : public Asset {
public:
    static void Describe(TypeInfo<NodeGraph>& type);

    Ref<GraphNode> FindNode(std::string_view name) const;
    /// Adds a node made in code.
    void AddNode(Ref<GraphNode> node);

    Tracked* FindPart(std::string_view part, const Wanted& wanted) override;

    std::vector<Ref<GraphNode>> nodes;

protected:
    /// Joins the nodes' connections and tells each node of them. A connection to a node or port that does not exist
    /// is an error naming both.
    void OnLoad() override;
};

} // namespace Platform
