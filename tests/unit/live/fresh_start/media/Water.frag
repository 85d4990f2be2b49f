#version 120
uniform float waveHeight;
void main()
{
    gl_FragColor = vec4(0.1, 0.3, 0.6, 1.0) * waveHeight;
}
