#pragma once

#include "Problems.h"
#include "ReloadKinds.h"

#include <memory>
#include <string>
#include <vector>

class EngineLog;

namespace live
{
// What is wrong with the files at start, said once and in the window like any later problem: while
// the engine reads the scripts and the scene loads its materials, the engine's errors and warnings are
// held back from standard error. Handed over to live editing, the programs that failed to build or do
// not link and the textures that failed to load are reported as a save of their files would report
// them, and the engine's other held lines are said as they would have been.
class StartProblems
{
public:
    explicit StartProblems(EngineLog* log);
    // Says what is still held: a start that ended before the hand-over.
    ~StartProblems();
    StartProblems(const StartProblems&) = delete;
    StartProblems& operator=(const StartProblems&) = delete;

    void handOver(ReloadContext& context);

private:
    // Says the held lines but those that hold all the words of one of `claims`.
    void release(const std::vector<std::vector<std::string>>& claims);

    std::unique_ptr<EngineMessages> mHeld;
};
} // namespace live
