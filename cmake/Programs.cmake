# The programs. Each is a scene class src/<Name>App.{h,cpp} and a default material
# config/programs/<Name>/material.txt; the build, the tests, the tools, the benchmarks and the scripts all
# take the programs from this line, which stays one line for the scripts' sake.
set(DEMO_PROGRAMS Dunmirel Halvexa Brelloq Tiskavar)
