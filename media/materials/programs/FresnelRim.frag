#version 120
// A dark body whose edges glow: the glow follows the share of light that a surface reflects toward the
// eye (Fresnel), small where it faces the eye and rising steeply toward the silhouette. Needs no light.
#include "Surface.glsl"

uniform vec3 cameraPosition;
uniform vec4 bodyColour;
uniform vec4 glowColour;
varying vec3 worldPosition;
varying vec3 worldNormal;

void main()
{
    vec3 normal = surfaceNormal(worldNormal, worldPosition);
    vec3 toEye = normalize(cameraPosition - worldPosition);
    float facing = abs(dot(normal, toEye));
    float glow = fresnel(facing, 0.04);
    // A soft inner light keeps the body from reading as a hole.
    vec3 body = bodyColour.rgb * (0.35 + 0.65 * facing);
    gl_FragColor = vec4(mix(body, glowColour.rgb, glow) + glowColour.rgb * glow * glow, 1.0);
}
