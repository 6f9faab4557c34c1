#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// A named axis that a widget writes. The widget registers it while it is enabled.
class VirtualAxis {
public:
    VirtualAxis() = default;
    VirtualAxis(const VirtualAxis&) = delete;
    ~VirtualAxis() { Unregister(); }

    /// Starts at 0. A name that is taken is refused with a logged error, and stays with its first owner.
    void Register(std::string axisName);
    void Unregister();
    bool IsRegistered() const { return !name.empty(); }

    float Get() const { return value; }
    void Set(float newValue) { value = newValue; }

private:
    std::string name;
    float value = 0;
};

/// The named axes and buttons of the on-screen controls. A name nobody has registered reads 0, or released.
namespace VirtualInput {

float GetAxis(std::string_view name);
bool GetButton(std::string_view name);
/// These two are true for one frame and, for a reader inside a physics step, for one step.
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);

/// A button is held while it has more presses than releases. Widgets use `ButtonHandler`, which keeps the two paired.
void Press(std::string_view name);
void Release(std::string_view name);

/// Adds to what a registered axis reads in this frame: how keys and mouse share an axis with its widget.
void Nudge(std::string_view axis, float amount);

} // namespace VirtualInput

} // namespace Platform
