/*
 * Checks the weighted choices and tables by which the city picks what appears: mixes of prefabs,
 * police vehicle lists by stars, and what an NPC drops. The mix tests build a distribution from
 * pairs, run it through one operation and compare the bare percentages, so the order of the
 * entries matters as well as their values. The last two tests call static functions or a list
 * built on the spot and need no scene of their own.
 */
#include "city/npc/statuses/base_status_npc.h"
#include "city/traffic/traffic_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class MixesTest : public GameTest {
protected:
    Ref<Object> a = Object::Create("A");
    Ref<Object> b = Object::Create("B");
    Ref<Object> c = Object::Create("C");

    PrefabDistribution Mix(std::initializer_list<std::pair<Ref<Object>, float>> chances)
    {
        PrefabDistribution mix;
        for (const auto& [prefab, percent] : chances)
            mix.Chances.push_back({prefab, percent});
        return mix;
    }

    static std::vector<float> Percents(const PrefabDistribution& mix)
    {
        std::vector<float> percents;
        for (const auto& chance : mix.Chances)
            percents.push_back(chance.Percent);
        return percents;
    }
};

TEST_F(MixesTest, WeightsBecomePercentagesWithTwoDecimals)
{
    EXPECT_EQ(Percents(Mix({{a, 1}, {b, 1}, {c, 2}}).Normalize()), (std::vector<float>{25, 25, 50}));
    // Three times 33.33 makes 99.99: the rounding is left as it is, and the missing hundredth is
    // given to none of them.
    EXPECT_EQ(Percents(Mix({{a, 1}, {b, 1}, {c, 1}}).Normalize()), (std::vector<float>{33.33f, 33.33f, 33.33f}));
}

TEST_F(MixesTest, MixesMergeByTheirWeightsAndBlendByNearness)
{
    const PrefabDistribution both[] = {Mix({{a, 50}, {b, 50}}), Mix({{a, 100}})};
    // a has 50 and 100, averaging 75; b has 50 in the first mix and is missing from the second,
    // which counts as 0, so it averages 25.
    EXPECT_EQ(Percents(PrefabDistribution::AverageDistribution(both)), (std::vector<float>{75, 25}));

    const std::pair<PrefabDistribution, float> near[] = {{Mix({{a, 100}}), 2}, {Mix({{b, 100}}), 4}};
    // The number beside a mix is a distance: a at 2 weighs twice as much as b at 4, which makes
    // two thirds and one third.
    EXPECT_EQ(Percents(PrefabDistribution::AverageDistanceDistribution(near)), (std::vector<float>{66.67f, 33.33f}));

    // A share that ends below a tenth of a percent is dropped.
    const std::pair<PrefabDistribution, float> far[] = {{Mix({{a, 99.95f}, {c, 0.05f}}), 1}};
    // The dropped entry stays in the list with 0, and the one left over is brought up to 100.
    EXPECT_EQ(Percents(PrefabDistribution::AverageDistanceDistribution(far)), (std::vector<float>{100, 0}));
}

TEST_F(MixesTest, ADrawFollowsTheWeights)
{
    const PrefabDistribution mix = Mix({{a, 90}, {b, 10}, {c, 0}});
    int drawnA = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const Ref<Object> drawn = mix.GetRandomPrefab();
        EXPECT_NE(drawn, c);
        drawnA += drawn == a ? 1 : 0;
    }
    // A thousand draws at 90 percent spread by about 9.5 round 900, so a margin of 40 is over four
    // times that and chance hardly ever fails the test.
    EXPECT_NEAR(drawnA, 900, 40);
}

TEST_F(MixesTest, PoliceListsGoByStarsAndTheirNumberByTheTable)
{
    CopsSpawnLists lists;
    for (int list = 0; list < 5; ++list)
        lists.m_Details.push_back(Assets::Create<SpawnVehicleList>());
    EXPECT_EQ(lists.GetListByStar(0), lists.m_Details[0]);
    EXPECT_EQ(lists.GetListByStar(1), lists.m_Details[0]);
    // Stars count from 1 while lists count from 0, and both ends are clamped: 0 stars takes the
    // first list and 9 the last of the five.
    EXPECT_EQ(lists.GetListByStar(9), lists.m_Details[4]);
    const int expected[] = {0, 1, 2, 2, 3, 5, 12};
    for (int stars = 0; stars <= 6; ++stars)
        EXPECT_EQ(TrafficManager::CalculateMaxCopsVehicle(stars, 2), expected[stars]) << stars;
}

TEST_F(MixesTest, NoMoneyDropsWhileThePlayerIsAtAQuarterOfHealthOrLess)
{
    using Drops = BaseStatusNPC::Drops;
    const auto money = [](const Drops& drops) { return drops.money; };
    EXPECT_TRUE(money(BaseStatusNPC::ChooseDrops(0.26f, false, false, false, false)));
    // The limit itself belongs to the low side: exactly a quarter gives no money, while 0.26 does.
    EXPECT_FALSE(money(BaseStatusNPC::ChooseDrops(0.25f, false, false, false, false)));
    EXPECT_TRUE(BaseStatusNPC::ChooseDrops(0.25f, false, false, true, false).healthPack);
    const Drops robot = BaseStatusNPC::ChooseDrops(1, true, true, true, true);
    EXPECT_TRUE(robot.energy && !robot.money && !robot.healthPack);
    EXPECT_FALSE(BaseStatusNPC::ChooseDrops(1, true, false, true, true).money);
}

} // namespace
} // namespace Game
