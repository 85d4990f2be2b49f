/*
 * Plays lists of saves and restores into live sessions and reports how far each got before its
 * first failure. A list is kept as text, header lines first and then one line a step, and read
 * back into the same form to be replayed. Shrinking builds shorter lists and plays each in a
 * session of its own, so that no trial starts from what an earlier one left behind. The count of
 * steps that a play returns tells it where to cut a list that failed.
 */
#include "Sequence.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace live_fuzz
{
namespace
{
Failure step(LiveSession& session, const Save& save)
{
    return save.kind == RESTORE ? session.restore() : session.save(save);
}

} // namespace

Played play(LiveSession& session, const std::vector<Save>& steps)
{
    // A session that fails to start counts 0 steps, which tells it apart from a failure at the
    // first step.
    if (Failure failed = session.start())
        return {failed, 0};
    // The count includes the failing step: if the step at index 2 fails, the count is 3, and the
    // first three steps are the whole failing sequence.
    for (size_t i = 0; i < steps.size(); ++i)
        if (Failure failed = step(session, steps[i]))
            return {failed, i + 1};
    return {std::nullopt, steps.size()};
}

Played playAfresh(const Scene& scene, const Corpus& corpus, const e2e::Image& fresh,
                  const std::vector<Save>& steps)
{
    LiveSession session(scene, corpus, fresh);
    return play(session, steps);
}

void writeSequence(const Sequence& sequence, const std::string& failure, const std::filesystem::path& file)
{
    std::ofstream out(file);
    // The reader skips lines that begin with #, so the failure is kept for people only.
    out << "# " << failure << "\n";
    out << "program " << sequence.scene.program << "\n";
    out << "material " << sequence.scene.material << "\n";
    out << "moving " << sequence.scene.moving << "\n";
    out << "seed " << sequence.seed << "\n";
    for (const Save& save : sequence.steps)
        out << (save.kind == RESTORE ? std::string(RESTORE) : describe(save)) << "\n";
}

Sequence readSequence(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    Sequence sequence;
    for (std::string line; std::getline(in, line);)
    {
        // With no space in the line, find gives npos and the word is the whole line.
        const std::string word = line.substr(0, line.find(' '));
        const std::string rest = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
        if (line.empty() || line[0] == '#')
            continue;
        if (word == "program")
            sequence.scene.program = rest;
        else if (word == "material")
            sequence.scene.material = rest;
        else if (word == "moving")
            sequence.scene.moving = rest == "1";
        else if (word == "seed")
            sequence.seed = static_cast<unsigned>(std::stoul(rest));
        else if (line == RESTORE)
            sequence.steps.push_back({RESTORE, "-"});
        else if (const auto save = parseSave(line))
            sequence.steps.push_back(*save);
        else
            throw std::runtime_error(file.string() + ": not a step: " + line);
    }
    return sequence;
}

// Removes chunks of the steps before the last, halving the chunk while none can go, as long as what is
// left still fails.
std::vector<Save> shrink(const Scene& scene, const Corpus& corpus, const e2e::Image& fresh,
                         std::vector<Save> failing, int trials)
{
    for (size_t chunk = failing.size() / 2; chunk >= 1 && trials > 0; chunk /= 2)
    {
        // The last step is never in a chunk, so the loop ends once from reaches it.
        for (size_t from = 0; from + 1 < failing.size() && trials > 0;)
        {
            // With 10 steps and a chunk of 5, the second round has from 5 and to 9, not 10: steps
            // 5 to 8 go and step 9 stays.
            const size_t to = std::min(from + chunk, failing.size() - 1);
            std::vector<Save> fewer(failing.begin(), failing.begin() + static_cast<long>(from));
            fewer.insert(fewer.end(), failing.begin() + static_cast<long>(to), failing.end());
            --trials;
            const Played played = playAfresh(scene, corpus, fresh, fewer);
            std::cout << "shrinking: " << fewer.size() << " steps " << (played.failure ? "fail" : "pass")
                      << std::endl;
            // A shorter list may fail before its end, so what follows its failing step is dropped
            // too. Here from stays where it is, because the steps after the removed chunk have
            // moved down into its place; only a chunk that was needed is stepped over.
            if (played.failure)
                failing.assign(fewer.begin(), fewer.begin() + static_cast<long>(played.steps));
            else
                from = to;
        }
        if (chunk == 1)
            break;
    }
    return failing;
}
} // namespace live_fuzz
