/*
 * Switches the on-foot touch widgets along with their panel: opening turns looking and moving on,
 * and closing turns all three off, so an aim pad enabled in the meantime does not stay on.
 */
#include "shell/equipment/sub_character_panel.h"

#include "camera/controls/touch_widgets.h"

namespace Game {

REGISTER_CLASS(SubCharacterPanel, SubPanel);

namespace {

template <class Widget>
void Enable(const Ref<Widget>& widget, bool on)
{
    // A widget left unassigned in the scene is skipped.
    if (widget)
        widget->SetEnabled(on);
}

} // namespace

void SubCharacterPanel::Describe(TypeInfo<SubCharacterPanel>& type)
{
    type.Field("AimJoystick", &SubCharacterPanel::AimJoystick)
        .Field("RotatePad", &SubCharacterPanel::RotatePad)
        .Field("MoveJoystick", &SubCharacterPanel::MoveJoystick);
}

void SubCharacterPanel::OnOpen()
{
    Enable(AimJoystick, false);
    Enable(RotatePad, true);
    Enable(MoveJoystick, true);
}

void SubCharacterPanel::OnClose()
{
    Enable(AimJoystick, false);
    Enable(RotatePad, false);
    Enable(MoveJoystick, false);
}

} // namespace Game
