#include "platform/host/input_translator.h"

#include "platform/device/screen.h"
#include "platform/input/devices.h"

#include <SDL.h>

#include <ranges>

namespace Platform {
namespace {

/// Keys that follow each other in both numberings.
struct KeyRun {
    SDL_Scancode firstCode;
    Key firstKey;
    int count = 1;
};

constexpr KeyRun keyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_1, Key::Keypad1, 9},
    {SDL_SCANCODE_KP_PERIOD, Key::KeypadPoint},
    {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
};

Key KeyAt(SDL_Scancode code)
{
    for (const KeyRun& run : keyRuns) {
        if (const int offset = code - run.firstCode; offset >= 0 && offset < run.count)
            return static_cast<Key>(static_cast<int>(run.firstKey) + offset);
    }
    return Key::None;
}

Key MouseKey(int button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return Key::MouseLeft;
    case SDL_BUTTON_RIGHT:
        return Key::MouseRight;
    case SDL_BUTTON_MIDDLE:
        return Key::MouseMiddle;
    default:
        return Key::None;
    }
}

void Report(Key key, bool held)
{
    if (key != Key::None)
        DeviceFeed::SetKey(key, held);
}

/// From shares of the window, measured from its top left, to the screen's pixels.
Vector2 ToScreen(Vector2 share)
{
    return Vector2(share.x, 1 - share.y) * Screen::Size();
}

} // namespace

void InputTranslator::Translate(const SDL_Event& event, Vector2 windowSize)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!event.key.repeat)
            Report(KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        DeviceFeed::Type(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        DeviceFeed::MoveMouse(ToScreen(Vector2(event.motion.x, event.motion.y) / windowSize),
                              Vector2(event.motion.xrel, -event.motion.yrel) * Screen::Size() / windowSize);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        DeviceFeed::MoveMouse(ToScreen(Vector2(event.button.x, event.button.y) / windowSize), {});
        Report(MouseKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL:
        DeviceFeed::TurnWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event);
        break;
    }
}

void InputTranslator::TranslateFinger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const Vector2 position = ToScreen({touch.x, touch.y});
    if (event.type == SDL_FINGERDOWN && !fingers.contains(touch.fingerId)) {
        const int number = LowestFreeFinger();
        fingers[touch.fingerId] = number;
        DeviceFeed::TouchDown(number, position);
        return;
    }

    const auto finger = fingers.find(touch.fingerId);
    if (finger == fingers.end())
        return;
    DeviceFeed::TouchMove(finger->second, position);
    if (event.type == SDL_FINGERUP) {
        DeviceFeed::TouchUp(finger->second);
        fingers.erase(finger);
    }
}

int InputTranslator::LowestFreeFinger() const
{
    int number = 0;
    while (std::ranges::count(fingers | std::views::values, number) > 0)
        ++number;
    return number;
}

} // namespace Platform
