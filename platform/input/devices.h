#pragma once

#include "platform/math/vector.h"

#include <span>
#include <string>
#include <string_view>

namespace Platform {

// clang-format off
/// A key of the keyboard, named for its place on a US layout, a button of the mouse, or a notch of its wheel.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Minus, Equals, Backquote,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, KeypadPoint, KeypadMinus,
    Shift, Control, Alt,
    MouseLeft, MouseRight, MouseMiddle, WheelUp, WheelDown,
};
// clang-format on

enum class TouchPhase { Began, Moved, Resting, Ended, Cancelled };

/// A finger on the screen. Positions are pixels from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta; ///< since the last frame
};

/// The touch screen, keyboard and mouse as they stand in this frame.
namespace Devices {

/// The finger that the left mouse button stands for while the pointer is free.
inline constexpr int MouseFinger = -1;

/// Oldest first. A finger is listed for the last time in the frame it is lifted.
std::span<const Touch> Touches();

bool KeyHeld(Key key);
bool KeyDown(Key key); ///< went down in this frame
bool KeyUp(Key key);   ///< went up in this frame

/// True for the first caller only, in the frame in which the back key (Escape) went down.
bool ConsumeBackKey();

/// What was typed in this frame, as UTF-8.
const std::string& TypedText();

Vector2 MousePosition();
Vector2 MouseDelta(); ///< pixels since the last frame, up positive; goes on while the pointer is captured
float WheelDelta();   ///< notches since the last frame, away from the player positive

/// False from a touch of the screen until the next use of keyboard or mouse.
bool DesktopInUse();

/// A captured pointer is hidden and touches nothing. The host follows this every frame.
bool PointerCaptured();
void SetPointerCaptured(bool captured);

/// A confined pointer is shown and works as ever, but cannot leave the window. The host follows this every frame.
bool PointerConfined();
void SetPointerConfined(bool confined);

} // namespace Devices

/// Where the host and play scripts report what the player does. Reports take effect at the start of the next frame,
/// and a press always lasts at least one frame.
namespace DeviceFeed {

void TouchDown(int finger, Vector2 position);
void TouchMove(int finger, Vector2 position);
void TouchUp(int finger);

/// Mouse buttons too; the left one also becomes a touch while the pointer is free.
void SetKey(Key key, bool held);
void Type(std::string_view text);
void MoveMouse(Vector2 position, Vector2 delta);
void TurnWheel(float notches);

/// Cancels every touch and releases every key: for when the window loses focus.
void ReleaseAll();

} // namespace DeviceFeed

} // namespace Platform
