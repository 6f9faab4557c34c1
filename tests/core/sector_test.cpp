/*
 * Follows the grid of sectors around a camera. The fixture keeps the latest lists given to the two
 * listeners, and the tests move, kill or remove the viewer, let more than two seconds pass for the
 * grid to update, and compare the lists.
 */
#include "core/sectors/sector_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using Sectors = SectorManager::Sectors;

class SectorTest : public GameTest {
protected:
    SectorTest()
    {
        grid->AddOnActivateListener(grid.Get(), [this](const Sectors& sectors) { activated = sectors; });
        grid->AddOnDeactivateListener(grid.Get(), [this](const Sectors& sectors) { deactivated = sectors; });
        // This first step settles the grid around sector 55 without filling `activated`, which the
        // loop in the fast viewer's test relies on.
        RunSteps();
    }

    Ref<Object> viewer = Build(R"({"tag": "MainCamera", "position": [50, 0, 50], "Camera": {}})");
    Ref<SectorManager> grid = Make<SectorManager>();
    Sectors activated;
    Sectors deactivated;
};

TEST_F(SectorTest, TheGridNumbersItsSectorsAlongXFirst)
{
    // Lower edges belong to the grid and upper ones do not. The number is ten times the z index
    // plus the x index: x = 150, z = 50 gives 5 * 10 + 6 = 56.
    const std::pair<Vector3, int> cases[] = {
        {{-500, 0, -500}, 0}, {{499.9f, 0, 499.9f}, 99}, {{500, 0, 0}, -1}, {{-500.1f, 0, 0}, -1}, {{NAN, 0, 0}, -1}};
    for (const auto& [position, sector] : cases)
        EXPECT_EQ(grid->GetSector(position), sector);
    EXPECT_EQ(grid->GetAroundSectors(0), (Sectors{10, 1, 11, 0}));
    EXPECT_EQ(grid->GetAllActiveSectors(), (Sectors{44, 54, 64, 45, 65, 46, 56, 66, 55, 55}));
}

TEST_F(SectorTest, AFastViewerAlsoWakesTheBlockAhead)
{
    while (activated.empty()) {
        viewer->Translate({20 * Time::step, 0, 0});
        RunSteps();
    }
    // Around the new centre 56 the column of 57 wakes, and the block ahead adds that of 58.
    EXPECT_EQ(activated, (Sectors{47, 57, 67, 48, 58, 68}));
    EXPECT_EQ(deactivated, (Sectors{44, 54, 64}));
}

TEST_F(SectorTest, ADeathSwitchesEverythingOffForOneUpdate)
{
    grid->PlayerDieEvent();
    RunSeconds(2.1);
    EXPECT_EQ(deactivated, grid->GetAroundSectors(55));
    EXPECT_TRUE(activated.empty());
    RunSeconds(2);
    EXPECT_EQ(activated, grid->GetAroundSectors(55));
}

TEST_F(SectorTest, WhileNoCameraViewsTheGridStaysWhereTheViewerWasAndThenFollowsTheNextCamera)
{
    Destroy(viewer);
    RunSeconds(2.1);
    EXPECT_EQ(grid->GetAllActiveSectors(), (Sectors{44, 54, 64, 45, 65, 46, 56, 66, 55, 55}));
    Build(R"({"tag": "MainCamera", "position": [150, 0, 50], "Camera": {}})");
    RunSeconds(2.1);
    EXPECT_EQ(deactivated, (Sectors{44, 54, 64}));
    EXPECT_EQ(grid->GetSector(grid->DynamicWorldCenter()), 56);
}

} // namespace
} // namespace Game
