#version 120
// The colour that the vertex shader gives.
varying vec3 shade;

void main()
{
    gl_FragColor = vec4(shade, 1.0);
}
