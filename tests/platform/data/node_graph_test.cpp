/*
 * Loads node graphs from JSON and checks that connections written by name become links between
 * nodes. Junction records the connection callbacks it receives, so a test can see that a node was
 * told as well as joined. A graph with a connection that cannot be made must fail to load.
 */
#include "platform/graph/node_graph.h"
#include "tests/support/scene_test.h"

namespace Platform {
namespace {

/// Remembers what it was told of its connections.
class Junction : public GraphNode {
public:
    // Returns the linked node itself, so OutputValue can be compared with ConnectedNode.
    Ref<Tracked> GetValue(std::string_view port) const override { return ConnectedNode(port); }
    void OnCreateConnection(std::string_view port, GraphNode&) override { heard.push_back(std::string(port)); }
    void OnRemoveConnection(std::string_view port) override { heard.push_back("-" + std::string(port)); }

    std::vector<std::string> heard;
};

REGISTER_CLASS(Junction, GraphNode);

class NodeGraphTest : public SceneTest {};

TEST_F(NodeGraphTest, ConnectionsWrittenByNameJoinTheNodesAndTellThem)
{
    // North names South before South has been read, so the link has to wait until both nodes
    // exist.
    Mount("crossing.json", R"({"type": "NodeGraph", "nodes": [
        {"type": "Junction", "name": "North", "outputs": ["south", "spare"], "connections": [{"port": "south", "node": "South", "input": "in"}]},
        {"type": "Junction", "name": "South", "inputs": ["in"]}]})");
    const Ref<NodeGraph> graph = Assets::Load<NodeGraph>("crossing");
    const Ref<Junction> north = graph->FindNode("North").As<Junction>();
    const Ref<GraphNode> south = Assets::Load<GraphNode>("crossing#South");
    EXPECT_EQ(north->ConnectedNode("south"), south);
    EXPECT_EQ(north->OutputValue("south"), south);
    EXPECT_FALSE(north->IsConnected("spare"));
    EXPECT_EQ(north->heard, std::vector<std::string>{"south"});
    EXPECT_EQ(south->Graph(), graph);

    // Removing a port also breaks its connection, and the node hears of it.
    north->RemovePort("south");
    EXPECT_FALSE(north->HasPort("south"));
    EXPECT_EQ(north->ConnectedNode("south"), nullptr);
    EXPECT_EQ(north->heard.back(), "-south");
}

TEST_F(NodeGraphTest, AConnectionToANodeOrPortThatIsNotThereIsAnError)
{
    Mount("lost.json", R"({"type": "NodeGraph", "nodes": [
        {"type": "Junction", "name": "North", "outputs": ["out"], "connections": [{"port": "out", "node": "Nowhere"}]}]})");
    EXPECT_THROW(Assets::Load<NodeGraph>("lost"), Error);
    // South exists here but has no input port to receive the connection.
    Mount("deaf.json", R"({"type": "NodeGraph", "nodes": [
        {"type": "Junction", "name": "North", "outputs": ["out"], "connections": [{"port": "out", "node": "South"}]},
        {"type": "Junction", "name": "South"}]})");
    EXPECT_THROW(Assets::Load<NodeGraph>("deaf"), Error);
}

} // namespace
} // namespace Platform
