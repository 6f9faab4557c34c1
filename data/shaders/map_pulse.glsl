// The ring under a highlighted map mark: once each cycle of _Progress (0 to 1) it swells from half its size to the
// whole and fades as it goes, in _Color, the colour of the mark it follows.
#include "frame"

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform float _Progress = 0.0;

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
#include "mesh_vertex"

void main()
{
    vColor = color * _Color;
    vUv = uv;
    gl_Position = viewProjection * vec4(WorldPosition(), 1.0);
}
#else
uniform sampler2D _MainTex;

void main()
{
    vec2 uv = (vUv - 0.5) / mix(0.5, 1.0, _Progress) + 0.5;
    if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0))))
        discard;
    vec4 color = vColor * texture(_MainTex, uv);
    color.a *= 1.0 - _Progress * _Progress;
    pixel = color;
}
#endif
