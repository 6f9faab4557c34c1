/*
 * Checks that a minimap snapshot is refused when there is no map, and how the picture's name and
 * path are put together.
 */
#include "navigation/minimap/snapshot_for_mini_map.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class SnapshotTest : public GameTest {};

TEST_F(SnapshotTest, NeedsAMapAndNamesItsPictureBySceneSizeAndTime)
{
    EXPECT_THROW(SnapShotForMiniMap::CreateNewMinimapSnapshot({1024, 1024}, {1200, 1200}), Error);
    std::string name;
    const std::string path = SnapShotForMiniMap::SnapshotName(512, 256, name);
    EXPECT_TRUE(name.starts_with("MapSnapshot_"));
    // Width comes before height, and the fixed date shows that the test does not run on the real
    // clock.
    EXPECT_TRUE(name.find("_512x256_2030-06-15_") != std::string::npos) << name;
    EXPECT_TRUE(path.ends_with("/Prefabs/Managers/MiniMap/Resources/" + name + ".png"));
}

} // namespace
} // namespace Game
