#version 120
// Object-space position and texture coordinates; the water's surface is the plane facing +Y.
uniform mat4 worldViewProj;
attribute vec4 vertex;
attribute vec4 uv0;
varying vec3 objectPosition;
varying vec2 uv;

void main()
{
    gl_Position = worldViewProj * vertex;
    objectPosition = vertex.xyz;
    uv = uv0.xy;
}
