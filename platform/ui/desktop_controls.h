#pragma once

#include "platform/input/devices.h"
#include "platform/ui/canvas.h"

namespace Platform {

/// Lets keyboard or mouse work the widget it is placed on, and shows how. It acts, and shows its key, only while that
/// widget is shown and nothing that takes touches, such as a window's backdrop, covers the whole of it.
class DesktopControl : public Drawable {
public:
    static void Describe(TypeInfo<DesktopControl>& type);

    /// Every frame while it is enabled; `usable` while its widget is shown and uncovered.
    void Update(bool usable)
    {
        acting = usable;
        Poll(usable);
    }

    void Paint(Painter& painter) const override;
    bool CoversChildren() const override { return true; }

    bool showsHint = true;
    Anchor hintAt = Anchor::Bottom; ///< the point of the widget that the key cap sits on

protected:
    virtual void Poll(bool usable) = 0;
    /// The text of the key cap; empty for none.
    virtual std::string Hint() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool acting = false; ///< as last polled: a key cap over a covered widget would offer a key that does nothing
};

/// A key that touches the widget as a finger would: down, up and click. Mouse buttons and wheel notches count only
/// while the pointer is captured.
class KeyPress : public DesktopControl {
public:
    static void Describe(TypeInfo<KeyPress>& type);

    void Poll(bool usable) override;

    Key key = Key::None;

private:
    std::string Hint() const override;
    void OnDisable() override;
    void Lift(bool click);

    std::optional<int> finger;
};

/// Keys that lean the virtual axes of a stick, a wheel or a pedal. The arrow keys double for W, A, S and D.
class KeyAxes : public DesktopControl {
public:
    static void Describe(TypeInfo<KeyAxes>& type);

    void Poll(bool usable) override;

    std::string horizontal = "Horizontal";
    std::string vertical = "Vertical";
    Key up = Key::None;
    Key left = Key::None;
    Key down = Key::None;
    Key right = Key::None;
    float scale = 1;   ///< what a held key adds to its axis
    float seconds = 0; ///< that it takes to get there

private:
    std::string Hint() const override;
    void OnDisable() override;

    Vector2 lean;
};

/// Captures the pointer and turns its movement into virtual axes, as a share of the screen's longer side in each frame.
/// The pointer is free while the game is paused or a `FreePointer` is shown, and Tab frees and captures it by hand.
class MouseLook : public DesktopControl {
public:
    static void Describe(TypeInfo<MouseLook>& type);

    void Poll(bool usable) override;

    std::string horizontal = "Horizontal_R";
    std::string vertical = "Vertical_R";
    float sensitivity = 1;

private:
    std::string Hint() const override;
};

/// Turns the mouse wheel into a virtual axis.
class WheelAxis : public DesktopControl {
public:
    static void Describe(TypeInfo<WheelAxis>& type);

    void Poll(bool usable) override;

    std::string axis;
    float perNotch = 1;

private:
    std::string Hint() const override;
};

/// Marks a menu: the pointer is free while this can be seen.
class FreePointer : public Drawable {
public:
    void Paint(Painter&) const override {}
};

} // namespace Platform
