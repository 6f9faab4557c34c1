#pragma once

#include "platform/model/bitmap.h"

namespace Platform {

/// A picture that tiles: red is the density of clouds, green and blue the slope of waves, alpha their height.
Bitmap PaintNoise();

} // namespace Platform
