#pragma once

#include <ostream>
#include <string>
#include <vector>

// How long a saved shader takes to show: from the end of the save to the first picture on the screen
// in the new colour, for each program showing the live editing tests' shader material.
struct SaveLatency
{
    std::string program;
    std::string style;             // how the file was saved
    std::vector<double> latencyMs; // one per save
};

std::vector<SaveLatency> measureSaveLatency(int saves);
void printSaveLatency(const std::vector<SaveLatency>& results, std::ostream& out);
