#pragma once

#include "platform/math/math.h"

namespace Platform {

/// From the sun's space into one layer of the shadow map.
struct ShadowMapping {
    Vector4 scale{0}; ///< w is the size of a texel in the world
    Vector4 offset{0};
};

/// The uniform block of shaders/include/frame.glsl, member for member.
struct FrameValues {
    Matrix4 viewProjection{1};
    Matrix4 worldToSun{1};
    ShadowMapping nearShadow;
    ShadowMapping farShadow;
    Vector3 eye;
    float time = 0;
    Vector3 toSun;
    float hazeReach = 0;
    Vector3 sunColor;
    float fogStart = 0;
    Vector3 skyLight;
    float fogReach = 0;
    Vector3 groundLight;
    float cloudCover = 0;
    Vector3 horizonColor;
    float hasFarShadows = 0;
    Vector3 zenithColor;
    float hazeAmount = 0;
    Vector3 fogColor;
    float wind = 0;
};

static_assert(sizeof(FrameValues) == 20 * sizeof(Vector4), "the block is laid out without padding");

} // namespace Platform
