#version 120
// Object-space position and normal, to show the normals as colours.
uniform mat4 worldViewProj;
attribute vec4 vertex;
attribute vec3 normal;
varying vec3 objectPosition;
varying vec3 objectNormal;

void main()
{
    gl_Position = worldViewProj * vertex;
    objectPosition = vertex.xyz;
    objectNormal = normal;
}
