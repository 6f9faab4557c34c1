/*
 * Steps a DialogManager through dialogs frame by frame and checks the typed text, the queue of
 * waiting dialogs and the pause state. Dialogs go in as JSON from Of through StartDialog; Continue
 * then stands for a tap, and RunFrames lets the manager act on it. The pause state belongs to
 * GameplayUtils rather than to the fixture, so the fixture resumes the game before and after a
 * test.
 */
#include "core/toolkit/gameplay_utils.h"
#include "platform/ui/text.h"
#include "quests/dialogs/dialog_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// A dialog manager with its two labels, and no panels to switch.
class DialogTest : public GameTest {
protected:
    DialogTest()
    {
        const Ref<Object> root = Build(R"({"name": "Dialogs", "DialogManager": {"DialogText": "Line:Text",
            "ActorText": "Actor:Text"}, "children": [{"name": "Line", "Text": {}}, {"name": "Actor", "Text": {}}]})");
        manager = root->GetComponent<DialogManager>();
        line = root->Find("Line")->GetComponent<Text>();
        GameplayUtils::ResumeGame();
    }

    ~DialogTest() override { GameplayUtils::ResumeGame(); }

    static std::string Of(std::string_view name, std::initializer_list<std::string_view> lines)
    {
        Dialog dialog;
        dialog.DialogName = name;
        for (const std::string_view text : lines)
            dialog.Replics.push_back({"Nadia", std::string(text)});
        return dialog.ToJson();
    }

    Ref<DialogManager> manager;
    Ref<Text> line;
};

TEST_F(DialogTest, ALineGrowsALetterAFrameATapFinishesItAndTheNextMovesOn)
{
    manager->StartDialog(Of("Greeting", {"Привет", "Bye"}));
    EXPECT_TRUE(GameplayUtils::OnPause());
    // The first letter stands before a frame has run. A Cyrillic letter takes two bytes in UTF-8,
    // so growing by bytes would split it.
    EXPECT_EQ(line->text, "П");
    RunFrames();
    EXPECT_EQ(line->text, "Пр");
    manager->Continue();
    RunFrames();
    EXPECT_EQ(line->text, "Привет");
    manager->Continue();
    RunFrames(2);
    EXPECT_EQ(line->text, "B");
    manager->Continue();
    RunFrames();
    manager->Continue();
    RunFrames();
    EXPECT_FALSE(manager->IsShowing());
    EXPECT_FALSE(GameplayUtils::OnPause());
}

TEST_F(DialogTest, ADialogOfAWaitingNameIsDroppedAndAnotherFollows)
{
    manager->StartDialog(Of("First", {"One"}));
    manager->StartDialog(Of("First", {"One again"}));
    manager->StartDialog(Of("Second", {"Two"}));
    EXPECT_EQ(manager->WaitingCount(), 2);
    // The dialog on show still counts as waiting, so First and Second made 2. One tap finishes
    // "One" and the next closes it, which leaves 1.
    for (int tap = 0; tap < 2; ++tap) {
        manager->Continue();
        RunFrames();
    }
    EXPECT_TRUE(manager->IsShowing());
    EXPECT_EQ(manager->WaitingCount(), 1);
    RunFrames(3);
    EXPECT_EQ(line->text, "Two");
}

TEST_F(DialogTest, ResumingDuringADialogIsUndoneAndAnEmptyLineNeedsNoTyping)
{
    manager->StartDialog(Of("Quiet", {"", "Done"}));
    RunFrames();
    GameplayUtils::ResumeGame();
    RunFrames();
    EXPECT_TRUE(GameplayUtils::OnPause());
    // An empty line has nothing to finish, so one tap moves on. A frame later the text is still
    // empty, and four more frames type the four letters of "Done".
    manager->Continue();
    RunFrames();
    EXPECT_EQ(line->text, "");
    RunFrames(4);
    EXPECT_EQ(line->text, "Done");
}

TEST_F(DialogTest, NoLinesOrNoDialogShowsNothingAndLeavesTheGameRunning)
{
    manager->StartDialog(Of("Empty", {}));
    // The JSON breaks off after the colon. The manager has to log this as an error, since an
    // exception would end the test here.
    manager->StartDialog(std::string("{\"DialogName\": "));
    EXPECT_TRUE(TakeError("A dialog cannot be read"));
    RunFrames();
    EXPECT_FALSE(manager->IsShowing());
    EXPECT_FALSE(GameplayUtils::OnPause());
}

TEST_F(DialogTest, ADialogPastedInIsListedAndOnesMarkedAsSavedAreTakenOutAsTheSceneLoads)
{
    const Ref<Object> root = Build(R"({"name": "Authored", "DialogManager": {
        "Dialogs": [{"DialogName": "Kept", "SaveDialog": false, "Replics": []},
                    {"DialogName": "Stored", "SaveDialog": true, "Replics": []}],
        "ExportedDialog": "{\"DialogName\": \"Pasted\", \"SaveDialog\": false, \"Replics\": []}"}})");
    const Ref<DialogManager> authored = root->GetComponent<DialogManager>();
    // Stored is dropped and the pasted text is parsed and appended after Kept: 2 - 1 + 1 = 2.
    ASSERT_EQ(authored->Dialogs.size(), 2u);
    EXPECT_EQ(authored->Dialogs[0].DialogName, "Kept");
    EXPECT_EQ(authored->Dialogs[1].DialogName, "Pasted");
    EXPECT_TRUE(authored->ExportedDialog.empty());
}

} // namespace
} // namespace Game
