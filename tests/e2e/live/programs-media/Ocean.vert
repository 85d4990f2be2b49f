#version 120
// The sea's world-space position and its texture coordinates, for the swell and the light per pixel.
uniform mat4 worldViewProj;
uniform mat4 world;
attribute vec4 vertex;
attribute vec4 uv0;
varying vec3 worldPosition;
varying vec2 uv;

void main()
{
    gl_Position = worldViewProj * vertex;
    worldPosition = (world * vertex).xyz;
    uv = uv0.xy;
}
