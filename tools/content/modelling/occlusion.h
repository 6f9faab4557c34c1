#pragma once

#include "tools/content/modelling/mesh.h"

namespace Content {

struct OcclusionSettings {
    float reach = 0.5f;    ///< metres; things further away cast no shade
    float strength = 0.6f; ///< how much darker a fully enclosed vertex gets
    bool onGround = false; ///< a floor at y = 0 casts shade too
};

/// Darkens the vertices of `mesh` that its own creases, or `surroundings`, hide from the sky. Do it last, after
/// painting. Shade lives at vertices only, so a large face with a corner buried in another part darkens all over.
void BakeOcclusion(Mesh& mesh, const OcclusionSettings& settings = {}, const Mesh& surroundings = {});

} // namespace Content
