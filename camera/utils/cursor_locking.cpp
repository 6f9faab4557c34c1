#include "camera/utils/cursor_locking.h"

namespace Game {

REGISTER_CLASS(CursorLocking, Component);

void CursorLocking::Describe(TypeInfo<CursorLocking>& type)
{
    type.Field("LockKey", &CursorLocking::LockKey)
        .Field("UnlockKey", &CursorLocking::UnlockKey)
        .Property("IsLocked", [](const CursorLocking&) { return IsLocked; });
}

void CursorLocking::OnFrame()
{
    IsLocked = Devices::PointerCaptured();
    // A pointer that is not captured is a shown one: the host shows it whenever it is not captured.
    if (LockKey != Key::None && Devices::KeyDown(LockKey)) {
        Devices::SetPointerCaptured(true);
        Devices::SetPointerConfined(false);
    }
    if (UnlockKey != Key::None && Devices::KeyDown(UnlockKey)) {
        Devices::SetPointerCaptured(false);
        Devices::SetPointerConfined(true);
    }
}

} // namespace Game
