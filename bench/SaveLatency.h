#pragma once

#include <ostream>
#include <string>
#include <vector>

// How long a save takes to show: from the end of the save to the first picture on the screen in the new
// colour. A shader's save, for each program showing the live editing tests' shader material; and, with a
// library of scripts beside it, a shader's and the library's parent script's.
struct SaveLatency
{
    std::string program;
    std::string saved;             // what was saved
    int scripts = 0;               // of the library beside the live editing tests' media
    std::string style;             // how the file was saved
    std::vector<double> latencyMs; // one per save
};

std::vector<SaveLatency> measureSaveLatency(int saves);
// For each of the library sizes, one program.
std::vector<SaveLatency> measureLibrarySaveLatency(int saves);
void printSaveLatency(const std::vector<SaveLatency>& results, std::ostream& out);
