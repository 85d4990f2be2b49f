#version 120
// The tint of the attached material, in a file of its own.
#include "TintColour.glsl"

vec3 tint()
{
    return TINT;
}
