// The light that reaches a point of the floor: the ambient light and two point lights, each falling to
// half its strength at `reach`.
uniform vec4 ambient;
uniform vec4 lightPosition[2];
uniform vec4 lightColour[2];
uniform float reach;

vec3 lightAt(vec3 position, vec3 normal)
{
    vec3 light = ambient.rgb;
    for (int i = 0; i < 2; ++i)
    {
        vec3 toLamp = lightPosition[i].xyz - position;
        float distance = length(toLamp);
        float falloff = 1.0 / (1.0 + distance / reach);
        light += lightColour[i].rgb * max(dot(normal, toLamp / distance), 0.0) * falloff;
    }
    return light;
}
