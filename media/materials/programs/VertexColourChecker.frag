#version 120
// The vertex colours, shaded by the checker texture laid out by the texture coordinates: the colours
// blend across the quad from its corners, the texture's marks show which way u and v run, and its thin
// lines show how the texture is filtered (key T). Needs no light.
uniform sampler2D checker;
varying vec2 uv;
varying vec4 vertexColour;

const vec3 LUMINANCE = vec3(0.2126, 0.7152, 0.0722);
const float DARKEST = 0.45;

void main()
{
    // A mesh without vertex colours reads them as black; it shows the texture in grey instead.
    vec3 base = dot(vertexColour.rgb, vertexColour.rgb) > 0.0 ? vertexColour.rgb : vec3(1.0);
    float shade = mix(DARKEST, 1.0, dot(texture2D(checker, uv).rgb, LUMINANCE));
    gl_FragColor = vec4(base * shade, 1.0);
}
