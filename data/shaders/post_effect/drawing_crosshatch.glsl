// Redraws the frame in pen and ink: the darker a place, the more layers of hatching cross it.
#include "screen_vertex"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _TimeX = 0.0;
uniform float _Distortion = 2.0; // width of a stroke in pixels
uniform vec4 _ScreenResolution = vec4(1280, 720, 0, 0);

float Stroke(float across, float brightness, float darkerThan)
{
    return step(brightness, darkerThan) * step(fract(across), 0.2);
}

void main()
{
    vec3 color = texture(_MainTex, vUv).rgb;
    float brightness = dot(color, vec3(0.3, 0.59, 0.11));
    vec2 place = vUv * _ScreenResolution.xy / (5.0 * max(_Distortion, 0.5)) + floor(_TimeX * 6.0) * 0.13;
    float ink = Stroke(place.x + place.y, brightness, 0.75) + Stroke(place.x - place.y, brightness, 0.55) +
                Stroke(place.x + place.y + 0.5, brightness, 0.38) + Stroke(place.x - place.y + 0.5, brightness, 0.22);
    pixel = vec4(mix(mix(color, vec3(0.97, 0.95, 0.88), 0.7), color * 0.3, min(ink, 1.0)), 1.0);
}
#endif
