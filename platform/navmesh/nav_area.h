#pragma once

#include <cstdint>

namespace Platform {

/// The kind of ground under a part of a navigation mesh. Paths cross water only when the way round is much longer.
enum class NavArea : std::uint8_t { Walkable, NotWalkable, Road, Water };

/// A set of areas, one bit for each by its number.
using NavAreaMask = int;

constexpr NavAreaMask allNavAreas = -1;

constexpr NavAreaMask MaskOf(NavArea area)
{
    return 1 << static_cast<int>(area);
}

} // namespace Platform
