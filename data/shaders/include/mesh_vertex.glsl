// The attributes of a mesh. Placement and fade change from instance to instance.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;    // paint, glow, gloss, sway
layout(location = 5) in mat3x4 placement;
layout(location = 8) in float fade;

vec3 WorldPosition()
{
    vec3 world = vec4(position, 1.0) * placement;
    vec2 phase = fract(world.xz * 0.07 + time * vec2(0.31, 0.23)) * 2.0 - 1.0;
    world.xz += phase * (1.0 - abs(phase)) * finish.w * wind;
    return world;
}

vec3 WorldNormal()
{
    // The cofactors keep normals upright under uneven scales.
    vec3 x = placement[0].xyz;
    vec3 y = placement[1].xyz;
    vec3 z = placement[2].xyz;
    vec3 turned = normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * sign(dot(x, cross(y, z)));
    return turned * inversesqrt(dot(turned, turned) + 1e-20);
}
