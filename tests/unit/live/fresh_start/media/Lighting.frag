#version 120
vec4 lit(vec4 colour)
{
    return colour;
}
