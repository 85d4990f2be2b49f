#version 120
// Polished metal: each pixel shows the generated sky in the direction that the surface mirrors the eye's
// ray, tinted by the metal's colour, which turns white toward grazing angles. Needs no light.
#include "Surface.glsl"

uniform vec3 cameraPosition;
uniform vec4 metalColour;
uniform samplerCube sky;
varying vec3 worldPosition;
varying vec3 worldNormal;

void main()
{
    vec3 normal = surfaceNormal(worldNormal, worldPosition);
    vec3 fromEye = normalize(worldPosition - cameraPosition);
    vec3 mirrored = reflect(fromEye, normal);
    float share = fresnel(dot(normal, -fromEye), 0.0);
    vec3 tint = mix(metalColour.rgb, vec3(1.0), share);
    gl_FragColor = vec4(textureCube(sky, mirrored).rgb * tint, 1.0);
}
