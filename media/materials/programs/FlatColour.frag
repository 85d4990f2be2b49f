#version 120
// One colour for every pixel.
uniform vec4 colour;

void main()
{
    gl_FragColor = colour;
}
