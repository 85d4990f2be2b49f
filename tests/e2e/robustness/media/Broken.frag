// Does not compile: the expression after the plus is missing.
void main()
{
    gl_FragColor = vec4(1.0) + ;
}
