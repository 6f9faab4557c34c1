/*
 * Checks the map's marks, size, panning, target and debug lines against numbers worked out from
 * one 1200-unit picture centred on the origin. The fixture builds the map, gives it a target and
 * runs a frame; the tests then change a mark, an axis or the target and run frames so that the map
 * can react. Sizes are those reported by CurrentSize: 120 for the small map, and 250 to 1600 for
 * the full one.
 */
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "navigation/minimap/map_marks.h"
#include "navigation/minimap/mini_map.h"
#include "platform/input/virtual_input.h"
#include "platform/model/mesh.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/render/renderer.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

// A map over a 1200-unit picture, following a target at the origin, and one mark.
class MiniMapTest : public GameTest {
protected:
    MiniMapTest()
    {
        target = Object::Create("Target");
        map = Build<MiniMap>(R"({"name": "Map", "MiniMap": {"MiniMapCamera": "Eye:Camera", "SizeSnapshot": [1200, 1200],
            "UserMark": "/UserMark"}, "children": [
            {"name": "Eye", "position": [0, 500, 0], "rotation": [90, 0, 0], "Camera": {"farClipPlane": 1000}},
            {"name": "UserMark", "active": false}]})");
        map->SetTarget(target);
        RunFrames();
        // The user's mark lives apart from the map, which moves.
        map->UserMark->SetParent({});
    }

    // Builds a mark on the ground and lets two frames pass before handing it over. The settings
    // are pasted right after the ArrowImage value, so a text that isn't empty must begin with a
    // comma. Doubled braces are fmt's way of writing a single one.
    Ref<MarkForMiniMap> Mark(Vector3 at, std::string_view settings = "")
    {
        const Ref<MarkForMiniMap> mark = Build<MarkForMiniMap>(fmt::format(
            R"({{"name": "Marked", "position": [{}, 0, {}], "MarkForMiniMap": {{"ArrowImage": "@pictures/map/icons/arrow.png"{}}}}})",
            at.x, at.z, settings));
        RunFrames(2);
        return mark;
    }

    Ref<Object> target;
    Ref<MiniMap> map;
};

TEST_F(MiniMapTest, AMarkBeyondTheVisibleRangeShowsAnArrowOnTheRimInsteadOfItsIcon)
{
    struct Case {
        float distance;
        std::string_view settings;
        bool arrow;
    };
    // The visible range is 120 - 13 = 107, and the arrow needs a strictly greater distance.
    const Case cases[] = {
        {107, "", false},
        {108, "", true},
        {900, "", true},
        {500, R"(, "FullMapArrow": false)", false}, // with no range of its own a limited mark never shows one
        {300, R"(, "FullMapArrow": false, "NotFullMapVisibleRange": 400)", true},
        {500, R"(, "FullMapArrow": false, "NotFullMapVisibleRange": 400)", false},
    };
    // With the range of 400, a mark at 300 lies past 107 but within its own limit and gets an
    // arrow; at 500 it is past both and keeps its icon.
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.distance, test.settings));
        const Ref<MarkForMiniMap> mark = Mark({0, 0, test.distance}, test.settings);
        EXPECT_EQ(mark->ArrowShown(), test.arrow);
        EXPECT_EQ(mark->Icon()->IsActiveSelf(), !test.arrow);
        if (test.arrow) {
            // The marks stand straight along z from the map's centre, so the arrow's z alone gives
            // its distance: 107 wherever the mark itself is.
            EXPECT_NEAR(mark->Arrow()->Position().z, 107, 0.01);
        }
        // Each case starts with the previous mark gone.
        Destroy(mark->GetObject());
        RunFrames();
    }
}

TEST_F(MiniMapTest, TheFullMapHidesArrowsAndGrowsIcons)
{
    const Ref<MarkForMiniMap> mark = Mark({0, 0, 300});
    ASSERT_TRUE(mark->ArrowShown());
    map->ChangeMapSize(true);
    RunFrames(2);
    EXPECT_FALSE(mark->ArrowShown());
    // 50 + 68.75 = 118.75. The float literal matters, since whole-number division would give 68.
    EXPECT_NEAR(mark->Icon()->LocalScale().x, 50 + 550.0f / 8, 0.001);
    map->ChangeMapSize(false);
    RunFrames(2);
    EXPECT_TRUE(mark->ArrowShown());
    EXPECT_EQ(map->CurrentSize(), 120);
}

TEST_F(MiniMapTest, TheFullMapZoomIsClampedAndAPanLongerThanTheMarginIsDroppedWhole)
{
    // The map reads its axes by name, so these two stand in for the player's scrolling and zooming
    // once they are registered.
    VirtualAxis horizontal, zoom;
    horizontal.Register(std::string(MiniMap::HorizontalScrollAxis));
    zoom.Register(std::string(MiniMap::ZoomAxis));
    map->ChangeMapSize(true);

    zoom.Set(-1000);
    RunFrames();
    EXPECT_EQ(map->CurrentSize(), 250);
    zoom.Set(1000);
    RunFrames();
    EXPECT_EQ(map->CurrentSize(), 1600); // half the picture and the border
    zoom.Set(0);

    // At the largest size no pan is left at all.
    horizontal.Set(0.01f);
    // The margin is 1600 less the current size, which is 0 here, so even this step of 2 x 1600 x
    // 0.01 = 32 is refused.
    RunFrames();
    EXPECT_EQ(map->GetObject().Position().x, 0);
    horizontal.Set(0);

    // At 1000 the margin is 600: a step of 2 x 1000 x 0.2 = 400 goes, one of 800 does not, nor any part of it.
    zoom.Set(-60);
    RunFrames();
    zoom.Set(0);
    // The pan steps below are worked out for exactly this size: 60 on the axis took 600 off 1600.
    ASSERT_EQ(map->CurrentSize(), 1000);
    horizontal.Set(0.2f);
    RunFrames();
    // A positive axis value moves the map towards negative x.
    EXPECT_NEAR(map->GetObject().Position().x, -400, 0.01);
    horizontal.Set(0.4f);
    RunFrames();
    // Still -400: a step cut down to the margin would have ended at -600 instead.
    EXPECT_NEAR(map->GetObject().Position().x, -400, 0.01);
}

TEST_F(MiniMapTest, AFormLeftBehindHandsTheMapToThePlayersCurrentForm)
{
    const Ref<Object> form = Build(R"({"name": "Form", "position": [40, 3, -70], "Player": {}})");
    Make<PlayerManager>("Players")->Player = form->GetComponent<Player>();
    // The player's current form is already set at this point, so the map has something to turn to
    // in the next frame.
    target->SetActive(false); // as a change of form leaves the default one
    RunFrames();
    EXPECT_EQ(map->Target, form);
    // Only x and z follow the form; its height of 3 is not taken over.
    EXPECT_EQ(map->GetObject().Position(), Vector3(40, 0, -70));
}

TEST_F(MiniMapTest, ALongPressMarksThePictureAndASecondOneNearbyTakesTheMarkAway)
{
    map->LocateUserMark({30, 0, 40});
    ASSERT_TRUE(map->UserMark->IsActiveSelf());
    EXPECT_NEAR(map->UserMark->Position().x, 30, 0.01);
    EXPECT_NEAR(map->UserMark->Position().z, 40, 0.01);
    // The old mark is 170 away.
    map->LocateUserMark({200, 0, 40}); // farther than 64 units: the mark moves
    EXPECT_TRUE(map->UserMark->IsActiveSelf());
    EXPECT_NEAR(map->UserMark->Position().x, 200, 0.01);
    // Only 50 from the mark at 200, so this press removes it and sets no new one.
    map->LocateUserMark({150, 0, 40});
    EXPECT_FALSE(map->UserMark->IsActiveSelf());
    // The picture ends 600 from the centre, so this press leaves the mark hidden.
    map->LocateUserMark({5000, 0, 0}); // off the picture nothing is hit
    EXPECT_FALSE(map->UserMark->IsActiveSelf());
}

TEST_F(MiniMapTest, UnderTheDebugLinesTheMappedGroundIsOutlinedAndEachMarkRinged)
{
    Mark({100, 0, 50});
    Build(R"({"name": "CoveredWorld", "WorldSpaceForMiniMap": {"GizmoColor": "#ff0000"}})");
    // Looks straight down from a height of 800, with z as the upward direction of the view.
    const Viewpoint above{.position = {0, 800, 0}, .up = {0, 0, 1}, .forward = {0, -1, 0}};
    RunFrames();
    EXPECT_TRUE(DebugDraw::MeshFor(above).vertices.empty()) << "nothing is drawn while the lines are off";

    DebugDraw::SetVisible(true);
    RunFrames();
    float outlineWest = 0, outlineEast = 0, ringFarthest = 0;
    int ringPoints = 0;
    for (const Vertex& vertex : DebugDraw::MeshFor(above).vertices) {
        // Colour tells the two drawings apart: the outline is pure red and so has no green, while
        // a vertex with green but no red is counted as part of a ring.
        if (vertex.color.g == 0) {
            outlineWest = std::min(outlineWest, vertex.position.x);
            outlineEast = std::max(outlineEast, vertex.position.x);
        } else if (vertex.color.r == 0) {
            ringFarthest = std::max(ringFarthest, Distance(vertex.position, Vector3{100, 0, 50}));
            ++ringPoints;
        }
    }
    EXPECT_NEAR(outlineWest, -600, 3) << "the outline runs round the whole pictured ground";
    EXPECT_NEAR(outlineEast, 600, 3);
    // Needed beside the next check, because the farthest distance starts at 0 and would pass with
    // no ring drawn at all.
    EXPECT_GT(ringPoints, 0) << "the mark is ringed";
    EXPECT_LT(ringFarthest, 3) << "where it stands";
}

} // namespace
} // namespace Game
