/*
 * Feeds made-up SDL events to the translator and reads the result from Devices. Send runs a frame
 * after the event because Devices shows input frame by frame. Coordinates change on the way: SDL
 * counts from the top left, in window units or fractions, and Devices in pixels from the bottom
 * left.
 */
#include "platform/host/input_translator.h"

#include "platform/device/screen.h"
#include "platform/input/devices.h"
#include "tests/support/scene_test.h"

#include <SDL.h>

namespace Platform {
namespace {

class InputTranslatorTest : public SceneTest {
protected:
    /// As on a display with two pixels to a window unit.
    void Send(const SDL_Event& event)
    {
        translator.Translate(event, Screen::Size() / 2.0f);
        RunFrames();
    }

    void Finger(Uint32 type, SDL_FingerID id)
    {
        Send({.tfinger = {.type = type, .fingerId = id, .x = 0.25f, .y = 0.25f}});
    }

    InputTranslator translator;
};

TEST_F(InputTranslatorTest, FingersTakeTheLowestFreeNumberWhateverTheSystemCallsThem)
{
    // The first finger gets 0 and the second 1; lifting the first frees 0, the unknown 77 is
    // ignored, and 5 takes the free 0. The list keeps the order of arrival, so finger 1 now stands
    // first.
    Finger(SDL_FINGERDOWN, 1LL << 40);
    Finger(SDL_FINGERDOWN, -1);
    Finger(SDL_FINGERUP, 1LL << 40);
    Finger(SDL_FINGERUP, 77);
    Finger(SDL_FINGERDOWN, 5);

    ASSERT_EQ(Devices::Touches().size(), 2u);
    EXPECT_EQ(Devices::Touches()[0].finger, 1);
    EXPECT_EQ(Devices::Touches()[1].finger, 0);
    EXPECT_EQ(Devices::Touches()[1].position, Screen::Size() * Vector2(0.25f, 0.75f));
}

TEST_F(InputTranslatorTest, TheMouseIsReportedInPixelsFromTheBottomLeft)
{
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 320, .y = 90, .xrel = 3, .yrel = 4}});
    // 90 units are 180 pixels from the top, which is 540 from the bottom of 720; movement
    // downwards turns negative.
    EXPECT_EQ(Devices::MousePosition(), Vector2(640, 540));
    EXPECT_EQ(Devices::MouseDelta(), Vector2(6, -8));
}

TEST_F(InputTranslatorTest, KeysAreKnownByTheirPlace)
{
    const std::pair<SDL_Scancode, Key> cases[] = {{SDL_SCANCODE_Z, Key::Z},
                                                  {SDL_SCANCODE_9, Key::Digit9},
                                                  {SDL_SCANCODE_0, Key::Digit0},
                                                  {SDL_SCANCODE_F12, Key::F12},
                                                  {SDL_SCANCODE_KP_0, Key::Keypad0},
                                                  {SDL_SCANCODE_KP_9, Key::Keypad9},
                                                  {SDL_SCANCODE_KP_PERIOD, Key::KeypadPoint},
                                                  {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
                                                  {SDL_SCANCODE_AC_BACK, Key::Escape}};
    for (const auto& [code, key] : cases) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            // Just the scancode is filled in, so a lookup by the key's letter would fail.
            Send({.key = {.type = type, .keysym = {.scancode = code}}});
            EXPECT_EQ(Devices::KeyHeld(key), type == SDL_KEYDOWN) << EnumName(key);
        }
    }
}

} // namespace
} // namespace Platform
