// The colour of the sky, and what the air between the eye and a surface does to it.

vec3 SkyColor(vec3 direction)
{
    float low = 1.0 - max(direction.y, 0.0);
    low *= low;
    low *= low;
    float sunward = max(dot(direction, toSun), 0.0);
    sunward *= sunward;
    vec3 clear = mix(zenithColor, horizonColor, low);
    return mix(clear, vec3(1.0, 0.92, 0.76), sunward * sunward * (0.3 + 0.45 * low));
}

float HazeAt(float range)
{
    float depth = min(range * hazeReach, 1.0);
    float far = depth * depth;
    return (0.3 * depth + 0.7 * far * far) * hazeAmount;
}

float FogAt(float range)
{
    return clamp((range - fogStart) * fogReach, 0.0, 1.0);
}

vec3 ThroughAir(vec3 color, vec3 direction, float range)
{
    return mix(mix(color, SkyColor(direction), HazeAt(range)), fogColor, FogAt(range));
}
