#pragma once

#include "platform/data/describe.h"

namespace Platform {

/// One entry of settings/quality.json.
struct Quality {
    static void Describe(TypeInfo<Quality>& type);
    /// The entry for `level`, or the nearest that there is.
    static Quality Read(int level);

    int level = 0;
    std::string name;
    int shadowMapSize = 0;  ///< texels along a side; 0 is no shadows
    float shadowRadius = 0; ///< of the area with fine shadows, in units
    int samples = 1;        ///< for each pixel, to smooth edges
};

} // namespace Platform
