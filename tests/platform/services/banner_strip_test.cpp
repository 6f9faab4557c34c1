/*
 * Checks that the banner bar picks its height from the screen's height in points and scales it
 * back to pixels. One test resizes a live screen and measures the laid-out widget; the other calls
 * HeightFor directly near the limits between heights.
 */
#include "platform/device/device.h"
#include "platform/services/local/banner_strip.h"
#include "tests/support/ui_test.h"

using namespace Platform;

namespace {

class BannerStripTest : public UiTest {
protected:
    // The device facts are shared beyond this test, so the density saved before the body ran is
    // put back.
    ~BannerStripTest() override { Device::Facts().dpi = dpi; }

    float dpi = Device::Facts().dpi;
};

} // namespace

TEST_F(BannerStripTest, TheBarKeepsAStandardBannersHeightAsTheScreenTurns)
{
    Device::Facts().dpi = 480;
    Show(R"({"name": "Banner", "BannerStrip": {"bar": "Strip:Widget"},
             "children": [{"name": "Strip", "Widget": {"anchor": "Bottom", "size": [0, 56]}}]})");
    // 720 pixels at three pixels a point are 240 points: a short screen's 33-point banner.
    EXPECT_NEAR(AreaOf("Strip").height, 33 * 3, 0.5f);
    Screen::Resize({720, 1280}); // turned upright: 427 points, a phone's 50
    RunFrames();
    EXPECT_NEAR(AreaOf("Strip").height, 50 * 3, 0.5f);
    Screen::Resize({1600, 2400}); // a tablet's window: 800 points, 90
    RunFrames();
    EXPECT_NEAR(AreaOf("Strip").height, 90 * 3, 0.5f);
}

TEST_F(BannerStripTest, HeightsFollowTheScreensPoints)
{
    // A dpi of 0 counts as one pixel a point, so 400 still gives 33 and 401 gives 50. At 320 dpi a
    // point is two pixels: 1920 pixels are 960 points, hence 90 points or 180 pixels.
    const struct {
        float pixels, dpi, height;
    } cases[] = {{640, 0, 50}, {401, 0, 50}, {400, 0, 33}, {721, 0, 90}, {1920, 320, 90 * 2}, {1080, 480, 33 * 3}};
    for (const auto& [pixels, dpi, height] : cases)
        EXPECT_FLOAT_EQ(BannerStrip::HeightFor(pixels, dpi), height) << pixels << " px at " << dpi << " dpi";
}
