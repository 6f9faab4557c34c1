// All of a shader for widgets but its fragment's main. That changes what WidgetColor() returns, which is multiplied by
// its alpha, and writes it to `pixel`. WidgetPoint() is the place within the widget, from 0 to 1.
varying vec4 vPlace;     // uv, and pixels from the centre of the shape
varying vec4 vColor;
varying vec4 vBorderColor;
flat varying vec2 vHalfSize;
flat varying vec4 vEdge; // radius, border, sharpness, kind (0 shape, 1 glyph, 2 picture)

#ifdef VERTEX
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 shape;
layout(location = 2) in vec4 edge;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 borderColor;

uniform vec4 _Screen = vec4(1, 1, 0, 0);
uniform vec4 _Color = vec4(1, 1, 1, 1);

vec4 Premultiplied(vec4 straight)
{
    return vec4(straight.rgb * straight.a, straight.a);
}

void main()
{
    vPlace = vec4(positionAndUv.zw, shape.xy);
    vHalfSize = shape.zw;
    vEdge = edge;
    vColor = Premultiplied(color * _Color);
    vBorderColor = Premultiplied(borderColor * _Color);
#ifdef PIXELSNAP_ON
    vec2 placed = floor(positionAndUv.xy + 0.5); // on whole pixels, so that thin lines stay sharp
#else
    vec2 placed = positionAndUv.xy;
#endif
    gl_Position = vec4(placed / _Screen.xy * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex;

vec2 WidgetPoint()
{
    return vPlace.zw / max(vHalfSize, 1.0) * 0.5 + 0.5;
}

vec4 WidgetColor()
{
    vec2 corner = abs(vPlace.zw) - vHalfSize + vEdge.x;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vEdge.x;
    vec4 fill = vColor;
    vec4 rim = vBorderColor;
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, vPlace.xy);
    outside = vEdge.w == 1.0 ? (0.5 - texel.a) * vHalfSize.x - vEdge.x : outside;
    fill *= vEdge.w == 2.0 ? vec4(texel.rgb * texel.a, texel.a) : vec4(1.0);
#endif
    float covered = clamp(0.5 - outside * vEdge.z, 0.0, 1.0);
    covered *= covered * (3.0 - 2.0 * covered);
    float filled = vEdge.y > 0.0 ? min(clamp(0.5 - outside - vEdge.y, 0.0, 1.0), covered) : covered;
    return fill * filled + rim * (covered - filled);
}
#endif
