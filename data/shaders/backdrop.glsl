// Shows what a camera further out has drawn: the texture is laid over the screen, wherever the mesh covers it.
#include "frame"

varying vec3 vScreen;

#ifdef VERTEX
#include "mesh_vertex"

void main()
{
    // A little larger than it is, so that a quad fitted to the view never leaves a gap at an edge.
    gl_Position = viewProjection * vec4(WorldPosition(), 1.0) * vec4(1.5, 1.5, 1.0, 1.0);
    vScreen = gl_Position.xyw;
}
#else
uniform sampler2D _MainTex;

void main()
{
    pixel = vec4(texture(_MainTex, vScreen.xy / vScreen.z * 0.5 + 0.5).rgb, 1.0);
}
#endif
