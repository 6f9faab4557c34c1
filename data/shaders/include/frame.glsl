// What holds for everything one camera draws. The layout is that of FrameValues in frame_values.h.
layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 worldToSun;       // a rotation: x and y span the shadow map, z runs along the sunlight
    vec4 nearShadowScale;  // from there into the map; w is the size of a texel in the world
    vec4 nearShadowOffset;
    vec4 farShadowScale;
    vec4 farShadowOffset;
    vec3 eye;
    float time;
    vec3 toSun;
    float hazeReach;       // 1 / the distance at which nothing but sky is left
    vec3 sunColor;
    float fogStart;
    vec3 skyLight;
    float fogReach;        // 1 / the depth of the fog; 0 without fog
    vec3 groundLight;
    float cloudCover;
    vec3 horizonColor;
    float hasFarShadows;
    vec3 zenithColor;
    float hazeAmount;
    vec3 fogColor;
    float wind;
};
