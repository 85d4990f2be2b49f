// Writes a script library of the benchmarks' kind, for a profile of a start with it:
//   bench_library <folder> <scripts>
#include "ScriptLibrary.h"

#include <cstdlib>
#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    const int scripts = argc == 3 ? std::atoi(argv[2]) : -1;
    if (scripts < 0)
    {
        std::cerr << "usage: " << argv[0] << " <folder> <scripts>\n";
        return 2;
    }
    try
    {
        library::write(argv[1], scripts);
    }
    catch (const std::exception& e)
    {
        std::cerr << argv[0] << ": " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
