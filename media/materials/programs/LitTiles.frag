#version 120
// Pale tiles with dark grout, lit by the ambient light and by up to two point lights. The tiles give
// each light a soft inverse-square falloff of their own (lights left at the engine's default carry no
// attenuation), so every light leaves a pool of its colour on the floor beneath it.
uniform vec4 ambient;
uniform vec4 lightPosition[2];
uniform vec4 lightDiffuse[2];
uniform float tilesPerUnit;
uniform float lightReach;
varying vec3 objectPosition;
varying vec3 objectNormal;
varying vec2 uv;

const vec3 TILE = vec3(0.72, 0.70, 0.66);
const vec3 GROUT = vec3(0.30, 0.29, 0.28);
const float GROUT_WIDTH = 0.04;

vec3 albedo()
{
    vec2 inTile = fract(uv * tilesPerUnit);
    vec2 edge = step(GROUT_WIDTH, inTile) * step(inTile, vec2(1.0 - GROUT_WIDTH));
    return mix(GROUT, TILE, edge.x * edge.y);
}

vec3 pointLight(vec4 position, vec4 diffuse, vec3 normal)
{
    vec3 toLight = position.xyz - objectPosition * position.w;
    float distance = length(toLight);
    float falloff = 1.0 / (1.0 + (distance / lightReach) * (distance / lightReach));
    return diffuse.rgb * max(dot(normal, toLight / distance), 0.0) * falloff;
}

void main()
{
    vec3 normal = normalize(objectNormal);
    vec3 light = ambient.rgb + pointLight(lightPosition[0], lightDiffuse[0], normal) +
                 pointLight(lightPosition[1], lightDiffuse[1], normal);
    gl_FragColor = vec4(albedo() * light, 1.0);
}
