#ifdef SHADOWS
uniform highp sampler2DArrayShadow shadowMap;

// How much of the sun reaches a place in one layer of the map. Each tap compares the 2 x 2 texels round it and blends
// them; several taps round the place widen the blend, so that the edge of a shadow is a soft ramp rather than steps.
float Filtered(vec4 place, float texel)
{
#if DETAIL >= 3
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += texture(shadowMap, place + vec4(float(x), float(y), 0.0, 0.0) * texel);
    return lit / 9.0;
#elif DETAIL >= 1
    vec4 across = vec4(0.75, 0.4, 0.0, 0.0) * texel;
    vec4 along = vec4(-across.y, across.x, 0.0, 0.0);
    return 0.25 * (texture(shadowMap, place + across) + texture(shadowMap, place - across) +
                   texture(shadowMap, place + along) + texture(shadowMap, place - along));
#else
    return texture(shadowMap, place);
#endif
}

// 1 in the sun, 0 in shadow. Layer 0 of the map is fine and follows the camera, layer 1 is coarse and covers the world.
float Sunlit(vec3 position, vec3 normal)
{
    vec3 point = mat3(worldToSun) * position;
    vec3 lift = mat3(worldToSun) * normal * 1.4;
    vec3 near = (point + lift * nearShadowScale.w) * nearShadowScale.xyz + nearShadowOffset.xyz;
    float edge = 2.0 * max(abs(near.x - 0.5), abs(near.y - 0.5));
    float texel = nearShadowScale.x * nearShadowScale.w;
    float fine = edge < 0.99 ? Filtered(vec4(near.xy, 0.0, near.z), texel) : 1.0;
    // Towards the rim of the fine layer its shadows give way to the coarse layer's, or to sunlight where there is
    // none, so that the hand-over draws no line and small things' shadows fade out rather than stop.
    float handOver = clamp((edge - 0.85) / 0.13, 0.0, 1.0);
    if (handOver == 0.0)
        return fine;
    float coarse = 1.0;
    if (hasFarShadows > 0.5) {
        vec3 far = (point + lift * farShadowScale.w) * farShadowScale.xyz + farShadowOffset.xyz;
        coarse = Filtered(vec4(far.xy, 1.0, far.z), texel);
    }
    return mix(fine, coarse, handOver);
}
#else
float Sunlit(vec3 position, vec3 normal)
{
    return 1.0;
}
#endif
