#version 120
// The tiles, lit by the ambient light and both lamps through their normal map.
#include "Lighting.glsl"

uniform float tiling;
uniform sampler2D tiles;
uniform sampler2D bumps;
varying vec3 worldPosition;
varying vec2 uv;

void main()
{
    vec2 texCoord = uv * tiling;
    // The map's slopes on the level floor (+Y up).
    vec3 slope = texture2D(bumps, texCoord).xyz * 2.0 - 1.0;
    vec3 normal = normalize(vec3(slope.x, slope.z, -slope.y));
    gl_FragColor = vec4(texture2D(tiles, texCoord).rgb * lightAt(worldPosition, normal), 1.0);
}
