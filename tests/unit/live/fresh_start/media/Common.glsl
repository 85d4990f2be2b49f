#include "Deeper.glsl"
varying vec3 normal;
