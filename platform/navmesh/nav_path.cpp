/*
 * Adds up the straight stretches between neighbouring corners; fewer than two corners give zero.
 */
#include "platform/navmesh/nav_path.h"

namespace Platform {

float NavPath::Length() const
{
    float length = 0;
    for (std::size_t corner = 1; corner < corners.size(); ++corner)
        length += Distance(corners[corner - 1], corners[corner]);
    return length;
}

} // namespace Platform
