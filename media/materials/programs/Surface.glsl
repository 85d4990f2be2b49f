// Shared by the fragment programs that take Surface.vert's outputs.

// The interpolated normal, or where the mesh has none, the normal of the face itself, from how the
// position changes across the screen.
vec3 surfaceNormal(vec3 interpolated, vec3 position)
{
    if (dot(interpolated, interpolated) > 0.01)
        return normalize(interpolated);
    return normalize(cross(dFdx(position), dFdy(position)));
}

// Tangent, bitangent and normal along which a tangent-space normal map is read, from how the texture
// coordinates change across the screen: meshes without tangents (the planes, the quad) need no tangent
// attribute. The map's +Y (green) runs toward decreasing v, the way the images are painted.
mat3 textureFrame(vec3 normal, vec3 position, vec2 texCoord)
{
    vec3 dpx = dFdx(position), dpy = dFdy(position);
    vec2 dtx = dFdx(texCoord), dty = dFdy(texCoord);
    vec3 across = cross(dpy, normal), up = cross(normal, dpx);
    vec3 tangent = across * dtx.x + up * dty.x;
    vec3 bitangent = across * dtx.y + up * dty.y;
    float scale = inversesqrt(max(dot(tangent, tangent), dot(bitangent, bitangent)));
    return mat3(tangent * scale, -bitangent * scale, normal);
}

// Schlick's approximation of the share of light that a surface reflects, from the cosine between its
// normal and the direction toward the eye.
float fresnel(float cosine, float atNormal)
{
    return atNormal + (1.0 - atNormal) * pow(1.0 - clamp(cosine, 0.0, 1.0), 5.0);
}
