/*
 * Checks the arithmetic on angular sectors that tells which directions around a point are blocked
 * and which are free. Angles are in degrees from -180 to 180, and a sector runs from its left edge
 * to its right, if need be across the seam at 180. A collider becomes a blocked sector,
 * overlapping sectors are merged, and the inverse gives the gaps between them.
 */
#include "city/navigation/collider_utility.h"
#include "platform/physics/collider.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class ColliderUtilityTest : public GameTest {
protected:
    static BorderInfo Sector(float left, float right)
    {
        return {.Left = {.AngleNorm = left}, .Right = {.AngleNorm = right}};
    }

    // The edges are rounded to whole degrees so that the lists can be compared exactly.
    static std::vector<std::pair<float, float>> Angles(const std::vector<BorderInfo>& borders)
    {
        std::vector<std::pair<float, float>> angles;
        for (const BorderInfo& border : borders)
            angles.emplace_back(std::round(border.Left.AngleNorm), std::round(border.Right.AngleNorm));
        return angles;
    }
};

TEST_F(ColliderUtilityTest, ABoxAheadBlocksASectorAroundItAndLeavesTheRestFree)
{
    const Ref<Collider> box = Build<Collider>(R"({"position": [10, 0, 0], "BoxCollider": {"size": [2, 2, 2]}})");
    const BorderInfo blocked = ColliderUtility::GetBorderInfo(box, {});
    // The near face is at x = 10 - 1 = 9 and its corners are 1 to each side, so the edges lie at
    // about 6.34 degrees either way.
    EXPECT_NEAR(blocked.Left.AngleNorm, -Degrees(std::atan2(1.0f, 9.0f)), 0.01f);
    EXPECT_NEAR(blocked.Right.AngleNorm, Degrees(std::atan2(1.0f, 9.0f)), 0.01f);
    const std::vector<BorderInfo> free = ColliderUtility::Inverse({blocked});
    // The free sector runs from 6.34 across the seam to -6.34. It holds 90 and -90, but the seam
    // itself, written as 180 or -180, counts as outside.
    const std::pair<float, bool> cases[] = {{0, false}, {90, true}, {-90, true}, {180, false}, {-180, false}};
    for (const auto& [angle, open] : cases)
        EXPECT_EQ(ColliderUtility::Contains(free, angle), open) << angle;
}

TEST_F(ColliderUtilityTest, OverlapsMergeAndTheGapsBetweenSectorsAreFree)
{
    std::vector<BorderInfo> borders{Sector(-30, 10), Sector(0, 40)};
    // Sorting also merges in place: -30 to 10 and 0 to 40 overlap, so one sector from -30 to 40
    // remains.
    BorderInfoMeneger::Instance().SortBorderInfos(borders);
    EXPECT_EQ(Angles(borders), (std::vector<std::pair<float, float>>{{-30, 40}}));

    const std::vector<BorderInfo> free = ColliderUtility::Inverse({Sector(-30, -10), Sector(10, 30)});
    // The second gap starts at 30, passes the seam and ends at -30, so its left edge is greater
    // than its right.
    EXPECT_EQ(Angles(free), (std::vector<std::pair<float, float>>{{-10, 10}, {30, -30}}));
    EXPECT_FALSE(ColliderUtility::Contains(free, 20));
    EXPECT_FALSE(ColliderUtility::Contains(free, 10)); // an edge is outside
    EXPECT_TRUE(ColliderUtility::Contains(free, 0));
}

TEST_F(ColliderUtilityTest, ASectorAcrossTheSeamHoldsBothSidesOfIt)
{
    const BorderInfo seam = Sector(170, -170);
    EXPECT_TRUE(seam.SectorContains(175));
    EXPECT_TRUE(seam.SectorContains(-175));
    EXPECT_FALSE(seam.SectorContains(180));
}

TEST_F(ColliderUtilityTest, OnBareAnglesAnEdgeAtTheSeamCountsAsNoughtToo)
{
    // A sector's own edge at 180 stays where it is; of three bare angles each is reduced, so (170, 180) turns into
    // the sector across the seam from 170 to 0.
    const BorderInfo upToTheSeam = Sector(170, 180);
    const BorderInfoMeneger& sectors = BorderInfoMeneger::Instance();
    // With 180 reduced to 0 the sector covers 170 up to the seam and then the negative angles up
    // to 0. That is why -10 is inside for bare angles, while 10 is outside either way.
    const std::tuple<float, bool, bool> cases[] = {{175, true, true}, {-10, false, true}, {10, false, false}};
    for (const auto& [angle, ofSector, ofBareAngles] : cases) {
        EXPECT_EQ(upToTheSeam.SectorContains(angle), ofSector) << angle;
        EXPECT_EQ(sectors.SectorContains(170, 180, angle), ofBareAngles) << angle;
    }
}

} // namespace
} // namespace Game
