// The swell: the normal map's slopes on the level sea (+Y up), laid eight times across the plane. It
// stands once the engine's clock runs: a program that is not given the time shows a flat sea.
uniform sampler2D swellMap;
uniform float time;

vec3 swellNormal(vec2 texCoord)
{
    vec3 slope = texture2D(swellMap, texCoord * 8.0).xyz * 2.0 - 1.0;
    float rise = step(0.0001, time);
    return normalize(vec3(slope.x * rise, slope.z, slope.y * rise));
}
