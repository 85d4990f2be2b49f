#version 120
#include "Common.glsl"
uniform vec4 tint;
uniform float strength;
uniform sampler2D diffuseMap;
uniform vec4 sunColour;
vec4 lit(vec4 colour);
void main()
{
    gl_FragColor = lit(texture2D(diffuseMap, uv) * tint * strength * sunColour);
}
