/*
 * Tests the on-screen marks that point at objects in the world, from the rectangle geometry up to
 * the manager. The fixture builds a camera, a dialog window, a quest arrow and one dynamic mark
 * type from JSON, then gives the arrow a target. Tests move the target, run frames so that the
 * manager updates the marks, and read position, label and visibility.
 */
#include "navigation/marks/fast_math.h"
#include "navigation/marks/ui_mark_manager.h"
#include "platform/device/screen.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"

namespace Game::GlobalComponent {
namespace {

using Tools::FastMath;

TEST(FastMathTest, ClampsToTheRectangleBorder)
{
    // The rectangle is given as corner and size, so it spans 0.1 to 0.9 on both axes.
    const Rect rect{0.1f, 0.1f, 0.8f, 0.8f};
    EXPECT_TRUE(FastMath::PointInRect({0.9f, 0.1f, 0}, rect)); // edges are inside
    EXPECT_FALSE(FastMath::PointInRect({0.91f, 0.5f, 0}, rect));
    // The segment leaves the rectangle on its way to x = 2, and the result is the crossing point
    // on the right edge.
    const Vector3 right = FastMath::LineIntersectionRect({0.5f, 0.5f, 0}, {2, 0.5f, 0}, rect);
    EXPECT_NEAR(right.x, 0.9f, 1e-6);
    EXPECT_NEAR(right.y, 0.5f, 1e-6);
    const Vector3 below = FastMath::LineIntersectionRect({0.5f, 0.5f, 0}, {0.5f, -3, 0}, rect);
    EXPECT_NEAR(below.y, 0.1f, 1e-6);
    // A segment that stays inside crosses no edge, which is answered with the zero vector.
    EXPECT_EQ(FastMath::LineIntersectionRect({0.5f, 0.5f, 0}, {0.6f, 0.6f, 0}, rect), Vector3());
    // A vector this short has no usable direction, so it becomes zero instead of being stretched
    // to length 20.
    EXPECT_EQ(FastMath::SetVectorLength({1e-6f, 0, 0}, 20), Vector3());
}

/// A camera at the origin looking along +Z, the quest arrow and a list with one mark type.
class UIMarkTest : public GameTest {
protected:
    UIMarkTest()
    {
        manager = Build<UIMarkManager>(R"({"name": "Marks", "Widget": {}, "UIMarkManager": {
            "m_Camera": "Eye:Camera", "m_StaticMark": {"mark": "Arrow:UIMarkView", "MinDistanceView": 3},
            "m_DialogWindow": "Dialog", "m_MarkParent": "Dynamic",
            "m_MarksData": {"type": "MarkListBase", "m_Details": [{"markType": "Kill", "hideDistance": 2}]},
            "m_UIMarkSimplePrefab": "Arrow:UIMarkView"},
            "children": [
              {"name": "Eye", "Camera": {"fieldOfView": 60}},
              {"name": "Dialog", "active": false},
              {"name": "Dynamic", "Widget": {}},
              {"name": "Arrow", "Widget": {"size": 40}, "WidgetGroup": {},
               "UIMarkView": {"m_CanvasGroup": ".:WidgetGroup", "m_DistanceLabel": "Label:Text"},
               "children": [{"name": "Label", "Widget": {}, "Text": {}}]}]})");
        target = Object::Create("Target");
        manager->SetTargetStaticMark(target);
    }

    Vector2 ArrowOnScreen() const
    {
        const Vector3 at = manager->StaticMark().mark->GetObject().Position();
        // Dividing by the screen size gives 0 to 1 on both axes, so the expected values hold at
        // any resolution.
        return Vector2(at.x, at.y) / Screen::Size();
    }

    Ref<UIMarkManager> manager;
    Ref<Object> target;
};

TEST_F(UIMarkTest, TheQuestArrowFollowsItsTargetAndWaitsOnTheBorderWhenItIsOutOfView)
{
    // 12.9 is chosen to show that the label cuts the distance down to 12 and does not round it to
    // 13.
    target->SetPosition({0, 0, 12.9f});
    RunFrames();
    EXPECT_NEAR(ArrowOnScreen().x, 0.5f, 1e-3);
    EXPECT_NEAR(ArrowOnScreen().y, 0.5f, 1e-3);
    EXPECT_EQ(manager->StaticMark().mark->GetComponentInChildren<Text>()->text, "12 M");
    // Far to the right: held on the right edge of the inner rectangle.
    target->SetPosition({500, 0, 10});
    RunFrames();
    EXPECT_NEAR(ArrowOnScreen().x, 0.9f, 1e-3);
    // Behind and to the left: the projection is mirrored, so the arrow goes left, not right.
    target->SetPosition({-30, 0, -10});
    // Dividing x by the negative depth, -30 / -10 = 3, would put the point on the right, so a
    // target behind the camera needs its direction turned back.
    RunFrames();
    EXPECT_NEAR(ArrowOnScreen().x, 0.1f, 1e-3);
}

TEST_F(UIMarkTest, MarksHideNearTheirTargetAndDuringADialog)
{
    // A distance of 2 is below the arrow's MinDistanceView of 3, while 20 further down is well
    // above it.
    target->SetPosition({0, 0, 2});
    RunFrames();
    EXPECT_TRUE(manager->StaticMark().mark->Hidden());
    target->SetPosition({0, 0, 20});
    RunFrames();
    EXPECT_FALSE(manager->StaticMark().mark->Hidden());
    manager->m_DialogWindow->SetActive(true);
    RunFrames();
    EXPECT_TRUE(manager->StaticMark().mark->Hidden());
}

TEST_F(UIMarkTest, DynamicMarksComeByTypeAndGoWithoutDisturbingTheOthers)
{
    const Ref<Object> first = Object::Create("First");
    const Ref<Object> second = Object::Create("Second");
    first->SetPosition({0, 0, 30});
    second->SetPosition({5, 0, 30});
    const auto a = manager->AddDinamicMark(first, "Kill");
    const auto b = manager->AddDinamicMark(second, "Kill");
    EXPECT_THROW(manager->AddDinamicMark(first, "Nothing"), Error);
    // The type's hideDistance from the mark list ends up in the mark as MinDistanceView.
    EXPECT_EQ(a->MinDistanceView, 2);
    RunFrames();
    manager->RemoveDinamicMarks(a);
    // Removing the same mark twice must do nothing the second time, so the other mark still
    // counts.
    manager->RemoveDinamicMarks(a);
    RunFrames();
    EXPECT_EQ(manager->DinamicMarkCount(), 1);
    EXPECT_FALSE(b->mark->Hidden());
    first->SetActive(false);
    // A mark whose target is inactive is hidden, though it has not been removed.
    second->SetActive(false);
    RunFrames();
    EXPECT_TRUE(b->mark->Hidden());
}

} // namespace
} // namespace Game::GlobalComponent
