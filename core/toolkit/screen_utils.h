#pragma once

#include "core/game.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"

namespace Game::ScreenUtils {

/// 1 on a screen of 1920 x 1080.
inline float ScaleRatio()
{
    return static_cast<float>(Screen::Width() + Screen::Height()) / 3000;
}

/// Pixels for each density-independent pixel.
inline float DpxRatio()
{
    constexpr float baselineDpi = 160;
    const float dpi = Device::Facts().dpi;
    return dpi == 0 ? 1 : dpi / baselineDpi;
}

} // namespace Game::ScreenUtils
