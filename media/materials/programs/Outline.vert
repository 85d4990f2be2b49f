#version 120
// The back faces pushed out along their normals by a fixed width on the screen: drawn behind the model,
// they show as an outline around its silhouette and along its creases.
uniform mat4 worldViewProj;
uniform float width;
attribute vec4 vertex;
attribute vec3 normal;

void main()
{
    vec4 position = worldViewProj * vertex;
    vec4 pushed = worldViewProj * vec4(vertex.xyz + normal, 1.0);
    vec2 direction = pushed.xy / pushed.w - position.xy / position.w;
    float length2 = dot(direction, direction);
    if (length2 > 0.0)
        position.xy += direction * inversesqrt(length2) * width * position.w;
    gl_Position = position;
}
