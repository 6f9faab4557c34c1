/*
 * Drives the pacer with a clock moved by hand, so nothing sleeps.
 */
#include "platform/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace Platform {

using namespace std::chrono_literals;

TEST(FramePacer, KeepsSixtyASecondDespiteOversleepingAndDoesNotRushAfterAStall)
{
    FramePacer::Clock::time_point now;
    FramePacer pacer(now);
    now += 30s;
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(now), 30);

    double seconds = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Waking 2 ms late must not add up: 60 frames would otherwise take 1.12 s instead of 1 s.
        now = std::max(now, pacer.Due()) + 2ms;
        seconds += pacer.BeginFrame(now);
    }
    EXPECT_NEAR(seconds, 1, 0.01);
}

} // namespace Platform
