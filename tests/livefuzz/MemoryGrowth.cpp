#include "MemoryGrowth.h"

#include "ResidentMemory.h"

#include <cstdio>
#include <iostream>

namespace live_fuzz
{
namespace
{
// The program's resident memory once every file was restored, after `saves` saves.
struct Sample
{
    long saves;
    long kib;
};

// The growth per save that fits the samples best (least squares): the allocator's and the driver's ups
// and downs of a few hundred KiB between two samples average out over many.
double slope(const std::vector<Sample>& samples)
{
    const double n = static_cast<double>(samples.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample& s : samples)
    {
        sx += s.saves;
        sy += s.kib;
        sxx += static_cast<double>(s.saves) * s.saves;
        sxy += static_cast<double>(s.saves) * s.kib;
    }
    const double spread = n * sxx - sx * sx;
    return samples.size() < 2 || spread == 0 ? 0 : (n * sxy - sx * sy) / spread;
}

void print(const std::string& name, const std::vector<Sample>& samples)
{
    std::printf("memory: %-13s %5ld saves, resident %7ld KiB before, %7ld KiB after: %+.2f KiB per save\n",
                name.c_str(), samples.back().saves - samples.front().saves, samples.front().kib,
                samples.back().kib, slope(samples));
    std::fflush(stdout);
}

class Measurement
{
public:
    Measurement(LiveSession& session, const Corpus& corpus, const Measure& measure)
        : mSession(session), mCorpus(corpus), mMeasure(measure), mRandom(measure.seed)
    {
        mSamples.push_back({0, soak::residentKiB(session.pid())});
    }

    // Plays `mMeasure.saves` saves of `choice`, restoring every `checkEvery`, and prints how the memory
    // grew; false when the program ended or hung. A picture unlike a fresh start's is said and the
    // measure goes on: the fuzzer's own runs judge pictures.
    bool phase(const std::string& name, const Choice& choice)
    {
        std::vector<Sample> samples{mSamples.back()};
        for (int i = 1; i <= mMeasure.saves; ++i)
        {
            ++mSaves;
            mPlayed.push_back(randomSave(mCorpus.originals(), choice, mRandom));
            Failure failed = mSession.save(mPlayed.back());
            if (!failed && (i % mMeasure.checkEvery == 0 || i == mMeasure.saves))
                failed = restore(samples);
            if (failed)
            {
                std::cout << "memory: FAILED, " << *failed << "\n  its run folder " << mSession.keep()
                          << std::endl;
                return false;
            }
        }
        print(name, samples);
        return true;
    }

    const std::vector<Save>& played() const { return mPlayed; }
    const std::vector<Sample>& samples() const { return mSamples; }

private:
    Failure restore(std::vector<Sample>& samples)
    {
        mPlayed.push_back({RESTORE, "-"});
        Failure failed = mSession.restore();
        if (failed && mSession.running())
        {
            std::cout << "memory: " << *failed << std::endl;
            failed.reset();
        }
        mSamples.push_back({mSaves, soak::residentKiB(mSession.pid())});
        samples.push_back(mSamples.back());
        return failed;
    }

    LiveSession& mSession;
    const Corpus& mCorpus;
    const Measure& mMeasure;
    std::mt19937 mRandom;
    std::vector<Save> mPlayed;
    std::vector<Sample> mSamples;
    long mSaves = 0;
};

// Keeps the steps that led to a failure, to be replayed and shrunk.
int failed(const Scene& scene, const Measure& measure, const std::vector<Save>& played)
{
    writeSequence({scene, measure.seed, played}, "failed while its memory was measured", measure.out);
    std::cout << "  the sequence is in " << measure.out << std::endl;
    return 1;
}
} // namespace

int measureGrowth(const Scene& scene, const Corpus& corpus, const Measure& measure)
{
    LiveSession session(scene, corpus, std::nullopt, measure.wrapper);
    if (const Failure failure = session.start())
    {
        std::cout << "memory: FAILED, " << *failure << std::endl;
        return 1;
    }
    Measurement measurement(session, corpus, measure);
    if (!measurement.phase("warm-up", measure.choice))
        return failed(scene, measure, measurement.played());
    const size_t warm = measurement.samples().size() - 1;
    for (const std::string& kind : measure.choice.kinds)
    {
        if (!measurement.phase(kind, {{kind}, measure.choice.files}))
            return failed(scene, measure, measurement.played());
    }
    const std::vector<Sample> after(measurement.samples().begin() + static_cast<long>(warm),
                                    measurement.samples().end());
    print("after warm-up", after);
    std::cout << "memory: every file restored, the program holds "
              << measurement.samples().back().kib - measurement.samples().front().kib
              << " KiB more than at its start (" << scene.program << ", " << scene.material << ")"
              << std::endl;
    const bool within = slope(after) <= MEMORY_LIMIT_KIB;
    std::cout << "memory: " << (within ? "passed" : "FAILED, it grows by more than 0.1 KiB per save")
              << std::endl;
    return within ? 0 : 1;
}
} // namespace live_fuzz
