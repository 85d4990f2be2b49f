/*
 * Turns a run's printed result line into a Sample, and holds what the tables need to present
 * samples: the rows with their units and goals, and the median. Both the parser and the rows reach
 * a Sample's figures through pointers to members.
 */
#include "Sample.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace
{
const char* const RESULT_TAG = "bench-result";

// The size of this map is also the count that parseSample demands, so a name added here must be
// printed by the runs too.
const std::map<std::string, double Sample::*> FIELDS = {
    {"startup_ms", &Sample::startupMs},       {"fps_hidden", &Sample::fpsHidden},
    {"fps_shown", &Sample::fpsShown},         {"peak_rss_kib", &Sample::peakRssKiB},
    {"allocs_hidden", &Sample::allocsHidden}, {"allocs_shown", &Sample::allocsShown},
};
} // namespace

std::optional<Sample> parseSample(const std::string& output)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word != RESULT_TAG)
            continue;
        Sample sample;
        size_t found = 0;
        while (words >> word)
        {
            const auto equals = word.find('=');
            const auto field = FIELDS.find(word.substr(0, equals));
            // Words without "=" and unknown names are skipped, so a result line may carry more
            // than the sample holds.
            if (equals == std::string::npos || field == FIELDS.end())
                continue;
            sample.*(field->second) = std::stod(word.substr(equals + 1));
            ++found;
        }
        if (found == FIELDS.size())
            return sample;
    }
    return std::nullopt;
}

const std::vector<Figure>& figures()
{
    // The order here is the order of the table's rows. The scale turns 204800 KiB into 200.0 MiB.
    static const std::vector<Figure> all = {
        {"frames per second, panel hidden", &Sample::fpsHidden, 1, 1.0, ">= 0.97"},
        {"frames per second, panel shown", &Sample::fpsShown, 1, 1.0, ""},
        {"start-up to first frame (ms)", &Sample::startupMs, 0, 1.0, "<= 1.10"},
        {"peak resident memory (MiB)", &Sample::peakRssKiB, 1, 1.0 / 1024, "<= 1.10"},
        {"heap allocations per frame, panel hidden", &Sample::allocsHidden, 2, 1.0, "0 added"},
        {"heap allocations per frame, panel shown", &Sample::allocsShown, 2, 1.0, ""},
    };
    return all;
}

// Sorts its own copy, so the caller's order stays. {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5, and no
// values give 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
