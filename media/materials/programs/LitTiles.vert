#version 120
// Object-space position, normal and texture coordinates for lighting per pixel.
uniform mat4 worldViewProj;
attribute vec4 vertex;
attribute vec3 normal;
attribute vec4 uv0;
varying vec3 objectPosition;
varying vec3 objectNormal;
varying vec2 uv;

void main()
{
    gl_Position = worldViewProj * vertex;
    objectPosition = vertex.xyz;
    objectNormal = normal;
    uv = uv0.xy;
}
