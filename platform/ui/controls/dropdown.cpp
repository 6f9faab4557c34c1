/*
 * Keeps a selected index within the options, mirrors it in the caption, and builds the open list
 * from copies of a sample row. Index changes go through `SelectSilently`; `Select` adds the event.
 * `list` and `sampleRow` must be set before use, while the caption is optional.
 */
#include "platform/ui/controls/dropdown.h"

#include "platform/ui/text.h"

namespace Platform {

REGISTER_CLASS(Dropdown, Control);

void Dropdown::Describe(TypeInfo<Dropdown>& type)
{
    type.Field("options", &Dropdown::options)
        .Field("selected", &Dropdown::selected)
        .Field("changed", &Dropdown::changed)
        .Field("caption", &Dropdown::caption)
        .Field("list", &Dropdown::list)
        .Field("sampleRow", &Dropdown::sampleRow)
        .Method("Select", &Dropdown::Select)
        .Method("Close", &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> newOptions)
{
    options = std::move(newOptions);
    // Keeps the index where it still fits and refreshes the caption, without raising `changed`.
    SelectSilently(selected);
}

void Dropdown::Select(int index)
{
    const int before = selected;
    SelectSilently(index);
    if (selected != before)
        changed(selected);
}

void Dropdown::SelectSilently(int index)
{
    // With three options, 7 becomes 2 and -1 becomes 0.
    selected = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (caption)
        caption->text = options.empty() ? "" : options[selected];
}

void Dropdown::Open()
{
    // Removes the rows of an earlier opening, which would otherwise appear twice.
    Close();
    for (int index = 0; index < std::ssize(options); ++index) {
        const Ref<Button> row = Instantiate(sampleRow, {.parent = sampleRow->GetObject().Parent()});
        row->GetObject().SetName(options[index]);
        row->GetObject().SetActive(true);
        row->GetComponentInChildren<Text>()->text = options[index];
        // Closes before selecting, so a `changed` handler finds the list shut and may open it
        // again.
        row->click.Add(this, [this, index] {
            Close();
            Select(index);
        });
        rows.push_back(row->GetObject());
    }
    list->SetActive(true);
}

void Dropdown::Close()
{
    list->SetActive(false);
    for (const Ref<Object>& row : std::exchange(rows, {}))
        Destroy(row);
}

void Dropdown::OnClick(const Pointer&)
{
    if (!Responds())
        return;
    Acknowledge();
    if (list->IsActiveSelf())
        Close();
    else
        Open();
}

void Dropdown::OnEnable()
{
    SelectSilently(selected);
    Close();
}

} // namespace Platform
