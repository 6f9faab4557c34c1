// A widget mixed towards grey: _MixFactor 0 keeps its colours, 1 leaves only their brightness.
#include "widget"

#ifdef FRAGMENT
uniform float _MixFactor = 0.0;

void main()
{
    vec4 color = WidgetColor();
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    pixel = vec4(mix(color.rgb, vec3(grey), clamp(_MixFactor, 0.0, 1.0)), color.a);
}
#endif
