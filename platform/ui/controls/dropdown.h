#pragma once

#include "platform/ui/controls/control.h"

namespace Platform {

class Text;

/// Shows one of several options, and opens a list of all when clicked.
class Dropdown : public Control, public ClickHandler {
public:
    static void Describe(TypeInfo<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);

    int Selected() const { return selected; }
    /// Raises `changed` at once if it is a change.
    void Select(int index);
    void SelectSilently(int index);

    void Open();
    void Close();
    void OnClick(const Pointer& pointer) override;

    BoundEvent<int> changed;

private:
    void OnEnable() override;

    std::vector<std::string> options;
    int selected = 0;
    Ref<Text> caption;
    Ref<Object> list;      ///< active while it is open
    Ref<Button> sampleRow; ///< inactive, inside the list; copied for each option
    std::vector<Ref<Object>> rows;
};

} // namespace Platform
