// Particles. The output is premultiplied, so a vertex's glow slides from covering (0) to adding light (1).
#include "frame"
#include "air"

uniform vec4 _Color = vec4(1, 1, 1, 1);

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
#include "mesh_vertex"

void main()
{
    vec3 world = WorldPosition();
    float range = distance(world, eye);
    vec4 tint = color * _Color;
    tint.a *= fade * (1.0 - HazeAt(range)) * (1.0 - FogAt(range));
    vColor = vec4(tint.rgb * tint.a, tint.a * (1.0 - finish.y));
    vUv = uv;
    gl_Position = viewProjection * vec4(world, 1.0);
}
#else
uniform sampler2D _MainTex;

void main()
{
    vec4 texel = texture(_MainTex, vUv);
    pixel = vColor * vec4(texel.rgb, 1.0) * texel.a;
}
#endif
