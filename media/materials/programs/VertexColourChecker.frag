#version 120
// The vertex colours, darkened on every other cell of an 8 by 8 checker laid out in texture space,
// so that both the colours and the texture coordinates show. Cell (0, 0) at u = 0, v = 0 is light.
varying vec2 uv;
varying vec4 vertexColour;

const float CELLS = 8.0;
const float DARK_CELL = 0.6;

void main()
{
    vec2 cell = floor(uv * CELLS);
    float odd = mod(cell.x + cell.y, 2.0);
    gl_FragColor = vec4(vertexColour.rgb * mix(1.0, DARK_CELL, odd), 1.0);
}
