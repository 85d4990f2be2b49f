#define TINT vec3(0.0, 0.0, 1.0)
