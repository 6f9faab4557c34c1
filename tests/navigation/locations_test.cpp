/*
 * Checks the two ends of visiting a location: the teleport through a darkened screen, and the
 * choice of the nearest interest point inside a map. The teleport runs over several frames, so its
 * test starts it, lets time pass and then looks at what was restored. The interest point test
 * needs no scene and works on a plain list.
 */
#include "navigation/locations/location_info.h"
#include "navigation/locations/locations_manager.h"
#include "platform/ui/image.h"
#include "tests/support/game_test.h"

namespace Game::Locations {
namespace {

/// A door whose interior has no scene, so that the hero can never be put inside.
class Door : public Component, public ILocationExterior {
public:
    static void Describe(TypeInfo<Door>&) {}
    // An empty reference: this door offers no place to come out at.
    Ref<Object> GetExitPoint() const override { return {}; }
};

REGISTER_CLASS(Door, Component);

class LocationsTest : public GameTest {
protected:
    LocationsTest()
    {
        manager = Build<LocationsManager>(R"({"name": "Locations", "LocationsManager": {"timeForDimming": 0.2,
            "blackScreen": "Black:Image", "uiGame": "Hud"},
            "children": [{"name": "Black", "active": false, "Widget": {}, "Image": {}}, {"name": "Hud"}]})");
        Build(R"({"name": "UI", "children": [{"name": "Canvas", "children": [{"name": "Game", "children": [
            {"name": "Controls", "ControlsPanelManager": {}}]}]}]})");
        door = Make<Door>("Door");
        info = Assets::Create<LocationInfo>();
    }

    Ref<LocationsManager> manager;
    Ref<Door> door;
    Ref<LocationInfo> info;
};

TEST_F(LocationsTest, ARefusedTeleportEndsOutsideWithTheScreenClearAndASecondTouchIsIgnored)
{
    manager->PlayerTryEnterLocation(*door, *info);
    // Comes while the first attempt is still running, with no frame between the two calls.
    manager->PlayerTryEnterLocation(*door, *info);
    EXPECT_TRUE(manager->Busy());
    // Dimming takes 0.2 seconds, so one second is enough for the whole attempt to end and the
    // manager to be free again.
    RunSeconds(1);
    EXPECT_TRUE(TakeError("Teleport failed"));
    // The fixture's controls have no panels to switch to.
    TakeError("ControlPanel");
    TakeError("No control panel serves");
    EXPECT_FALSE(manager->PlayerIsInlocation());
    EXPECT_FALSE(manager->Busy());
    EXPECT_FALSE(manager->blackScreen->GetObject().IsActive());
    EXPECT_TRUE(manager->uiGame->IsActive());
}

TEST(MapOfInterestPointsTest, TheClosestPointWinsAndTheFirstOfEqualOnes)
{
    MapOfInterestPoints map;
    EXPECT_EQ(map.FindClosestPoint({}), nullptr);
    map.points = {{InterestType::MovePoint, {-2, 0, 0}},
                  {InterestType::WatchingPoint, {2, 0, 0}},
                  {InterestType::MovePoint, {5, 0, 0}}};
    // The first two points both lie 2 away and the earlier one wins. The result is compared by
    // address, because it points into the map's own list.
    EXPECT_EQ(map.FindClosestPoint({0, 0, 0}), &map.points[0]);
    // From x = 4 the distances are 6, 2 and 1, so the last point is the nearest.
    EXPECT_EQ(map.FindClosestPoint({4, 0, 0}), &map.points[2]);
    map.Clear();
    EXPECT_TRUE(map.points.empty());
}

} // namespace
} // namespace Game::Locations
