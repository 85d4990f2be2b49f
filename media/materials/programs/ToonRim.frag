#version 120
// Cel shading for scenes with or without lights: a key light fixed to the viewer (above left, in front)
// cuts the surface into a few flat bands, a hard highlight marks where it glances off, and a pale rim
// traces the silhouette, so the form reads in any scene.
#include "Surface.glsl"

uniform vec3 cameraPosition;
uniform mat4 inverseView;
uniform vec4 baseColour;
uniform vec4 rimColour;
// The shade of the darkest band, as a painter would mix it: darker and cooler than the lit colour.
uniform vec4 shadowTint;
varying vec3 worldPosition;
varying vec3 worldNormal;

const vec3 KEY_IN_VIEW = vec3(-0.45, 0.6, 0.66);
const float BANDS = 3.0;

// A step from 0 to 1 at `edge`, as wide as a pixel, so band edges are crisp without stair steps.
float crisp(float edge, float value)
{
    float width = fwidth(value) * 0.75;
    return smoothstep(edge - width, edge + width, value);
}

void main()
{
    vec3 normal = surfaceNormal(worldNormal, worldPosition);
    vec3 toEye = normalize(cameraPosition - worldPosition);
    vec3 toKey = normalize(mat3(inverseView) * KEY_IN_VIEW);

    float diffuse = max(dot(normal, toKey), 0.0);
    float band = 0.0;
    for (float i = 1.0; i < BANDS; i += 1.0)
        band += crisp(i / BANDS - 0.15, diffuse);
    vec3 light = mix(shadowTint.rgb, vec3(1.0), band / (BANDS - 1.0));

    float highlight = crisp(0.93, dot(normal, normalize(toKey + toEye)));
    float rim = crisp(0.62, 1.0 - max(dot(normal, toEye), 0.0)) * (0.35 + 0.65 * diffuse);

    vec3 colour = baseColour.rgb * light;
    colour = mix(colour, vec3(1.0), 0.6 * highlight);
    colour = mix(colour, rimColour.rgb, rim);
    gl_FragColor = vec4(colour, 1.0);
}
