#pragma once

#include "Sequence.h"

#include <string>
#include <vector>

namespace live_fuzz
{
// What a save may leave held, on average, once the first saves of each kind have warmed the program up.
const double MEMORY_LIMIT_KIB = 0.1;

struct Measure
{
    Choice choice;
    int saves;
    int checkEvery;
    unsigned seed;
    std::vector<std::string> wrapper;
    // Where the steps played go when one fails, with the failure.
    std::string out;
};

// Plays `saves` saves of every kind mixed (the warm-up), then `saves` of each kind in turn, every
// `checkEvery` of them a restore of every file at which the program's resident memory is read. Prints the
// growth per save of each kind and of all after the warm-up; 0 when that is not above MEMORY_LIMIT_KIB.
int measureGrowth(const Scene& scene, const Corpus& corpus, const Measure& measure);
} // namespace live_fuzz
