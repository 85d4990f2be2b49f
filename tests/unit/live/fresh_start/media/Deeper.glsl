varying vec2 uv;
