/*
 * Plays dialogs one at a time from a queue. StartDialog puts each dialog into dialogsStash, whose
 * front is the one on screen, and Show copies that one and starts the Showing routine. The routine
 * types the lines through TypeLetter and reacts to flags that Continue sets between its steps.
 * ExitFromDialog drops the front entry and shows the next, whether the routine or the panel calls
 * it. While a dialog holds the game's pause, timeWasFreezed is set, and OnFrame renews the pause
 * if something lifts it.
 */
#include "quests/dialogs/dialog_manager.h"

#include "core/localization/localization_manager.h"
#include "core/toolkit/gameplay_utils.h"
#include "platform/animation/animator.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"
#include "quests/views/qwest_complete_view_controller.h"
#include "shell/panels/menu_panel_manager.h"

namespace Game {

REGISTER_CLASS(DialogManager, Component);

namespace {

void ShowInLanguage(const Ref<Text>& label, std::string text)
{
    if (!label)
        return;
    // Without a localization manager, or a font for the language, the label keeps the font it has
    // and still gets its text.
    if (const Ref<LocalizationManager> localization = LocalizationManager::Instance())
        if (const Ref<Font> font = localization->GetFontForCurrentLanguage())
            label->font = font;
    label->SetText(std::move(text));
}

/// The letters of a line, each a whole code point in UTF-8.
std::vector<std::string> LettersOf(std::string_view line)
{
    std::vector<std::string> letters;
    // Splitting by code point keeps multi-byte letters whole: "né" is three bytes but gives two
    // entries.
    for (const char32_t letter : DecodeUtf8(line))
        letters.push_back(EncodeUtf8(std::u32string_view(&letter, 1)));
    return letters;
}

/// A dialog that could never be closed is not shown.
bool CanShow(const Dialog& dialog)
{
    // Showing reads Replics[0] without a size check, so this test must come before anything enters
    // the queue.
    return !dialog.Replics.empty();
}

} // namespace

void DialogManager::Describe(TypeInfo<DialogManager>& type)
{
    type.Field("Dialogs", &DialogManager::Dialogs)
        .Field("DialogText", &DialogManager::DialogText)
        .Field("ActorText", &DialogManager::ActorText)
        .Field("DialogPanel", &DialogManager::DialogPanel)
        .Field("MenuManager", &DialogManager::MenuManager)
        .Field("ExportedDialog", &DialogManager::ExportedDialog)
        .Method("Continue", &DialogManager::Continue)
        .Method("ExitFromDialog", &DialogManager::ExitFromDialog)
        .Method("StartDialogAt", [](DialogManager& manager, int index) { manager.StartDialog(index); })
        .Method("ExportDialog", &DialogManager::ExportDialog)
        .Method("SaveCheckedDialogsAsJson", &DialogManager::SaveCheckedDialogsAsJson)
        .Property("IsShowing", &DialogManager::IsShowing)
        .Property("WaitingCount", &DialogManager::WaitingCount)
        .Property("LineIndex", [](const DialogManager& manager) { return manager.indexLeprica; })
        .Property("DialogName", [](const DialogManager& manager) {
            return manager.IsShowing() ? manager.currentDialog.DialogName : "";
        });
}

Ref<DialogManager> DialogManager::Instance()
{
    if (!instance)
        Fail("DialogController is not initialized");
    return instance;
}

void DialogManager::OnCreate()
{
    ReplaceInstance();
    // What the authors left in the scene, a dialog pasted in or dialogs marked as saved, is settled as it loads.
    ExportDialog();
    SaveCheckedDialogsAsJson();
}

void DialogManager::StartDialog(const std::string& jsonFileText)
{
    try {
        // Parsing throws before the queue is touched, so a bad text leaves the open dialog and the
        // waiting ones as they were.
        StartDialog(Dialog::FromJson(jsonFileText));
    } catch (const Error& error) {
        Log::Error("A dialog cannot be read: {}", error.what());
    }
}

void DialogManager::StartDialog(const Game::Dialog& dialog)
{
    if (!CanShow(dialog))
        return;
    // An open dialog stays at the front until ExitFromDialog removes it, so an empty stash means
    // that none is open.
    if (dialogsStash.empty()) {
        dialogsStash.push_back(dialog);
        Show(dialog);
        return;
    }
    // The open dialog counts too: with A open and B waiting, another A is dropped, while C makes
    // the queue A, B, C.
    const bool waiting = std::ranges::any_of(
        dialogsStash, [&dialog](const Game::Dialog& stashed) { return stashed.DialogName == dialog.DialogName; });
    if (!waiting)
        dialogsStash.push_back(dialog);
}

void DialogManager::StartDialog(int dialogIndexInList)
{
    if (dialogIndexInList >= 0 && dialogIndexInList < static_cast<int>(Dialogs.size()))
        StartDialog(Dialogs[dialogIndexInList]);
}

void DialogManager::Continue()
{
    // A tap sets just one flag, chosen by whether the line is whole, so the tap that completes a
    // line can't also skip it.
    if (replicaFinished)
        nextLeprica = true;
    else
        finishTyping = true;
}

void DialogManager::Show(const Game::Dialog& dialog)
{
    // The routine reads the dialog over many frames, while the argument may refer to the front of
    // dialogsStash, which moves when the vector grows or is erased from. Hence the copy.
    currentDialog = dialog;
    showing = StartRoutine(Showing());
}

Routine DialogManager::Showing()
{
    Pause(true);
    // Must be read before OpenPanel, or the dialog's own panel would be remembered as the one to
    // return to.
    panelBeforeDialog = MenuManager ? MenuManager->GetCurrentPanel() : nullptr;
    if (MenuManager && DialogPanel)
        MenuManager->OpenPanel(DialogPanel);
    if (DialogText)
        DialogText->SetText("");
    indexLeprica = 0;
    replicaFinished = finishTyping = nextLeprica = false;
    std::vector<std::string> letters;
    size_t typed = 0;
    bool lineBegun = false;
    for (;;) {
        if (!replicaFinished) {
            // The line is translated and split once, when it begins; later passes only type more
            // of it.
            const Game::Dialog::DialogReplica& line = currentDialog.Replics[indexLeprica];
            if (!lineBegun) {
                ShowInLanguage(ActorText, Translate(line.Actor));
                letters = LettersOf(Translate(line.Replica));
                typed = 0;
                lineBegun = true;
            }
            replicaFinished = TypeLetter(letters, typed);
        }
        if (nextLeprica) {
            replicaFinished = nextLeprica = false;
            lineBegun = false;
            if (DialogText)
                DialogText->SetText("");
            // With three lines, index 1 goes on to 2, and at index 2 the test 3 >= 3 ends the
            // dialog.
            if (indexLeprica + 1 >= static_cast<int>(currentDialog.Replics.size())) {
                ExitFromDialog();
                // ExitFromDialog may have started the next dialog by now, and both routines share
                // the index and flags, so this one must leave without touching them.
                co_return;
            }
            ++indexLeprica;
        }
        co_await EndOfFrame();
    }
}

bool DialogManager::TypeLetter(const std::vector<std::string>& letters, size_t& typed)
{
    // A three-letter line shows 1, 2, then 3 letters, and the third call returns true. A tap after
    // the first call makes the second show all three.
    if (finishTyping) {
        finishTyping = false;
        typed = letters.size();
    } else if (typed < letters.size()) {
        ++typed;
    }
    std::string shown;
    for (size_t index = 0; index < typed; ++index)
        shown += letters[index];
    if (DialogText)
        ShowInLanguage(DialogText, std::move(shown));
    // An empty line is whole at once.
    return typed >= letters.size();
}

void DialogManager::ExitFromDialog()
{
    if (MenuManager && panelBeforeDialog)
        MenuManager->OpenPanel(panelBeforeDialog);
    indexLeprica = 0;
    replicaFinished = finishTyping = nextLeprica = false;
    Pause(false);
    // Stopped before Show puts the next dialog's routine into the same handle, which would leave
    // this one out of reach.
    showing.Stop();
    if (!dialogsStash.empty())
        dialogsStash.erase(dialogsStash.begin());
    if (!dialogsStash.empty())
        Show(dialogsStash.front());
}

void DialogManager::Pause(bool pause)
{
    // The quest pop-up and the dialogs share their pause: the game runs again once both are closed.
    if (pause) {
        // The dialog claims the pause if it made it or if the quest pop-up is open. A pause from
        // elsewhere stays unclaimed, so closing the dialog doesn't lift it.
        if (!GameplayUtils::OnPause()) {
            GameplayUtils::PauseGame();
            timeWasFreezed = true;
        } else if (QwestCompleteViewController::IsOpen()) {
            timeWasFreezed = true;
        }
        return;
    }
    // The claim is given up once; a second release finds it false and leaves the game's pause
    // alone.
    if (!std::exchange(timeWasFreezed, false))
        return;
    if (!QwestCompleteViewController::IsOpen())
        GameplayUtils::ResumeGame();
}

void DialogManager::OnFrame()
{
    if (timeWasFreezed && !GameplayUtils::OnPause())
        GameplayUtils::PauseGame();
}

void DialogManager::ExportDialog()
{
    if (ExportedDialog.empty())
        return;
    try {
        const Game::Dialog dialog = Game::Dialog::FromJson(ExportedDialog);
        const bool known = std::ranges::any_of(
            Dialogs, [&dialog](const Game::Dialog& listed) { return listed.DialogName == dialog.DialogName; });
        if (known) {
            Log::Info("Dialog {} already exists in list.", dialog.DialogName);
        } else {
            Dialogs.push_back(dialog);
            Log::Info("{} added in list.", dialog.DialogName);
        }
    } catch (const Error& error) {
        Log::Error("A dialog cannot be read: {}", error.what());
    }
    // Cleared after a failure or a duplicate as well, so the same text isn't taken again by the
    // next call.
    ExportedDialog.clear();
}

void DialogManager::SaveCheckedDialogsAsJson()
{
    std::erase_if(Dialogs, [](const Game::Dialog& dialog) { return dialog.SaveDialog; });
}

} // namespace Game
