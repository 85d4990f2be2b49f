#version 120
// Object-space normals passed on to be shown as colours.
uniform mat4 worldViewProj;
attribute vec4 vertex;
attribute vec3 normal;
varying vec3 objectNormal;

void main()
{
    gl_Position = worldViewProj * vertex;
    objectNormal = normal;
}
