// Measures how long a saved shader takes to show in each program, with live editing as it runs; then a
// shader's and a parent script's save beside libraries of scripts of each size.
// Usage: save_latency [saves per program and way of saving, default 20]
#include "SaveLatency.h"

#include <cstdlib>
#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    const int saves = argc > 1 ? std::atoi(argv[1]) : 20;
    if (saves < 1)
    {
        std::cerr << "usage: " << argv[0] << " [saves]\n";
        return 2;
    }
    try
    {
        if (!std::getenv("BENCH_LIBRARY_ONLY"))
            printSaveLatency(measureSaveLatency(saves), std::cout);
        printSaveLatency(measureLibrarySaveLatency(saves), std::cout);
    }
    catch (const std::exception& e)
    {
        std::cerr << "save_latency: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
