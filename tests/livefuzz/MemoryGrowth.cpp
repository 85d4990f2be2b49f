#include "MemoryGrowth.h"

#include "ResidentMemory.h"

#include <cstdio>
#include <iostream>

namespace live_fuzz
{
namespace
{
struct Phase
{
    std::string name;
    long before = 0;
    long after = 0;
    int saves = 0;

    double perSave() const { return saves ? static_cast<double>(after - before) / saves : 0; }
};

// Plays the saves of `choice`, restoring every `checkEvery`, each step kept in `played`; the memory after
// the last restore, or -1 when the program ended or hung. A picture unlike a fresh start's is said and
// the measure goes on: the fuzzer's own runs judge pictures.
long playPhase(LiveSession& session, const Corpus& corpus, const Choice& choice, int saves, int checkEvery,
               std::mt19937& random, std::vector<Save>& played)
{
    for (int i = 1; i <= saves; ++i)
    {
        played.push_back(randomSave(corpus.originals(), choice, random));
        Failure failed = session.save(played.back());
        if (!failed && (i % checkEvery == 0 || i == saves))
        {
            played.push_back({RESTORE, "-"});
            failed = session.restore();
            if (failed && session.running())
            {
                std::cout << "memory: " << *failed << std::endl;
                failed.reset();
            }
        }
        if (failed)
        {
            std::cout << "memory: FAILED, " << *failed << "\n  its run folder " << session.keep()
                      << std::endl;
            return -1;
        }
    }
    return soak::residentKiB(session.pid());
}

// Keeps the steps that led to a failure, to be replayed and shrunk.
int failed(const Scene& scene, const Measure& measure, const std::vector<Save>& played)
{
    writeSequence({scene, measure.seed, played}, "failed while its memory was measured", measure.out);
    std::cout << "  the sequence is in " << measure.out << std::endl;
    return 1;
}

void print(const Phase& phase)
{
    std::printf("memory: %-13s %5d saves, resident %7ld KiB before, %7ld KiB after: %+.2f KiB per save\n",
                phase.name.c_str(), phase.saves, phase.before, phase.after, phase.perSave());
    std::fflush(stdout);
}
} // namespace

int measureGrowth(const Scene& scene, const Corpus& corpus, const Measure& measure)
{
    const int saves = measure.saves, checkEvery = measure.checkEvery;
    LiveSession session(scene, corpus, std::nullopt, measure.wrapper);
    if (const Failure failed = session.start())
    {
        std::cout << "memory: FAILED, " << *failed << std::endl;
        return 1;
    }
    std::mt19937 random(measure.seed);
    std::vector<Save> played;
    const long atStart = soak::residentKiB(session.pid());
    Phase warmUp{"warm-up", atStart,
                 playPhase(session, corpus, measure.choice, saves, checkEvery, random, played), saves};
    if (warmUp.after < 0)
        return failed(scene, measure, played);
    print(warmUp);
    std::vector<Phase> phases;
    for (const std::string& kind : measure.choice.kinds)
    {
        Phase phase{kind, phases.empty() ? warmUp.after : phases.back().after, 0, saves};
        phase.after =
            playPhase(session, corpus, {{kind}, measure.choice.files}, saves, checkEvery, random, played);
        if (phase.after < 0)
            return failed(scene, measure, played);
        print(phase);
        phases.push_back(phase);
    }
    const Phase all{"after warm-up", warmUp.after, phases.back().after,
                    saves * static_cast<int>(phases.size())};
    print(all);
    std::cout << "memory: every file restored, the program holds " << all.after - atStart
              << " KiB more than at its start (" << scene.program << ", " << scene.material << ")"
              << std::endl;
    bool within = all.perSave() <= MEMORY_LIMIT_KIB;
    for (const Phase& phase : phases)
        within = within && phase.perSave() <= MEMORY_LIMIT_KIB;
    std::cout << "memory: " << (within ? "passed" : "FAILED, it grows by more than 0.1 KiB per save")
              << std::endl;
    return within ? 0 : 1;
}
} // namespace live_fuzz
