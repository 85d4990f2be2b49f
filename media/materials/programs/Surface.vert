#version 120
// World-space position, normal and texture coordinates, and the vertex colour, for the materials that
// shade per pixel. A mesh without normals (the quad) leaves the normal attribute at zero, which the
// fragment programs take as "use the face's own normal".
uniform mat4 worldViewProj;
uniform mat4 world;
uniform mat4 worldInverseTranspose;
attribute vec4 vertex;
attribute vec3 normal;
attribute vec4 uv0;
attribute vec4 colour;
varying vec3 worldPosition;
varying vec3 worldNormal;
varying vec2 uv;
varying vec4 vertexColour;

void main()
{
    gl_Position = worldViewProj * vertex;
    worldPosition = (world * vertex).xyz;
    worldNormal = mat3(worldInverseTranspose) * normal;
    uv = uv0.xy;
    vertexColour = colour;
}
