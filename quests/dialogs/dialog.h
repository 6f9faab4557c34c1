// What quests say: a dialog is a named list of lines, each with a speaker, both text keys.
#pragma once

#include "core/game.h"
#include "platform/data/checkable.h"

namespace Game {

struct Dialog {
    struct DialogReplica {
        static void Describe(TypeInfo<DialogReplica>& type);
        void Store(auto& member)
        {
            member("Actor", Actor);
            member("Replica", Replica);
        }

        std::string Actor;   ///< the speaker's name, a text key
        std::string Replica; ///< the line, a text key
    };

    static void Describe(TypeInfo<Dialog>& type);
    void Store(auto& member)
    {
        member("DialogName", DialogName);
        member("SaveDialog", SaveDialog);
        member("Replics", Replics);
    }

    /// The JSON text that quests carry.
    std::string ToJson() const;
    /// Throws on malformed JSON and on JSON that is no dialog.
    static Dialog FromJson(std::string_view text);

    std::string DialogName;  ///< two dialogs of one name are one dialog in the queue
    bool SaveDialog = false; ///< marks it for the authors' export
    std::vector<DialogReplica> Replics;
};

/// A dialog in a file of its own, for the quest tree to name.
class DialogAsset : public Asset, public Checkable {
public:
    static void Describe(TypeInfo<DialogAsset>& type);
    std::vector<std::string> ContentFaults() const override;

    Game::Dialog Dialog;
};

} // namespace Game
