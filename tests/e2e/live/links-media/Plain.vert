#version 120
// The position on the screen, and the colour that the fragment shaders show.
uniform mat4 worldViewProj;
attribute vec4 vertex;
varying vec3 shade;

void main()
{
    gl_Position = worldViewProj * vertex;
    shade = vec3(0.0, 1.0, 0.0);
}
