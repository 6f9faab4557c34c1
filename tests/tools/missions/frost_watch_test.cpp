// Freezero's graph as the content build puts it together, against the file that the game loads.
#include "platform/data/content_files.h"
#include "tests/support/game_test.h"
#include "tools/content/missions/frost_watch.h"

using namespace Platform;
using namespace Game::StateSystem;

namespace Content {
namespace {

using State = BehaviourState<Game::FreezeroBoss>;

std::string NameOf(const Ref<State>& state)
{
    // A port that leads nowhere has no state, so it gets a name of its own, which compares and
    // prints like the others.
    return state ? state->nodeName : "(none)";
}

std::vector<std::string> ClassesOf(const auto& assets)
{
    // The names keep the order of the list, so comparing two results checks number, order and
    // class, but not the values that the assets hold.
    std::vector<std::string> classes;
    for (const auto& asset : assets)
        classes.push_back(asset ? Types::Require(*asset).Name() : "(none)");
    return classes;
}

class FrostWatchTest : public GameTest {};

TEST_F(FrostWatchTest, TheGraphBuiltByItsEditingLoadsBackFromTheGamesFileNodeByNode)
{
    const Ref<Game::FreezeroBehaviourGraph> built = FrostWatch();
    // The text must match exactly, so a change to FrostWatch() that has not been written to the
    // file fails here, even if the file still loads.
    EXPECT_EQ(ContentFiles::Read("graphs/bosses/frost_watch.json"), GraphJson(*built));

    const auto loaded = Assets::Load<Game::FreezeroBehaviourGraph>("graphs/bosses/frost_watch");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(NameOf(loaded->StartState()), "Watch");
    EXPECT_EQ(NameOf(built->StartState()), "Watch");
    // The nodes are compared by their place in the list, so their order counts. The sizes must
    // agree first, as the loop uses one index for both lists.
    ASSERT_EQ(loaded->nodes.size(), built->nodes.size());
    for (std::size_t n = 0; n < built->nodes.size(); ++n) {
        // The details below exist only on states of this boss, so a node that is not one stops the
        // test here.
        const Ref<State> made = built->nodes[n].As<State>(), read = loaded->nodes[n].As<State>();
        ASSERT_TRUE(made && read) << n;
        SCOPED_TRACE(made->nodeName);
        EXPECT_EQ(read->nodeName, made->nodeName);
        EXPECT_EQ(Types::Require(*read).Name(), Types::Require(*made).Name());
        EXPECT_EQ(read->inputs, made->inputs);
        EXPECT_EQ(read->outputs, made->outputs);
        EXPECT_EQ(ClassesOf(read->Actions()), ClassesOf(made->Actions()));

        ASSERT_EQ(read->ProcessedTransitions().size(), made->ProcessedTransitions().size());
        for (std::size_t t = 0; t < made->ProcessedTransitions().size(); ++t) {
            // Here a comes from the built graph and b from the loaded one.
            ProcessedTransitionOf<Game::FreezeroBoss>&a = made->ProcessedTransitions()[t],
            &b = read->ProcessedTransitions()[t];
            EXPECT_EQ(b.TruePortName(), a.TruePortName()) << t;
            EXPECT_EQ(b.FalsePortName(), a.FalsePortName()) << t;
            // The two graphs hold different state objects, so the states at the ends are compared
            // by name and not by reference.
            EXPECT_EQ(NameOf(b.TrueState()), NameOf(a.TrueState())) << t;
            EXPECT_EQ(NameOf(b.FalseState()), NameOf(a.FalseState())) << t;
            EXPECT_EQ(ClassesOf(b.Decisions()), ClassesOf(a.Decisions())) << t;
        }
        ASSERT_EQ(read->EventTransitions().size(), made->EventTransitions().size());
        for (std::size_t t = 0; t < made->EventTransitions().size(); ++t) {
            EventTransition<Game::FreezeroBoss>&a = made->EventTransitions()[t], &b = read->EventTransitions()[t];
            EXPECT_EQ(b.PortName(), a.PortName()) << t;
            EXPECT_EQ(NameOf(b.DestinationState()), NameOf(a.DestinationState())) << t;
            EXPECT_EQ(ClassesOf(b.Decisions()), ClassesOf(a.Decisions())) << t;
        }
    }

    // What the boss does with it: from watching to striking, at the first step.
    const Ref<State> watch = loaded->StartState();
    // The next line takes the first transition, so there must be one; asking for exactly one also
    // shows that no other transition of this kind competes with the strike.
    ASSERT_EQ(watch->ProcessedTransitions().size(), 1u);
    EXPECT_EQ(NameOf(watch->ProcessedTransitions()[0].TrueState()), "Strike");
}

} // namespace
} // namespace Content
