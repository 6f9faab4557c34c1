// A level sheet of water. Vertex colour and alpha give its depth, vertex glow the foam along a shore.
#include "frame"

uniform vec4 _Color = vec4(1, 1, 1, 1);

varying vec3 vOffset;
varying vec4 vColor;
varying float vShore;

#ifdef VERTEX
#include "mesh_vertex"

void main()
{
    vec3 world = WorldPosition();
    vOffset = world - eye;
    vColor = color * _Color;
    vShore = finish.y;
    gl_Position = viewProjection * vec4(world, 1.0);
}
#else
#include "air"

uniform sampler2D noiseMap;

void main()
{
    float range = length(vOffset);
    vec3 direction = vOffset / range;
    vec2 place = (vOffset + eye).xz;

    // Two sheets of ripples slide across each other. They flatten with distance, where they would only flicker.
    vec3 swell = textureLod(noiseMap, place * vec2(0.009, 0.014) + time * vec2(0.006, 0.009), 0.0).gba - 0.5;
    vec3 chop = textureLod(noiseMap, place.yx * vec2(0.041, 0.029) - time * vec2(0.013, 0.008), 0.0).gba - 0.5;
    vec2 slope = swell.xy * (60.0 / (150.0 + range)) + chop.yx * (14.0 / (40.0 + range));
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));

    vec3 mirrored = reflect(direction, normal);
    mirrored.y = abs(mirrored.y);
    float grazing = 1.0 - abs(dot(direction, normal));
    grazing *= grazing;
    float mirror = 0.06 + 0.62 * grazing * grazing;
    vec3 color = vColor.rgb * (skyLight + sunColor * (0.75 + 1.5 * dot(slope, toSun.xz)));
    color = mix(color, SkyColor(mirrored), mirror);
    color += vec3(1.0, 0.9, 0.7) * smoothstep(0.985, 0.998, dot(mirrored, toSun)) * 0.8;

    float surf = abs(fract(vShore * 2.0 - time * 0.16 + swell.z) - 0.5);
    float foam = smoothstep(0.72, 0.8, vShore * (0.7 + surf) + chop.z * 0.7 * min(vShore * 4.0, 1.0));
    color = mix(color, vec3(0.96, 0.98, 0.98), foam);
    pixel = vec4(ThroughAir(color, direction, range), max(mix(vColor.a, 1.0, mirror), foam));
}
#endif
