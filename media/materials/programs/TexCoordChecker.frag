#version 120
// The checker texture laid out by the mesh's texture coordinates, with a thin white line wherever a
// coordinate passes a whole number, that is where the texture starts over: the layout, its direction
// (the marks in the cells), its tiling and its filtering all show. Needs no light.
uniform sampler2D checker;
varying vec2 uv;

const float LINE_PIXELS = 1.2;

void main()
{
    vec2 distance = abs(fract(uv + 0.5) - 0.5) / fwidth(uv);
    float line = 1.0 - clamp(min(distance.x, distance.y) / LINE_PIXELS, 0.0, 1.0);
    gl_FragColor = vec4(mix(texture2D(checker, uv).rgb, vec3(1.0), line), 1.0);
}
