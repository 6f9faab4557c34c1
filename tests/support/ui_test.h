#pragma once

#include "platform/device/screen.h"
#include "platform/input/devices.h"
#include "platform/ui/widget.h"
#include "tests/support/scene_test.h"

/// A screen of 1280 x 720 with one canvas, and fingers and keys to work it.
class UiTest : public SceneTest {
protected:
    UiTest() { Platform::Screen::Resize(Platform::Screen::defaultSize); }
    ~UiTest() override { Platform::Screen::Resize(Platform::Screen::defaultSize); }

    /// Builds the canvas from its children, written as the inside of a JSON list.
    void Show(std::string_view children)
    {
        canvas = Build(fmt::format(R"({{"name": "Canvas", "Canvas": {{}}, "children": [{}]}})", children));
        RunFrames();
    }

    Platform::Object& Named(std::string_view name) const { return *canvas->FindDescendant(name); }

    template <class T>
    T& Get(std::string_view name) const
    {
        return *Named(name).GetComponent<T>();
    }

    Platform::Rect AreaOf(std::string_view name) const { return Get<Platform::Widget>(name).ScreenArea(); }

    // Each of these takes one frame.

    static void Down(Platform::Vector2 point, int finger = 0)
    {
        Platform::DeviceFeed::TouchDown(finger, point);
        RunFrames();
    }

    static void Move(Platform::Vector2 point, int finger = 0)
    {
        Platform::DeviceFeed::TouchMove(finger, point);
        RunFrames();
    }

    static void Up(int finger = 0)
    {
        Platform::DeviceFeed::TouchUp(finger);
        RunFrames();
    }

    static void SetKey(Platform::Key key, bool held)
    {
        Platform::DeviceFeed::SetKey(key, held);
        RunFrames();
    }

    /// Touches the middle of the widget, whatever is there.
    void Tap(std::string_view name) const
    {
        Down(AreaOf(name).Center());
        Up();
    }

    Platform::Ref<Platform::Object> canvas;
};
