#include "tools/content/missions/frost_watch.h"

#include "platform/data/json.h"
#include "tools/content/recipe.h"

namespace Content {

using namespace Platform;
using Game::FreezeroBehaviourState;

Ref<Game::FreezeroBehaviourGraph> FrostWatch()
{
    const Ref<Game::FreezeroBehaviourGraph> graph = Assets::Create<Game::FreezeroBehaviourGraph>();
    const auto state = [&](std::string name, Ref<Game::StateSystem::StateAction> action) {
        const Ref<FreezeroBehaviourState> state = Assets::Create<FreezeroBehaviourState>();
        state->nodeName = std::move(name);
        state->AddInput("Enter");
        state->m_Actions.push_back(action);
        graph->AddNode(state);
        return state;
    };
    const Ref<FreezeroBehaviourState> watch = state("Watch", Assets::Create<Game::RunToTarget>());
    const Ref<FreezeroBehaviourState> strike = state("Strike", Assets::Create<Game::AttackTarget>());

    // Nothing to ask: once it has the hero in view it goes for him.
    watch->CreateProcessedTransition().SetTruePortName("Ready");
    watch->AddInstanceOutput("Ready");
    watch->Connect("Ready", *strike, "Enter");
    graph->SetStartState(watch);
    return graph;
}

namespace {

/// An asset written in place: its fields and its class.
Value InPlace(const Tracked& asset)
{
    const Type& type = Types::Require(asset);
    Value table = type.WriteFields(&asset);
    table["type"] = type.Name();
    return table;
}

/// References to assets made in code, written in place instead.
void WriteInPlace(Value& list)
{
    for (Value& entry : list.EditList())
        if (entry.IsReference() && entry.AsReference())
            entry = InPlace(*entry.AsReference());
}

} // namespace

std::string GraphJson(const NodeGraph& graph)
{
    Value file = InPlace(graph);
    Value::List nodes;
    for (const Ref<GraphNode>& node : graph.nodes) {
        Value& written = nodes.emplace_back(InPlace(*node));
        if (written.Find("m_Actions"))
            WriteInPlace(written["m_Actions"]);
        for (const char* transitions : {"m_ProcessedTransitions", "m_EventTransitions"})
            if (written.Find(transitions))
                for (Value& transition : written[transitions].EditList())
                    WriteInPlace(transition["m_Decisions"]);
    }
    file["nodes"] = std::move(nodes);
    return PrintJson(file, JsonLayout::Indented) + "\n";
}

namespace {

void WriteFrostWatch(Output& output)
{
    // The graph's classes and its editing are the game's code, which the build does not follow by itself.
    output.DependOn("quests/bosses");
    output.Write("graphs/bosses/frost_watch.json", GraphJson(*FrostWatch()));
}

// The graph's assets are the game's own, which are not to be made on two threads at once.
const Recipe frostWatch("missions/frost_watch", &WriteFrostWatch, Stage::Pictures);

} // namespace
} // namespace Content
