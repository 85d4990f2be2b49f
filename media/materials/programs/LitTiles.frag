#version 120
// Terracotta tiles in grout, lit per pixel by the ambient light and by up to two point lights. The normal
// map gives the tiles their bevels and the grout its depth, each light a glint on the glaze. The scene's
// lights carry the engine's default attenuation, none at all, so the tiles give them a falloff of their
// own: every light leaves a pool of its colour on the floor beneath it, fading with distance.
#include "Surface.glsl"

uniform vec3 cameraPosition;
uniform vec4 ambient;
uniform vec4 lightPosition[2];
uniform vec4 lightColour[2];
uniform float tiling;
uniform float lightReach;
uniform sampler2D diffuseMap;
uniform sampler2D normalMap;
varying vec3 worldPosition;
varying vec3 worldNormal;
varying vec2 uv;

const float AMBIENT_RESPONSE = 0.3;
const float GLAZE = 0.8;
const float SHININESS = 24.0;

void main()
{
    vec2 texCoord = uv * tiling;
    vec3 surface = surfaceNormal(worldNormal, worldPosition);
    vec3 mapped = texture2D(normalMap, texCoord).xyz * 2.0 - 1.0;
    vec3 normal = normalize(textureFrame(surface, worldPosition, texCoord) * mapped);
    vec3 toEye = normalize(cameraPosition - worldPosition);
    vec3 albedo = texture2D(diffuseMap, texCoord).rgb;
    // The glaze shines on the tiles' flat faces, not on their bevels or in the grout.
    float gloss = smoothstep(0.9, 1.0, mapped.z);

    vec3 diffuse = ambient.rgb * AMBIENT_RESPONSE;
    vec3 glaze = vec3(0.0);
    for (int i = 0; i < 2; ++i)
    {
        // A directional light (w = 0) gives the direction toward it and no falloff.
        vec3 toLight = lightPosition[i].xyz - worldPosition * lightPosition[i].w;
        float reach = length(toLight) * lightPosition[i].w / lightReach;
        vec3 light = lightColour[i].rgb / (1.0 + reach * reach);
        toLight = normalize(toLight);
        diffuse += light * max(dot(normal, toLight), 0.0);
        glaze += light * pow(max(dot(normal, normalize(toLight + toEye)), 0.0), SHININESS);
    }
    gl_FragColor = vec4(albedo * diffuse + glaze * GLAZE * gloss, 1.0);
}
