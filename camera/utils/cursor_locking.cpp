#include "camera/utils/cursor_locking.h"

#include "platform/input/devices.h"

namespace Game {

REGISTER_CLASS(CursorLocking, Component);

void CursorLocking::Describe(TypeInfo<CursorLocking>&) {}

void CursorLocking::OnFrame()
{
    IsLocked = Devices::PointerCaptured();
}

} // namespace Game
