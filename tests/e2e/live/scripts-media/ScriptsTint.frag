#version 120
uniform vec4 tint;
uniform sampler2D map;
varying vec2 uv;

void main()
{
    gl_FragColor = tint * texture2D(map, uv);
}
