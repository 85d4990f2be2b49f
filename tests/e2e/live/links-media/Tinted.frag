#version 120
// The library's tint (TintLibrary.frag, attached by the program's script).
vec3 tint();

varying vec3 shade;

void main()
{
    gl_FragColor = vec4(tint() + 0.0 * shade, 1.0);
}
