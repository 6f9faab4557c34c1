/*
 * Checks the menu's panels and dialogs: one open panel at a time, the back key, pauses owned by a
 * dialog, and the progress kept for each level. The tests press keys or call the panel's methods,
 * then read active states, the pause and the stored level info. Pause and current level are
 * global, so a test that changes them puts them back at its end.
 */
#include "core/toolkit/gameplay_utils.h"
#include "platform/animation/animator.h"
#include "platform/input/devices.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/text.h"
#include "shell/flow/level_select.h"
#include "shell/flow/levels_profile.h"
#include "shell/flow/m_application.h"
#include "shell/hud/ui_game.h"
#include "shell/hud/universal_yes_no_panel.h"
#include "shell/panels/back_button.h"
#include "shell/panels/menu_panel_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using PanelsTest = GameTest;

// Only Home starts active, matching FirstOpen. Each panel carries an Animator, since that is what
// the manager takes and returns to identify a panel.
constexpr std::string_view threePanels = R"({
  "MenuPanelManager": {"FirstOpen": "Home"}, "AudioSource": {"clip": "@sounds/ui/click.wav"},
  "children": [
    {"name": "Home", "WidgetGroup": {}, "Animator": {"graph": "@graphs/panel_open"}},
    {"name": "A", "active": false, "WidgetGroup": {}, "Animator": {"graph": "@graphs/panel_open"}},
    {"name": "B", "active": false, "WidgetGroup": {}, "Animator": {"graph": "@graphs/panel_open"}}
  ]})";

TEST_F(PanelsTest, OnePanelIsOpenAtATime)
{
    const Ref<MenuPanelManager> panels = Build<MenuPanelManager>(threePanels);
    RunFrames();
    const auto panel = [&](std::string_view name) { return panels->GetObject().Find(name)->GetComponent<Animator>(); };
    EXPECT_EQ(panels->GetCurrentPanel(), panel("Home"));

    // Going A, B, A shows that a panel closed by another can be opened again, and that only the
    // last one stays open.
    panels->OpenPanel(panel("A"));
    panels->OpenPanel(panel("B"));
    panels->OpenPanel(panel("A"));
    EXPECT_TRUE(panel("A")->GetObject().IsActive());
    EXPECT_TRUE(panel("A")->GetBool(MenuPanelManager::AnimKey));
    EXPECT_FALSE(panel("B")->GetObject().IsActive());
    EXPECT_FALSE(panel("B")->GetBool(MenuPanelManager::AnimKey)); // set before it was switched off
    EXPECT_FALSE(panel("Home")->GetObject().IsActive());

    panels->SwitchPanel(panel("A")); // the open one: back home
    EXPECT_EQ(panels->GetCurrentPanel(), panel("Home"));
    EXPECT_TRUE(panel("Home")->GetObject().IsActive());
    panels->SwitchPanel(panel("Home")); // home again: closed and reopened
    EXPECT_EQ(panels->GetCurrentPanel(), panel("Home"));
    EXPECT_TRUE(panel("Home")->GetBool(MenuPanelManager::AnimKey));
}

TEST_F(PanelsTest, TheBackKeyClicksTheNewestBackButtonOnly)
{
    // The second button switches itself off when clicked, which leaves the first as the newest for
    // the next press. The first is not interactable, yet the back key must still click it.
    const Ref<Object> root = Build(R"({"children": [
      {"name": "First", "Button": {"click": "../Log.Activate", "interactable": false}, "BackButton": {}},
      {"name": "Second", "Button": {"click": ["../Second.Deactivate", "../Note.Activate"]}, "BackButton": {}},
      {"name": "Log", "active": false}, {"name": "Note", "active": false}]})");
    RunFrames();
    DeviceFeed::SetKey(Key::Escape, true);
    RunFrames();
    // The key is released and a frame is run, so that the next press counts as a new one.
    DeviceFeed::SetKey(Key::Escape, false);
    RunFrames();
    EXPECT_TRUE(root->Find("Note")->IsActiveSelf());
    EXPECT_FALSE(root->Find("Log")->IsActiveSelf()) << "one press clicks one button";

    DeviceFeed::SetKey(Key::Escape, true);
    RunFrames();
    DeviceFeed::SetKey(Key::Escape, false);
    EXPECT_TRUE(root->Find("Log")->IsActiveSelf()) << "the newest is clicked though it does not respond";
}

// HeaderContent and HeaderText name the same object, so hiding the header's content hides its text
// as well.
constexpr std::string_view dialog = R"({"UniversalYesNoPanel": {"Content": "Content", "HeaderContent": "Content/Header",
  "HeaderText": "Content/Header", "MessageText": "Content/Message"},
  "children": [{"name": "Content", "active": false, "children": [{"name": "Header", "Text": {}}, {"name": "Message", "Text": {}}]}]})";

TEST_F(PanelsTest, TheDialogResumesOnlyAPauseOfItsOwn)
{
    const Ref<UniversalYesNoPanel> panel = Build<UniversalYesNoPanel>(dialog);
    RunFrames();
    bool yes = false;
    // Recorded inside the callback, because the yes action must run while the game is still
    // paused; the dialog resumes it only afterwards.
    bool pausedDuringYes = false;
    panel->DisplayOffer("Exit game", "Are you sure?", [&] {
        yes = true;
        pausedDuringYes = GameplayUtils::OnPause();
    });
    EXPECT_TRUE(GameplayUtils::OnPause());
    // The dialog puts its header in capitals.
    EXPECT_EQ(panel->HeaderText->PlainText(), "EXIT GAME");
    panel->YesClick();
    EXPECT_TRUE(yes && pausedDuringYes);
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_FALSE(panel->IsShown());

    GameplayUtils::PauseGame(); // as the pause panel does
    // This overload takes no header, so the header object must be hidden although the offer before
    // had shown it.
    panel->DisplayOffer("Are you sure?", [] {});
    EXPECT_FALSE(panel->HeaderContent->IsActiveSelf());
    panel->NoClick();
    // The game was paused before the dialog opened, so closing the dialog must leave that pause in
    // place.
    EXPECT_TRUE(GameplayUtils::OnPause());
    GameplayUtils::ResumeGame();
}

TEST_F(PanelsTest, AWinRaisesTheStarsAndOpensTheNextLevelOnce)
{
    const Ref<UIGame> hud = Make<UIGame>();
    RunFrames();
    MApplication::SetCurrentLevel(2);
    // Level 2 already has 3 stars, so the win with 2 below must leave the 3.
    LevelsProfile::SetLevelInfo(2, {.StarsCount = 3, .IsAvailable = true});
    hud->Complete(true, 2);
    EXPECT_EQ(LevelsProfile::GetLevelInfo(2).StarsCount, 3) << "never lowered";
    EXPECT_TRUE(LevelsProfile::GetLevelInfo(3).IsAvailable);
    EXPECT_TRUE(GameplayUtils::OnPause());

    // The stars are lowered by hand so that a second Complete would show: if it counted, the 1
    // would become 3.
    LevelsProfile::SetLevelInfo(2, {.StarsCount = 1, .IsAvailable = true});
    hud->Complete(true, 3);
    EXPECT_EQ(LevelsProfile::GetLevelInfo(2).StarsCount, 1) << "once per city";
    GameplayUtils::ResumeGame();
    MApplication::SetCurrentLevel(1);
}

TEST_F(PanelsTest, TheLevelListOpensTheFirstLevelAndLightsEarnedStars)
{
    // Five stars are more than a button can light: the check below expects 3.
    LevelsProfile::SetLevelInfo(2, {.StarsCount = 5, .IsAvailable = true});
    const Ref<LevelSelectManager> list = Build<LevelSelectManager>(R"({"LevelSelectManager": {"LevelsCount": 3,
      "LevelButtonPrefab": "@templates/shell/level_button"}})");
    RunFrames();
    // Level 1 was not set by this test, so the list itself has opened it. Key and text are checked
    // exactly, as a change in either would leave saved progress unread.
    EXPECT_EQ(Preferences::GetString("v1_3_LevelInfo_1_LevelInfo.isAvaiable"),
              R"({"$content":true,"$type":"System.Boolean"})");
    const std::vector<Ref<LevelButtonController>> buttons = list->GetComponentsInChildren<LevelButtonController>();
    ASSERT_EQ(buttons.size(), 3U);
    const auto lit = [](const Ref<LevelButtonController>& button) {
        return std::ranges::count_if(button->Stars, [](const Ref<Object>& star) { return star->IsActiveSelf(); });
    };
    EXPECT_EQ(lit(buttons[0]), 0);
    EXPECT_EQ(lit(buttons[1]), 3);
    EXPECT_TRUE(buttons[1]->Button->interactable);
    // Buttons follow the levels from 1, so index 2 is level 3, which nothing has opened.
    EXPECT_FALSE(buttons[2]->Button->interactable);
    EXPECT_EQ(buttons[2]->LevelText->PlainText(), "3");
}

} // namespace
} // namespace Game
