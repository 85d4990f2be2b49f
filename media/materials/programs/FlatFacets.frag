#version 120
// Every triangle in one flat shade, from its own normal rather than the mesh's smoothed one, so the
// tessellation shows as it does in wireframe but solid. The key light sits with the viewer (above left),
// a cool fill comes from below; the colour tells which way the facet faces. Needs no light.
uniform mat4 inverseView;
varying vec3 worldPosition;

const vec3 KEY_IN_VIEW = vec3(-0.4, 0.55, 0.73);

void main()
{
    vec3 facet = normalize(cross(dFdx(worldPosition), dFdy(worldPosition)));
    vec3 toKey = normalize(mat3(inverseView) * KEY_IN_VIEW);
    float key = max(dot(facet, toKey), 0.0);
    float fill = 0.5 - 0.5 * facet.y;
    vec3 hue = vec3(0.78, 0.74, 0.66) + 0.18 * facet;
    vec3 colour = hue * (0.18 + 0.75 * key) + vec3(0.08, 0.1, 0.16) * fill;
    gl_FragColor = vec4(colour, 1.0);
}
