#pragma once

#include "camera/controls/control_panel.h"

namespace Game {

/// The ground controls of the on-foot panel: the move stick and the look pad, with the aim pad off until fire is
/// touched.
class SubCharacterPanel : public SubPanel {
public:
    static void Describe(TypeInfo<SubCharacterPanel>& type);

    void OnOpen() override;
    void OnClose() override;

    Ref<JoyPad> AimJoystick;
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;
};

} // namespace Game
