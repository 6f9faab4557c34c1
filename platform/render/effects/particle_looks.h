#pragma once

#include "platform/math/math.h"
#include "platform/model/bitmap.h"

namespace Platform {

/// The built-in particle pictures.
enum class ParticleLook { Soft, Smoke, Spark, Flash, Ring, Drop, Chip, Square };

/// All of them in a row, white and grey, to be tinted.
Bitmap PaintParticleLooks();
/// Where one of them lies in that picture.
Rect UvOf(ParticleLook look);

} // namespace Platform
