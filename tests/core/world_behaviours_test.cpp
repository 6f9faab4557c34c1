#include "core/world/world_behaviours.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class PoseCopyTest : public GameTest {};

// Each child takes the pose of its namesake in the prototype, level by level; a child without one keeps its pose,
// and so does all below it, even where a deeper name would match.
TEST_F(PoseCopyTest, EachBoneTakesItsNamesakesPoseAndStrangersKeepTheirs)
{
    const Ref<Object> rigs = Build(R"({"name": "Rigs", "children": [
        {"name": "Posed", "children": [{"name": "Arm", "position": [1, 2, 3], "rotation": [0, 45, 0],
            "children": [{"name": "Hand", "position": [0, -1, 0], "rotation": [30, 0, 0]}]},
            {"name": "Tail", "position": [5, 5, 5], "children": [{"name": "Tip", "position": [7, 7, 7]}]}]},
        {"name": "Copy", "children": [{"name": "Arm", "children": [{"name": "Hand"}]},
            {"name": "Stump", "children": [{"name": "Tip", "position": [1, 1, 1]}]}]}
    ]})");
    const Object& posed = *rigs->Find("Posed");
    Object& copy = *rigs->Find("Copy");
    const struct {
        bool position;
        bool rotation;
    } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& [position, rotation] : cases) {
        SCOPED_TRACE(fmt::format("position {}, rotation {}", position, rotation));
        for (const char* path : {"Arm", "Arm/Hand"}) {
            copy.Find(path)->SetLocalPosition({0, 0, 0});
            copy.Find(path)->SetLocalRotation(noRotation);
        }
        TransformReplacer::Replace(posed, copy, position, rotation);
        for (const char* path : {"Arm", "Arm/Hand"}) {
            const Object& from = *posed.Find(path);
            const Object& to = *copy.Find(path);
            EXPECT_EQ(to.LocalPosition(), position ? from.LocalPosition() : Vector3(0, 0, 0)) << path;
            EXPECT_NEAR(std::abs(Dot(to.LocalRotation(), rotation ? from.LocalRotation() : noRotation)), 1, 1e-6)
                << path;
        }
        EXPECT_EQ(copy.Find("Stump/Tip")->LocalPosition(), Vector3(1, 1, 1));
    }
}

} // namespace
} // namespace Game
