// A widget crossed by a slanted band of light at _ShineLocation (0 the left edge, 1 the right), _ShineWidth wide.
#include "widget"

#ifdef FRAGMENT
uniform float _ShineLocation = 0.0;
uniform float _ShineWidth = 0.01;
uniform float _EmissionGain = 0.3;

void main()
{
    vec4 color = WidgetColor();
    vec2 point = WidgetPoint();
    float across = point.x + (point.y - 0.5) * 0.35;
    float band = 1.0 - smoothstep(0.0, max(_ShineWidth, 0.001) * 8.0, abs(across - _ShineLocation));
    pixel = vec4(color.rgb + vec3(band * _EmissionGain * 3.0) * color.a, color.a);
}
#endif
