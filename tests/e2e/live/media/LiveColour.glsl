vec4 liveColour()
{
    return vec4(0.0, 1.0, 0.0, 1.0);
}
