#version 120
// Bluish-grey water with gentle ripples, lit by the ambient light and one directional light: diffuse
// from the light's colour and a highlight from its specular colour.
uniform vec4 ambient;
uniform vec4 lightPosition;
uniform vec4 lightDiffuse;
uniform vec4 lightSpecular;
uniform vec3 cameraPosition;
varying vec3 objectPosition;
varying vec2 uv;

const vec3 WATER = vec3(0.50, 0.55, 0.60);
const float RIPPLES = 6.0;
const float RIPPLE_SLOPE = 0.08;
const float SHININESS = 48.0;

// The normal of a surface of crossing sine waves over texture space.
vec3 rippledNormal()
{
    vec2 phase = uv * RIPPLES * 6.2831853;
    vec2 slope = RIPPLE_SLOPE * vec2(cos(phase.x + 0.7 * phase.y), cos(phase.y - 0.4 * phase.x));
    return normalize(vec3(slope.x, 1.0, slope.y));
}

void main()
{
    vec3 normal = rippledNormal();
    // A directional light's position is the direction toward it, with w = 0.
    vec3 toLight = normalize(lightPosition.xyz - objectPosition * lightPosition.w);
    vec3 toEye = normalize(cameraPosition - objectPosition);
    float diffuse = max(dot(normal, toLight), 0.0);
    float highlight = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), SHININESS);
    vec3 colour = WATER * (ambient.rgb + lightDiffuse.rgb * diffuse) + lightSpecular.rgb * highlight;
    gl_FragColor = vec4(colour, 1.0);
}
