#version 120
#include "LiveColour.glsl"

void main()
{
    gl_FragColor = liveColour();
}
