#ifdef SHADOWS
uniform highp sampler2DArrayShadow shadowMap;

// How much of the sun reaches a place. Each tap compares the 2 x 2 texels round it and blends them; several taps round
// the place widen the blend, so that the edge of a shadow is a soft ramp rather than steps. Layer 0 of the map is fine
// and follows the camera, layer 1 is coarse and covers the world: towards the rim of the fine layer a growing share of
// the taps reads the coarse one instead, so that the hand-over draws no line, small things' shadows fade out rather
// than stop, and a pixel pays for one set of taps wherever it is. Where the taps part, a pattern fixed to the screen
// decides, so that the share changes smoothly across the rim rather than in steps.
float Filtered(vec4 fine, vec4 coarse, float handOver, float texel)
{
    float dither = fract(dot(floor(gl_FragCoord.xy), vec2(0.7548777, 0.5698403)));
#if DETAIL >= 3
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) {
            float share = (float((x + 1) * 3 + y + 1) + dither) / 9.0;
            vec4 place = handOver > share ? coarse : fine;
            lit += texture(shadowMap, place + vec4(float(x), float(y), 0.0, 0.0) * texel);
        }
    return lit / 9.0;
#elif DETAIL >= 1
    vec4 across = vec4(0.75, 0.4, 0.0, 0.0) * texel;
    vec4 along = vec4(-across.y, across.x, 0.0, 0.0);
    vec4 steps = (vec4(0.0, 1.0, 2.0, 3.0) + dither) * 0.25;
    return 0.25 * (texture(shadowMap, (handOver > steps.x ? coarse : fine) + across) +
                   texture(shadowMap, (handOver > steps.y ? coarse : fine) - across) +
                   texture(shadowMap, (handOver > steps.z ? coarse : fine) + along) +
                   texture(shadowMap, (handOver > steps.w ? coarse : fine) - along));
#else
    return texture(shadowMap, handOver > dither ? coarse : fine);
#endif
}

// 1 in the sun, 0 in shadow.
float Sunlit(vec3 position, vec3 normal)
{
    vec3 point = mat3(worldToSun) * position;
    vec3 lift = mat3(worldToSun) * normal * 1.4;
    vec3 near = (point + lift * nearShadowScale.w) * nearShadowScale.xyz + nearShadowOffset.xyz;
    float edge = 2.0 * max(abs(near.x - 0.5), abs(near.y - 0.5));
    float texel = nearShadowScale.x * nearShadowScale.w;
    float handOver = clamp((edge - 0.85) / 0.13, 0.0, 1.0);
    // Without the coarse layer, what lies beyond the fine one is in the sun: a reference depth of 0 passes every test.
    vec4 coarse = vec4(0.5, 0.5, 1.0, 0.0);
    if (hasFarShadows > 0.5) {
        vec3 far = (point + lift * farShadowScale.w) * farShadowScale.xyz + farShadowOffset.xyz;
        coarse = vec4(far.xy, 1.0, far.z);
    }
    return Filtered(vec4(near.xy, 0.0, near.z), coarse, handOver, texel);
}
#else
float Sunlit(vec3 position, vec3 normal)
{
    return 1.0;
}
#endif
