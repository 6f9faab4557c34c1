#pragma once

#include "platform/math/geometry.h"

#include <array>
#include <functional>
#include <vector>

namespace Platform {

/// How much of each pixel a shape covers, row by row from the bottom.
struct Coverage {
    Vector2Int size;
    Vector2Int origin; ///< of the bottom left pixel, from the pen
    std::vector<float> values;
};

/// A letter or an icon. Lengths are in ems; an icon fills the em square above and to the right of the pen.
struct Glyph {
    /// Its picture in the atlas.
    struct Cell {
        int generation = -1; ///< of the atlas when it was put there
        Rect bounds;
        Rect uv;
    };

    float advance = 0;
    std::function<Coverage(int pixelsPerEm)> rasterise; ///< only asked when it is first drawn
    std::array<Cell, 2> cells;                          ///< for ordinary and for large sizes
};

} // namespace Platform
