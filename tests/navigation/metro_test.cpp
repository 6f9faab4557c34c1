#include "character/managers/player_die_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "city/factions/factions_manager.h"
#include "navigation/metro/cutscene.h"
#include "navigation/metro/metro.h"
#include "platform/ui/controls/control.h"
#include "tests/support/game_test.h"

namespace Game::GlobalComponent {
namespace {

/// A step that ends when the test says so.
class HeldStep : public Cutscene {
public:
    static void Describe(TypeInfo<HeldStep>&) {}
    void Finish() { EndScene(true); }
};

REGISTER_CLASS(HeldStep, Cutscene);

/// A cutscene of two frames: the first holds two steps, the first of them its main one; the second frame is empty.
class CutsceneTest : public GameTest {
protected:
    CutsceneTest()
    {
        deaths = Build<PlayerDieManager>(R"({"name": "Deaths", "PlayerDieManager": {}})");
        cutscene = Build<CutsceneManager>(R"({"name": "Scene", "CutsceneManager": {"Scenes": [
            {"Name": "One", "Scenes": ["Main:HeldStep", "Other:HeldStep"], "Time": 3, "EndMainAction": true},
            {"Name": "Two", "Scenes": [], "Time": 1}]},
            "children": [{"name": "Main", "HeldStep": {"IsMainAction": true}}, {"name": "Other", "HeldStep": {}}]})");
        main = cutscene->GetObject().Find("Main")->GetComponent<HeldStep>();
        other = cutscene->GetObject().Find("Other")->GetComponent<HeldStep>();
        cutscene->Init([this] { ++ended; }, [this] { ++forced; });
    }

    Ref<PlayerDieManager> deaths;
    Ref<CutsceneManager> cutscene;
    Ref<HeldStep> main;
    Ref<HeldStep> other;
    int ended = 0;
    int forced = 0;
};

TEST_F(CutsceneTest, TheMainStepEndsItsFrameAndTheCutsceneEndsNormally)
{
    EXPECT_TRUE(main->IsPlaying && other->IsPlaying);
    main->Finish();
    // The other step ends with its frame; the empty frame after it has nothing playing and ends at once.
    EXPECT_FALSE(other->IsPlaying);
    EXPECT_EQ(cutscene->CurrentIndex(), 1);
    EXPECT_FALSE(cutscene->Inited());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(forced, 0);
}

TEST_F(CutsceneTest, AFrameThatOutlastsItsTimeAbandonsTheCutscene)
{
    other->Finish(); // the main step still plays
    EXPECT_TRUE(cutscene->Inited());
    RunSeconds(3.1);
    EXPECT_FALSE(cutscene->Inited());
    EXPECT_FALSE(main->IsPlaying);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(forced, 1);
}

TEST_F(CutsceneTest, ThePlayersDeathAbandonsIt)
{
    deaths->PlayerDiedEvent(0);
    EXPECT_FALSE(cutscene->Inited());
    EXPECT_EQ(forced, 1);
    EXPECT_FALSE(main->IsPlaying || other->IsPlaying);
    // Heard once: a later death is not this cutscene's business.
    deaths->PlayerDiedEvent(0);
    EXPECT_EQ(forced, 1);
}

/// A metro of one station without cutscenes, and the police's relation with the player.
class MetroTest : public GameTest {
protected:
    MetroTest()
    {
        factions = Build<FactionsManager>(R"({"FactionsManager": {"m_RelationManager": {"type": "RelationManager"}}})");
        metro = Build<MetroManager>(R"({"name": "MetroManager", "MetroManager": {}})");
        station = Build<Metro>(R"({"name": "Station", "Metro": {}})");
        RunFrames();
    }

    float RideWithPolice(float relation)
    {
        factions->ChangePlayerRelations(Faction::Police, relation - factions->GetPlayerRelationsValue(Faction::Police));
        metro->InMetro = false;
        metro->CurrentMetro = station;
        metro->GetInMetro();
        return factions->GetPlayerRelationsValue(Faction::Police);
    }

    Ref<FactionsManager> factions;
    Ref<MetroManager> metro;
    Ref<Metro> station;
};

TEST_F(MetroTest, GoingDownForgivesOneOrTwoStarsByFour)
{
    struct Case {
        float before;
        float after;
    };
    const Case cases[] = {{-5.5f, -1.5f}, {-7, -7}, {-1, -1}, {-2, 2}, {3, 7}, {6, 6}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.before);
        EXPECT_NEAR(RideWithPolice(test.before), test.after, 1e-4);
    }
}

TEST_F(MetroTest, ARideIsTakenOnlyFromAStationToAChosenOne)
{
    metro->CurrentMetro = {};
    metro->GetInMetro();
    EXPECT_FALSE(metro->InMetro);
    metro->CurrentMetro = station;
    metro->TakeTheSubway(); // no destination yet
    EXPECT_EQ(metro->CurrentMetro, station);
    EXPECT_EQ(metro->Metros.size(), 1u);
    metro->RegisterMetro(station);
    EXPECT_EQ(metro->Metros.size(), 1u);
}

TEST_F(GameTest, TheGetInButtonGoesWhenTheCurrentFormWalksAway)
{
    const Ref<Object> first = Build(R"({"name": "First", "Player": {}})");
    const Ref<Object> second = Build(R"({"name": "Second", "position": [30, 0, 0], "Player": {}})");
    const Ref<PlayerManager> players = Make<PlayerManager>("Players");
    players->Player = first->GetComponent<Player>();
    const Ref<Object> button = Build(R"({"name": "GetIn", "Widget": {}, "Button": {}})");
    Make<PlayerInteractionsManager>("Interactions")->GetInMetroButton = button->GetComponent<Platform::Button>();
    const Ref<MetroManager> metro = Build<MetroManager>(R"({"name": "Metro", "MetroManager": {}})");
    metro->CurrentMetro = Build<Metro>(R"({"name": "Station", "Metro": {}})");
    RunSeconds(2.1);
    EXPECT_TRUE(button->IsActiveSelf()) << "the hero stands at the station";
    // A change of form leaves the first one at the station; the one now played is 30 away.
    players->Player = second->GetComponent<Player>();
    RunSeconds(2.1);
    EXPECT_FALSE(button->IsActiveSelf());
}

} // namespace
} // namespace Game::GlobalComponent
