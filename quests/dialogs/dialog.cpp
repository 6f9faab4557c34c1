/*
 * Describes a dialog's stored fields, turns dialogs into JSON and back, and lets a dialog asset
 * list the faults in its content.
 */
#include "quests/dialogs/dialog.h"

#include "core/profile/korvel_serializier.h"

namespace Game {

REGISTER_CLASS(DialogAsset, Asset);

template <>
inline constexpr std::string_view storedTypeName<Dialog> = "Game.DialogSystem.Dialog";

void Dialog::DialogReplica::Describe(TypeInfo<DialogReplica>& type)
{
    type.Field("Actor", &DialogReplica::Actor).Field("Replica", &DialogReplica::Replica);
}

void Dialog::Describe(TypeInfo<Dialog>& type)
{
    type.Field("DialogName", &Dialog::DialogName)
        .Field("SaveDialog", &Dialog::SaveDialog)
        .Field("Replics", &Dialog::Replics);
}

std::string Dialog::ToJson() const
{
    return KorvelSerializier::JSONSerialize(*this);
}

Dialog Dialog::FromJson(std::string_view text)
{
    const Value json = JsonText::Parse(text);
    // Text that parses to something else, such as an array, is refused here, because `EditTable`
    // below needs a table.
    if (!json.IsTable())
        json.Reject("a dialog is an object");
    Value content = json;
    // `$type` is not among the fields in `Describe`, so it is taken off a copy before the fields
    // are read.
    content.EditTable().Remove("$type");
    return StoredForm<Dialog>::Read(content);
}

void DialogAsset::Describe(TypeInfo<DialogAsset>& type)
{
    type.Field("Dialog", &DialogAsset::Dialog);
}

std::vector<std::string> DialogAsset::ContentFaults() const
{
    std::vector<std::string> faults;
    if (Dialog.DialogName.empty())
        faults.push_back("the dialog has no DialogName");
    if (Dialog.Replics.empty())
        faults.push_back("the dialog has no lines");
    // A line adds one fault even if both parts are empty; three bad lines give three equal
    // entries.
    for (const Dialog::DialogReplica& line : Dialog.Replics)
        if (line.Replica.empty() || line.Actor.empty())
            faults.push_back("a line without a speaker or a text");
    return faults;
}

} // namespace Game
