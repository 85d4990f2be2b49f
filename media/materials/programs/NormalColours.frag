#version 120
// Each axis of the unit normal mapped from [-1, 1] to a colour channel in [0, 1]: +X red, +Y green,
// +Z blue, in the mesh's own space. A mesh without normals shows those of its faces.
#include "Surface.glsl"

varying vec3 objectPosition;
varying vec3 objectNormal;

void main()
{
    gl_FragColor = vec4(surfaceNormal(objectNormal, objectPosition) * 0.5 + 0.5, 1.0);
}
