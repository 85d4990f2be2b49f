// live_fuzz: saves seeded mutations of the corpus (Corpus.h) into a running program under an X server of
// its own. After each save the program must run and draw frames; every `--check-every` saves every file
// is restored and the picture must be a fresh start's, as the program's companion draws it on the same
// files. A failing sequence is kept in `--out` and shrunk to the fewest steps that still fail, kept
// beside it (".shrunk"). Exit status 0 when every step held.
//   live_fuzz [--seed S] [--saves N] [--check-every K] [--kinds k1,k2,...] [--leave-out f1,.ext,...]
//             [--only f1,.ext,...]
//             [--scene I] [--out FILE]
//             [--shrink-trials T] [--memory]
//   live_fuzz --replay FILE
// --leave-out: files of the corpus that are not saved, by name or by the end of their name; --only: the
// files that are, the same way.
// --wrap runs the program under a command (its words split at spaces, the first a full path): a
// debugger, a heap profiler.
// --keep keeps the run folder of a session that held too, for a look at its output and log.
// --memory: the saves of each kind in turn, after a warm-up of every kind, with the program's resident
// memory at each restore; prints its growth per save by kind and fails above MEMORY_LIMIT_KIB per save.
#include "MemoryGrowth.h"
#include "Sequence.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

using namespace live_fuzz;

namespace
{
// The scenes that a seed picks from: the project's materials and the fixtures', on two programs.
const Scene SCENES[] = {
    {"Tiskavar", "Demo/ToonRim", false},  {"Tiskavar", "Live/Shader", false},
    {"Brelloq", "Live/Ocean", true},      {"Tiskavar", "Scripts/Green", false},
    {"Dunmirel", "Demo/LitTiles", false},
};

struct Options
{
    unsigned seed = 1;
    int saves = 200;
    int checkEvery = 20;
    std::vector<std::string> kinds;
    std::vector<std::string> leftOut;
    std::vector<std::string> only;
    int scene = -1;
    std::string out = "live-fuzz-failure.txt";
    int shrinkTrials = 40;
    bool memory = false;
    bool keep = false;
    std::vector<std::string> wrapper;
    std::string replay;
};

std::vector<std::string> split(const std::string& list)
{
    std::vector<std::string> parts;
    std::istringstream in(list);
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    return parts;
}

std::vector<std::string> words(const std::string& command)
{
    std::vector<std::string> all;
    std::istringstream in(command);
    for (std::string word; in >> word;)
        all.push_back(word);
    return all;
}

std::vector<std::string> allKinds()
{
    std::vector<std::string> names;
    for (const SaveKind& kind : saveKinds())
        names.push_back(kind.name);
    return names;
}

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string flag = argv[i];
        if (flag == "--memory" || flag == "--keep")
        {
            (flag == "--memory" ? options.memory : options.keep) = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const std::string value = argv[++i];
        if (flag == "--seed")
            options.seed = static_cast<unsigned>(std::stoul(value));
        else if (flag == "--saves")
            options.saves = std::stoi(value);
        else if (flag == "--check-every")
            options.checkEvery = std::max(1, std::stoi(value));
        else if (flag == "--kinds")
            options.kinds = split(value);
        else if (flag == "--leave-out")
            options.leftOut = split(value);
        else if (flag == "--only")
            options.only = split(value);
        else if (flag == "--scene")
            options.scene = std::stoi(value);
        else if (flag == "--out")
            options.out = value;
        else if (flag == "--shrink-trials")
            options.shrinkTrials = std::stoi(value);
        else if (flag == "--wrap")
            options.wrapper = words(value);
        else if (flag == "--replay")
            options.replay = value;
        else
            return false;
    }
    for (const std::string& kind : options.kinds)
        if (!findKind(kind))
            return false;
    if (options.kinds.empty())
        options.kinds = allKinds();
    return true;
}

bool endsWithOne(const std::string& file, const std::vector<std::string>& ends)
{
    for (const std::string& end : ends)
        if (file.size() >= end.size() && file.compare(file.size() - end.size(), end.size(), end) == 0)
            return true;
    return false;
}

bool leftOut(const std::string& file, const Options& options)
{
    return endsWithOne(file, options.leftOut) || (!options.only.empty() && !endsWithOne(file, options.only));
}

Choice choiceOf(const Corpus& corpus, const Options& options)
{
    Choice choice{options.kinds, {}};
    for (const auto& entry : corpus.originals())
        if (!leftOut(entry.first, options))
            choice.files.push_back(entry.first);
    return choice;
}

// The steps that a seed makes: saves of the given kinds, every `checkEvery` of them a restore, and a
// restore last.
std::vector<Save> stepsOf(const Corpus& corpus, const Options& options)
{
    std::mt19937 random(options.seed);
    const Choice choice = choiceOf(corpus, options);
    std::vector<Save> steps;
    for (int i = 1; i <= options.saves; ++i)
    {
        steps.push_back(randomSave(corpus.originals(), choice, random));
        if (i % options.checkEvery == 0 || i == options.saves)
            steps.push_back({RESTORE, "-"});
    }
    return steps;
}

int report(Sequence sequence, const Played& played, LiveSession& session, const Corpus& corpus,
           const Options& options)
{
    if (!played.failure)
    {
        std::cout << "live fuzz: " << sequence.steps.size() << " steps held (" << sequence.scene.program
                  << ", " << sequence.scene.material << ", seed " << sequence.seed << ")" << std::endl;
        if (options.keep)
            std::cout << "  its run folder " << session.keep() << std::endl;
        return 0;
    }
    std::cout << "live fuzz: FAILED at step " << played.steps << ": " << *played.failure
              << "\n  its run folder " << session.keep() << std::endl;
    sequence.steps.resize(played.steps);
    writeSequence(sequence, *played.failure, options.out);
    std::cout << "  the sequence is in " << options.out << std::endl;
    if (options.shrinkTrials <= 0)
        return 1;
    sequence.steps = shrink(sequence.scene, corpus, session.fresh(), sequence.steps, options.shrinkTrials);
    LiveSession last(sequence.scene, corpus, session.fresh());
    const Played confirmed = play(last, sequence.steps);
    const std::string shrunk = options.out + ".shrunk";
    writeSequence(sequence, confirmed.failure.value_or("passed when played again"), shrunk);
    std::cout << "  shrunk to " << sequence.steps.size() << " steps, in " << shrunk << ": "
              << confirmed.failure.value_or("passed when played again") << std::endl;
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options))
    {
        std::cerr << "usage: " << argv[0]
                  << " [--seed S] [--saves N] [--check-every K] [--kinds k1,k2,...] [--leave-out "
                     "f1,.ext,...] [--only f1,.ext,...]"
                     " [--scene I] [--out FILE]"
                     " [--shrink-trials T] [--memory] [--keep] [--wrap COMMAND] | --replay FILE\n  kinds:";
        for (const std::string& kind : allKinds())
            std::cerr << " " << kind;
        std::cerr << "\n";
        return 2;
    }
    const Corpus corpus;
    if (choiceOf(corpus, options).files.empty())
    {
        std::cerr << argv[0] << ": --leave-out and --only leave no file of the corpus to save\n";
        return 2;
    }
    Sequence sequence;
    if (!options.replay.empty())
        sequence = readSequence(options.replay);
    else
    {
        const int count = static_cast<int>(std::size(SCENES));
        sequence.scene = SCENES[options.scene >= 0 ? options.scene % count : options.seed % count];
        sequence.seed = options.seed;
        sequence.steps = stepsOf(corpus, options);
    }
    if (options.memory)
        return measureGrowth(sequence.scene, corpus,
                             {choiceOf(corpus, options), options.saves, options.checkEvery, options.seed,
                              options.wrapper, options.out});
    LiveSession session(sequence.scene, corpus, std::nullopt, options.wrapper);
    const Played played = play(session, sequence.steps);
    return report(sequence, played, session, corpus, options);
}
