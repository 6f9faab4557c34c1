// Shows dialogs in their panel, a letter a frame, while the game stands still, and queues those that arrive meanwhile.
#pragma once

#include "core/instance.h"
#include "quests/dialogs/dialog.h"

namespace Platform {
class Animator;
class Text;
} // namespace Platform

namespace Game {

class MenuPanelManager;

class DialogManager : public Component, public PlainInstance<DialogManager> {
public:
    static void Describe(TypeInfo<DialogManager>& type);
    /// Throws while there is none.
    static Ref<DialogManager> Instance();

    /// Logs a text that is no dialog and shows nothing.
    void StartDialog(const std::string& jsonFileText);
    /// Shows it now, or after those already waiting; one of the same name as a waiting one is dropped.
    void StartDialog(const Game::Dialog& dialog);
    void StartDialog(int dialogIndexInList);
    /// The panel's tap: the rest of the line at once, or the next line.
    void Continue();
    void ExitFromDialog();
    void Pause(bool pause);

    /// Authors' tools: take `ExportedDialog` into `Dialogs`, and take out those marked to be saved.
    void ExportDialog();
    void SaveCheckedDialogsAsJson();

    bool IsShowing() const { return showing.IsRunning(); }
    int WaitingCount() const { return static_cast<int>(dialogsStash.size()); }

    std::vector<Game::Dialog> Dialogs;
    Ref<Text> DialogText;
    Ref<Text> ActorText;
    Ref<Animator> DialogPanel;
    Ref<MenuPanelManager> MenuManager;
    std::string ExportedDialog;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Show(const Game::Dialog& dialog);
    Routine Showing();
    /// Types a letter; tells whether the line is whole.
    bool TypeLetter(const std::vector<std::string>& letters, size_t& typed);

    bool finishTyping = false;
    bool nextLeprica = false;
    bool replicaFinished = false;
    int indexLeprica = 0;
    Ref<Animator> panelBeforeDialog;
    std::vector<Game::Dialog> dialogsStash; ///< the open one first
    Game::Dialog currentDialog;
    bool timeWasFreezed = false;
    RoutineHandle showing;
};

} // namespace Game
