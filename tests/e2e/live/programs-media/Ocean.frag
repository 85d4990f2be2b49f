#version 120
// The sea: its deep colour lit through the swell by the ambient light and the directional light, with
// the light's glint toward the eye.
#include "Swell.glsl"

uniform vec3 deep;
uniform vec4 toLight;
uniform vec4 lightColour;
uniform vec4 ambient;
uniform vec3 eye;
varying vec3 worldPosition;
varying vec2 uv;

void main()
{
    vec3 normal = swellNormal(uv);
    vec3 light = normalize(toLight.xyz - worldPosition * toLight.w);
    vec3 halfway = normalize(light + normalize(eye - worldPosition));
    float diffuse = max(dot(normal, light), 0.0);
    float glint = pow(max(dot(normal, halfway), 0.0), 40.0);
    gl_FragColor = vec4(deep * (ambient.rgb + 2.0 * lightColour.rgb * diffuse) + lightColour.rgb * glint, 1.0);
}
