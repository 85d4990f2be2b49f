#version 120
#extension GL_ARB_shading_language_420pack : require
// Open water under one directional light. Two normal maps drift across each other at different scales
// and speeds, driven by the engine's clock; the surface mirrors the generated sky where it is seen at a
// low angle and shows its deep colour where it is seen from above (Fresnel), and the light glints on it.
#include "Surface.glsl"

uniform vec3 cameraPosition;
uniform vec4 ambient;
uniform vec4 lightPosition;
uniform vec4 lightDiffuse;
uniform vec4 lightSpecular;
uniform float time;
uniform sampler2D waves;
// Samplers of two types: the sky gets its own unit from the start, or the driver objects at link time
// that both share unit 0 until the engine assigns them.
layout(binding = 1) uniform samplerCube sky;
varying vec3 worldPosition;
varying vec3 worldNormal;
varying vec2 uv;

const vec3 DEEP = vec3(0.05, 0.2, 0.24);
// Texture repeats per repeat of the plane's own coordinates, and drift in repeats a second: each drift
// times the clock's period (100 s) is a whole number of repeats, so the clock's wrap does not show.
const vec2 SCALE_LARGE = vec2(2.0);
const vec2 DRIFT_LARGE = vec2(0.02, 0.01);
const vec2 SCALE_SMALL = vec2(5.3);
const vec2 DRIFT_SMALL = vec2(-0.03, 0.04);
// The small waves run across the large ones (turned by about 37 degrees), so that no grid shows.
const mat2 ACROSS = mat2(0.8, 0.6, -0.6, 0.8);
const float WAVE_SLOPE = 0.5;
const float SHININESS = 500.0;
const float GLINT = 5.0;

vec3 waveNormal(vec2 texCoord)
{
    vec3 large = texture2D(waves, texCoord * SCALE_LARGE + DRIFT_LARGE * time).xyz * 2.0 - 1.0;
    vec3 small = texture2D(waves, ACROSS * texCoord * SCALE_SMALL + DRIFT_SMALL * time).xyz * 2.0 - 1.0;
    // A slope read in the turned coordinates, turned back.
    vec2 smallSlope = small.xy * ACROSS;
    return vec3((large.xy + smallSlope) * WAVE_SLOPE, large.z * small.z);
}

void main()
{
    vec3 surface = surfaceNormal(worldNormal, worldPosition);
    vec3 normal = normalize(textureFrame(surface, worldPosition, uv) * waveNormal(uv));
    vec3 toEye = normalize(cameraPosition - worldPosition);
    vec3 toLight = normalize(lightPosition.xyz - worldPosition * lightPosition.w);

    // The sky above the horizon only: a ray mirrored downward would see the ground of the sky cube.
    vec3 mirrored = reflect(-toEye, normal);
    mirrored.y = abs(mirrored.y);
    vec3 skyColour = textureCube(sky, mirrored).rgb;
    vec3 body = DEEP * (ambient.rgb + lightDiffuse.rgb * max(dot(surface, toLight), 0.0));
    float share = fresnel(dot(normal, toEye), 0.02);
    float glint = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), SHININESS) * GLINT;
    gl_FragColor = vec4(mix(body, skyColour, share) + lightSpecular.rgb * glint, 1.0);
}
