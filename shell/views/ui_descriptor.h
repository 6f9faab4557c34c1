// The tooltip of the HUD: a short description that opens beside what was tapped, towards the middle of the screen.
#pragma once

#include "core/instance.h"

namespace Platform {
class Text;
class Widget;
} // namespace Platform

namespace Game {

/// One per HUD; the latest one created answers `Instance`.
class UIDescriptor : public Component, public PlainInstance<UIDescriptor> {
public:
    static void Describe(TypeInfo<UIDescriptor>& type);

    /// Opens beside `showedRectTransform` with `description` for `showedTime` seconds of real time, so it also
    /// closes over a pause. A new description replaces the one shown and its time.
    void ShowInfo(const Ref<Widget>& showedRectTransform, const std::string& description, float showedTime);
    void HideInfo();

    Ref<Object> Container; ///< shown while a description is open
    Ref<Text> DescriptionText;

private:
    void OnCreate() override;
    /// A description open when the tooltip goes away would come back with it, and its timer gone.
    void OnDisable() override { HideInfo(); }
    Routine HideAfter(float seconds);

    Ref<Widget> myRectTransform;
};

} // namespace Game
