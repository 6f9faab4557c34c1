/*
 * Checks the flow between scenes and the overlays that go with it: loading, the black screen after
 * a teleport, the danger pulse and panels that give way to others. The tests set a flag or call a
 * component, let simulated time pass and read alphas and active states at chosen moments. Menu
 * state, teleport flag and time scale are static and shared, so tests set or restore them around
 * their checks.
 */
#include "items/properties/property_panel.h"
#include "platform/device/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "shell/flow/async_scene_loader.h"
#include "shell/flow/black_screen_show.h"
#include "shell/flow/load_scene_controller.h"
#include "shell/flow/m_application.h"
#include "shell/hud/hud_pieces.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using FlowTest = GameTest;

TEST_F(FlowTest, OnlyALoadWithoutALoaderTellsTheMenuWhichPanelToOpen)
{
    for (const bool withLoader : {true, false}) {
        // The state is static, so the round before would otherwise leave its value for this one.
        MApplication::SetMenuState(Constants::MenuState::None);
        const Ref<LoadSceneController> controller = Make<LoadSceneController>();
        controller->SceneToLoad = Constants::Scenes::Menu;
        controller->MenuState = Constants::MenuState::Levels;
        if (withLoader)
            controller->Loader = Make<AsyncSceneLoader>();
        controller->DelayLoad();
        // With a loader, DelayLoad only sets the loader going and the menu state stays None;
        // without one it passes on Levels.
        EXPECT_EQ(MApplication::MenuState(), withLoader ? Constants::MenuState::None : Constants::MenuState::Levels);
        if (withLoader) {
            EXPECT_TRUE(controller->Loader->loading);
        }
    }
    MApplication::SetMenuState(Constants::MenuState::None);
}

TEST_F(FlowTest, TheRunsStateKeepsTheScreenAwakeOnceUsed)
{
    // The value does not matter: using MApplication at all is what turns the screen's sleep off.
    MApplication::CurrentLevel();
    EXPECT_FALSE(Platform::Screen::SleepAllowed());
}

TEST_F(FlowTest, TheBlackScreenFadesOutAfterATeleportAndForgetsIt)
{
    const Ref<BlackScreenShow> show = Build<BlackScreenShow>(
        R"({"BlackScreenShow": {"BlackScreen": "Black"}, "children": [{"name": "Black", "active": false, "Image": {}}]})");
    const Ref<Image> black = show->BlackScreen;
    InteractivePanelContainer::TeleportState = true;
    RunFrames(1);
    EXPECT_TRUE(black->GetObject().IsActiveSelf());
    EXPECT_FALSE(InteractivePanelContainer::TeleportState);
    // The image is still visible after 2.5 s with its alpha already below 1, which puts this
    // moment inside the fade.
    RunSeconds(2.5);
    EXPECT_LT(black->color.a, 1);
    EXPECT_TRUE(black->GetObject().IsActiveSelf()) << "still fading";

    // Kept for comparison: a fade started afresh would put the alpha back to 1, above this value.
    const float faded = black->color.a;
    InteractivePanelContainer::TeleportState = true; // a second teleport while it fades
    RunFrames(1);
    EXPECT_LE(black->color.a, faded) << "the fade goes on, without a flash back to black";
    RunSeconds(8);
    EXPECT_FALSE(black->GetObject().IsActiveSelf());
    // The alpha is full again once the image is hidden, so the next teleport starts from solid
    // black.
    EXPECT_EQ(black->color.a, 1);
    EXPECT_FALSE(InteractivePanelContainer::TeleportState);
}

TEST_F(FlowTest, TheEndOfTheFadeForgetsATeleportThatNoFrameHasSeen)
{
    const Ref<BlackScreenShow> show = Build<BlackScreenShow>(
        R"({"BlackScreenShow": {"BlackScreen": "Black"}, "children": [{"name": "Black", "active": false, "Image": {}}]})");
    InteractivePanelContainer::TeleportState = true;
    RunFrames(1);
    // A switched-off component looks at the flag no more, while its fade runs on to the end.
    show->SetEnabled(false);
    // Raised again after the component is off, so only the end of the running fade can clear it.
    InteractivePanelContainer::TeleportState = true;
    RunSeconds(8);
    EXPECT_FALSE(show->BlackScreen->GetObject().IsActiveSelf());
    EXPECT_FALSE(InteractivePanelContainer::TeleportState);
}

TEST_F(FlowTest, TheLoadingBarNeverShowsEmpty)
{
    const Ref<AsyncSceneLoader> loader = Build<AsyncSceneLoader>(
        R"({"AsyncSceneLoader": {"m_Slider": "Bar"}, "children": [{"name": "Bar", "Slider": {"max": 2}}]})");
    // The slider's max of 2 leaves room for the expected 1.05, which a bar ending at 1 could not
    // show.
    loader->progress = 0.95f;
    RunFrames();
    EXPECT_FLOAT_EQ(loader->m_Slider->GetValue(), 1.05f);
}

TEST_F(FlowTest, TheDangerOverlayPulsesBetweenItsAlphas)
{
    const Ref<DangerIndicator> danger = Build<DangerIndicator>(
        R"({"DangerIndicator": {"Panel": "Overlay", "MinAlpha": 0.2, "MaxAlpha": 0.8, "Duration": 1},
            "children": [{"name": "Overlay", "Image": {}}]})");
    RunFrames();
    EXPECT_FALSE(danger->Panel->IsActiveSelf()) << "hidden until something is deadly";
    danger->Activate();
    // A second call while the pulse runs must not disturb it, and the single Deactivate below
    // still ends it: calls are not counted.
    danger->Activate();
    const Ref<Image> overlay = danger->Panel->GetComponent<Image>();
    // Duration is the time of one leg, not of the whole pulse. Counted from Activate, the alpha is
    // on its way down at 0.5 s, near MinAlpha at 1.1 s and near MaxAlpha at 2.05 s.
    RunSeconds(0.5);
    EXPECT_LT(overlay->color.a, 1.0f);
    EXPECT_GT(overlay->color.a, 0.2f);
    RunSeconds(0.6);
    EXPECT_NEAR(overlay->color.a, 0.2f, 0.05f);
    RunSeconds(0.95);
    EXPECT_NEAR(overlay->color.a, 0.8f, 0.05f);
    danger->Deactivate();
    EXPECT_FALSE(danger->Panel->IsActiveSelf());
}

TEST_F(FlowTest, APanelGivesWayToAWatchedOneInRealTime)
{
    const Ref<Object> root = Build(R"({"children": [
      {"name": "Hud", "WidgetGroup": {}, "UIPanelHide": {"m_ObservObjects": ["../Shop"]}},
      {"name": "Shop", "active": false}]})");
    const Ref<WidgetGroup> hud = root->Find("Hud")->GetComponent<WidgetGroup>();
    RunFrames();
    // With the scale at 0 game time stands still, so a fade that followed it would never finish.
    // The panel must be gone after 0.22 s and fully back after 0.52 s.
    Time::SetScale(0);
    root->Find("Shop")->SetActive(true);
    RunSeconds(0.22);
    EXPECT_LT(hud->alpha, 0.01f);
    // A panel that has given way must also let touches through, or it would block the watched one
    // unseen.
    EXPECT_FALSE(hud->blocksTouches);
    root->Find("Shop")->SetActive(false);
    RunSeconds(0.52);
    EXPECT_EQ(hud->alpha, 1);
    EXPECT_TRUE(hud->blocksTouches);
    Time::SetScale(1);
}

} // namespace
} // namespace Game
