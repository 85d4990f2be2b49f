#version 120
// Passes the quad's texture coordinates and vertex colours on to be shown.
uniform mat4 worldViewProj;
attribute vec4 vertex;
attribute vec4 uv0;
attribute vec4 colour;
varying vec2 uv;
varying vec4 vertexColour;

void main()
{
    gl_Position = worldViewProj * vertex;
    uv = uv0.xy;
    vertexColour = colour;
}
