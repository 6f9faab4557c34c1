// The body of the lit shaders. With GLAZED, the texture's alpha tells wall (1) from window (0).
#include "frame"

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform vec4 _ColorTint = vec4(1, 1, 1, 1);
uniform vec4 _Emission = vec4(0, 0, 0, 0);
uniform float _Gloss = 0.0;
uniform vec4 _MainTex_ST = vec4(1, 1, 0, 0);

varying vec3 vOffset;
varying vec3 vNormal;
varying vec4 vColor;
varying vec2 vFinish;
#ifdef TEXTURED
varying vec2 vUv;
#endif
#ifdef FADING
varying float vFade;
#endif

#ifdef VERTEX
#include "mesh_vertex"

void main()
{
    vec3 world = WorldPosition();
    vOffset = world - eye;
    vNormal = WorldNormal();
    vColor = color * _Color * vec4(mix(vec3(1.0), _ColorTint.rgb, finish.x), 1.0);
    vFinish = vec2(finish.y, max(finish.z, _Gloss));
#ifdef TEXTURED
    vUv = uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
#ifdef FADING
    vFade = fade;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
}
#else
#include "air"
#include "sunlight"

uniform sampler2D _MainTex;

// The sun's highlight and the mirrored sky, on top of a matt colour.
vec3 Polished(vec3 matt, vec3 normal, vec3 direction, float sunlit, float gloss)
{
    float facing = dot(direction, normal);
    vec3 mirrored = direction - 2.0 * facing * normal;
    float grazing = 1.0 - abs(facing);
    vec3 sky = mix(horizonColor, zenithColor, clamp(mirrored.y * 1.6, 0.0, 1.0));
    sky = mix(groundLight * 0.7, sky, clamp(mirrored.y * 2.5 + 0.8, 0.0, 1.0));
    float glint = max(dot(mirrored, toSun) * 7.0 - 6.0, 0.0);
    glint *= glint;
    return mix(matt, sky, gloss * (0.16 + 0.5 * grazing * grazing)) + sunColor * (glint * glint * gloss * sunlit);
}

void main()
{
    vec4 albedo = vColor;
    float gloss = vFinish.y;
#if defined(TEXTURED) && defined(GLAZED)
    vec4 texel = texture(_MainTex, vUv);
    albedo.rgb = texel.rgb * mix(vec3(1.0), albedo.rgb, texel.a);
    gloss = max(gloss, 1.4 * (1.0 - texel.a));
#elif defined(TEXTURED)
    albedo *= texture(_MainTex, vUv);
#endif
#ifdef CUTOUT
    if (albedo.a < 0.5)
        discard;
#endif
#ifdef FADING
    if (vFade <= fract(dot(floor(gl_FragCoord.xy), vec2(0.7548777, 0.5698403))))
        discard;
#endif
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float nearness = inversesqrt(dot(vOffset, vOffset));
    vec3 direction = vOffset * nearness;

    // The sun's share rises quickly, as it would if light were summed linearly and then encoded for the display.
    float sunward = dot(normal, toSun);
    float slant = 1.0 - max(sunward, 0.0);
    float sunlit = Sunlit(vOffset + eye, normal) * (1.0 - slant * slant);
    // Shade keeps its shapes: it is lighter towards the sun's side of the sky, and where a wall faces the eye.
    float relief = (0.1 * sunward - 0.22 * dot(normal.xz, direction.xz)) * (1.0 - sunlit);
    vec3 ambient = mix(groundLight, skyLight, normal.y * 0.4 + 0.6) * (1.0 + relief);
    vec3 lit = Polished(albedo.rgb * (ambient + sunColor * sunlit), normal, direction, sunlit, gloss);
    lit = mix(lit, albedo.rgb * 1.15, vFinish.x) + _Emission.rgb;
#ifdef OPAQUE
    albedo.a = 1.0;
#endif
    pixel = vec4(ThroughAir(lit, direction, 1.0 / nearness), albedo.a);
}
#endif
