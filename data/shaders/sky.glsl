// The sky, the sun's disc and a sheet of drifting clouds.
#include "frame"

uniform float _Rotation = 0.0; // degrees that the clouds have turned about the vertical

varying vec3 vDirection;
varying vec2 vGround;

#ifdef VERTEX
uniform vec3 viewRight;
uniform vec3 viewUp;
uniform vec3 viewForward;

void main()
{
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    vDirection = viewForward + viewRight * corner.x + viewUp * corner.y;
    float angle = radians(_Rotation);
    vGround = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * vDirection.xz;
    gl_Position = vec4(corner, 1.0, 1.0);
}
#else
#include "air"

uniform sampler2D noiseMap;

void main()
{
    float scale = inversesqrt(dot(vDirection, vDirection));
    vec3 direction = vDirection * scale;
    vec3 color = SkyColor(direction);

    float sunward = dot(direction, toSun);
    float halo = max(sunward * 40.0 - 39.0, 0.0);
    color += vec3(1.0, 0.85, 0.6) * (halo * halo * halo * 0.3 + smoothstep(0.9990, 0.9994, sunward));

    vec2 place = vGround * scale / (max(direction.y, 0.0) + 0.3) * 0.34 + time * vec2(0.0012, 0.0005);
    float density = textureLod(noiseMap, place, 0.0).r + cloudCover - 0.94;
    float cloud = smoothstep(0.0, 0.11, density) * smoothstep(0.02, 0.2, direction.y);

    // A cloud is bright where it thins out towards the sun and towards the top of the view.
    vec2 towardsLight = toSun.xz * 0.008 - vGround * scale * 0.012;
    float above = textureLod(noiseMap, place + towardsLight, 0.0).r + cloudCover - 0.94;
    vec3 belly = mix(horizonColor, zenithColor, 0.2);
    vec3 cloudColor = mix(vec3(1.0, 0.98, 0.94), belly, smoothstep(-0.02, 0.3, 1.7 * above - 0.9 * density));
    pixel = vec4(mix(color, cloudColor, cloud * 0.93), 1.0);
}
#endif
