/*
 * Checks the rules by which one car's way over a junction bars another's. Both tests go through
 * the same round: one car enters a way, then a second asks whether its own is free, at a time
 * handed in as a plain number, so that nothing waits on a clock. The first test goes through pairs
 * of ways; the second covers what ends a hold and what a second entry by the same car does.
 */
#include "city/traffic/junction_crossings.h"

#include <gtest/gtest.h>

namespace Game::Traffic {
namespace {

// A junction of a road along x (lanes at z = -3 eastbound, +3 westbound) and one along z (lanes at x = +2
// northbound, -2 southbound); the lanes stop 8 short of the middle.
using Way = JunctionCrossings::Way;
const Way NorthboundStraight{{2, 0.5f, -8}, {2, 0.5f, 8}};
const Way SouthboundStraight{{-2, 0.5f, 8}, {-2, 0.5f, -8}};
const Way SouthboundLeft{{-2, 0.5f, 8}, {8, 0.5f, -3}}; // turns east
const Way EastboundLeft{{-8, 0.5f, -3}, {2, 0.5f, 8}};  // turns north
const Way EastboundStraight{{-8, 0.5f, -3}, {8, 0.5f, -3}};
const Way NorthboundRight{{2, 0.5f, -8}, {8, 0.5f, -3}}; // turns east, into the same lane as EastboundStraight

struct Case {
    const char* name;
    Way first;
    Way second;
    bool secondMayGo;
};

TEST(JunctionCrossingsTest, ACarCrossesOnlyWhenNoWayAcrossItsOwnIsTaken)
{
    const RoadMapPoint junction{.Point = {0, 0, 0}};
    const Case cases[] = {
        {"two left turns across each other", SouthboundLeft, EastboundLeft, false},
        {"straight on across a straight on", NorthboundStraight, EastboundStraight, false},
        {"a right turn into the lane of a car straight on", EastboundStraight, NorthboundRight, false},
        {"straight on both ways, side by side", NorthboundStraight, SouthboundStraight, true},
        {"a car behind in the same lane, turning elsewhere", EastboundStraight, EastboundLeft, true},
    };
    for (const Case& c : cases) {
        // A fresh register for each case, or the way still held from the case before would decide
        // this one too.
        JunctionCrossings crossings;
        // A car is told apart by the address handed in, so two local variables are enough to stand
        // for two cars.
        const int first = 1, second = 2;
        ASSERT_TRUE(crossings.IsFree(junction, c.first, &first, 0)) << c.name;
        crossings.Enter(junction, c.first, &first, 0);
        EXPECT_EQ(crossings.IsFree(junction, c.second, &second, 1), c.secondMayGo) << c.name;
        EXPECT_TRUE(crossings.IsFree(junction, c.first, &first, 1)) << c.name << ": its own way is no hindrance";
    }
}

TEST(JunctionCrossingsTest, AWayIsFreeAgainWhenItsCarIsThroughOrStuckTooLong)
{
    const RoadMapPoint junction{.Point = {0, 0, 0}}, elsewhere{.Point = {100, 0, 0}};
    JunctionCrossings crossings;
    const int first = 1, second = 2;
    crossings.Enter(junction, SouthboundLeft, &first, 10);
    EXPECT_FALSE(crossings.IsFree(junction, EastboundLeft, &second, 11));
    EXPECT_TRUE(crossings.IsFree(elsewhere, EastboundLeft, &second, 11)) << "another junction";
    // The way was entered at 10, so this asks at the very moment the limit is reached: the limit
    // itself already counts as over.
    EXPECT_TRUE(crossings.IsFree(junction, EastboundLeft, &second, 10 + JunctionCrossings::HoldLimit));
    // After leaving, the question is put at 11 again, when the hold still barred the way above; so
    // it is the leaving that frees it and not the time.
    crossings.Leave(&first);
    EXPECT_TRUE(crossings.IsFree(junction, EastboundLeft, &second, 11));
    EXPECT_EQ(crossings.Count(), 0);
    crossings.Enter(junction, SouthboundLeft, &first, 20);
    crossings.Enter(junction, SouthboundStraight, &first, 21);
    EXPECT_EQ(crossings.Count(), 1) << "a car takes one way at a time";
}

} // namespace
} // namespace Game::Traffic
