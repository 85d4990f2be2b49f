#version 120
// Each axis of the unit normal mapped from [-1, 1] to a colour channel in [0, 1].
varying vec3 objectNormal;

void main()
{
    gl_FragColor = vec4(normalize(objectNormal) * 0.5 + 0.5, 1.0);
}
