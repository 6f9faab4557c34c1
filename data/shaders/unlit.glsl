// Vertex colour times texture, without light, but through haze and fog.
// For lines: only the part whose u is below _Progress shows.
#include "frame"

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform vec4 _MainTex_ST = vec4(1, 1, 0, 0);
uniform float _Progress = 1e9;

varying vec4 vColor;
varying vec3 vUv;
varying vec3 vOffset;

#ifdef VERTEX
#include "mesh_vertex"

void main()
{
    vec3 world = WorldPosition();
    vOffset = world - eye;
    vColor = color * _Color * vec4(1.0, 1.0, 1.0, fade);
    vUv = vec3(uv * _MainTex_ST.xy + _MainTex_ST.zw, uv.x);
    gl_Position = viewProjection * vec4(world, 1.0);
}
#else
#include "air"

uniform sampler2D _MainTex;

void main()
{
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(_MainTex, vUv.xy);
#endif
    color.a *= step(vUv.z, _Progress);
#ifdef CUTOUT
    if (color.a < 0.5)
        discard;
#endif
    float range = length(vOffset);
#if defined(OPAQUE)
    pixel = vec4(ThroughAir(color.rgb, vOffset / range, range), 1.0);
#elif defined(ADDITIVE)
    pixel = vec4(color.rgb, color.a * (1.0 - HazeAt(range)) * (1.0 - FogAt(range)));
#else
    pixel = vec4(ThroughAir(color.rgb, vOffset / range, range), color.a);
#endif
}
#endif
