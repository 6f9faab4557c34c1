// Depth only, as the sun sees it.
#include "frame"

uniform vec4 _MainTex_ST = vec4(1, 1, 0, 0);

#ifdef CUTOUT
varying vec2 vUv;
#endif

#ifdef VERTEX
#include "mesh_vertex"

void main()
{
#ifdef CUTOUT
    vUv = uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
    gl_Position = viewProjection * vec4(WorldPosition(), 1.0);
}
#else
uniform sampler2D _MainTex;

void main()
{
#ifdef CUTOUT
    if (texture(_MainTex, vUv).a < 0.5)
        discard;
#endif
}
#endif
