/*
 * Builds graphs of Junction nodes from JSON and follows a connection from loading to removal.
 * Junction keeps a log of its callbacks, with a minus sign for a removal, so order and port can be
 * compared directly. The second test feeds in connections that cannot be made and requires an
 * Error that names both the asset and the missing node or port.
 */
#include "platform/graph/node_graph.h"
#include "tests/support/scene_test.h"

namespace Platform {
namespace {

/// Remembers what it was told of its connections.
class Junction : public GraphNode {
public:
    Ref<Tracked> GetValue(std::string_view port) const override { return ConnectedNode(port); }
    void OnCreateConnection(std::string_view port, GraphNode&) override { heard.push_back(std::string(port)); }
    void OnRemoveConnection(std::string_view port) override { heard.push_back("-" + std::string(port)); }

    std::vector<std::string> heard;
};

REGISTER_CLASS(Junction, GraphNode);

class NodeGraphTest : public SceneTest {};

TEST_F(NodeGraphTest, ConnectionsWrittenByNameJoinTheNodesAndTellThem)
{
    Mount("crossing.json", R"({"type": "NodeGraph", "nodes": [
        {"type": "Junction", "name": "North", "outputs": ["south", "spare"], "connections": [{"port": "south", "node": "South", "input": "in"}]},
        {"type": "Junction", "name": "South", "inputs": ["in"]}]})");
    const Ref<NodeGraph> graph = Assets::Load<NodeGraph>("crossing");
    const Ref<Junction> north = graph->FindNode("North").As<Junction>();
    // The part after # picks out a single node, which must be the same object that the graph
    // holds.
    const Ref<GraphNode> south = Assets::Load<GraphNode>("crossing#South");
    EXPECT_EQ(north->ConnectedNode("south"), south);
    EXPECT_EQ(north->OutputValue("south"), south);
    EXPECT_FALSE(north->IsConnected("spare"));
    EXPECT_EQ(north->heard, std::vector<std::string>{"south"});
    EXPECT_EQ(south->Graph(), graph);

    // The connection goes with its port, and the removal is logged last.
    north->RemovePort("south");
    EXPECT_FALSE(north->HasPort("south"));
    EXPECT_EQ(north->ConnectedNode("south"), nullptr);
    EXPECT_EQ(north->heard.back(), "-south");
}

TEST_F(NodeGraphTest, AConnectionToANodeOrPortThatIsNotThereIsAnError)
{
    // A node list goes with the words its error must contain: an unknown node, a connection
    // without "input", which falls back to "enter", and an output port that North does not
    // declare.
    const std::pair<std::string, std::string> faults[] = {
        {R"({"type": "Junction", "name": "North", "outputs": ["out"], "connections": [{"port": "out", "node": "Nowhere"}]})",
         "\"Nowhere\""},
        {R"({"type": "Junction", "name": "North", "outputs": ["out"], "connections": [{"port": "out", "node": "South"}]},
            {"type": "Junction", "name": "South"})",
         "no input port \"enter\""},
        {R"({"type": "Junction", "name": "North", "connections": [{"port": "out", "node": "North"}]})",
         "no output port \"out\""},
    };
    for (int i = 0; const auto& [nodes, fault] : faults) {
        // A new name per case shows that the message names the asset being loaded.
        const std::string name = fmt::format("lost{}", i++);
        // Doubled braces are literal ones for fmt; the single {} takes the nodes.
        Mount(name + ".json", fmt::format(R"({{"type": "NodeGraph", "nodes": [{}]}})", nodes));
        try {
            Assets::Load<NodeGraph>(name);
            ADD_FAILURE() << name << " loaded";
        } catch (const Error& error) {
            EXPECT_NE(std::string_view(error.what()).find(name), std::string_view::npos) << error.what();
            EXPECT_NE(std::string_view(error.what()).find(fault), std::string_view::npos) << error.what();
        }
    }
}

} // namespace
} // namespace Platform
