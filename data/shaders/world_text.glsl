// Letters from the glyph atlas, with a dark outline that keeps them readable against anything.
#include "frame"

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
#include "mesh_vertex"

void main()
{
    vColor = color * vec4(1.0, 1.0, 1.0, fade);
    vUv = uv;
    gl_Position = viewProjection * vec4(WorldPosition(), 1.0);
}
#else
uniform sampler2D _MainTex;

const float outline = 0.16;

void main()
{
    float depth = texture(_MainTex, vUv).a - 0.5;
    float softness = clamp(fwidth(depth), 0.01, 0.5);
    float letter = clamp(0.5 + depth / softness, 0.0, 1.0);
    float outlined = clamp(0.5 + (depth + outline) / softness, 0.0, 1.0);
    pixel = vec4(mix(vec3(0.03, 0.05, 0.1), vColor.rgb, letter), vColor.a * outlined);
}
#endif
