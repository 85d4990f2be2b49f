#pragma once

// A sequence of the fuzzer's steps (saves, and restores of the whole corpus where the picture is
// compared), played into one program; kept in a file when it fails, shrunk to the fewest steps that
// still fail.
#include "LiveSession.h"

#include <filesystem>
#include <string>
#include <vector>

namespace live_fuzz
{
const char* const RESTORE = "restore";

struct Sequence
{
    Scene scene;
    unsigned seed = 0;
    // Each a save (Mutation.h), or RESTORE.
    std::vector<Save> steps;
};

struct Played
{
    Failure failure;
    // The steps played, the failing one last.
    size_t steps = 0;
};

Played play(LiveSession& session, const std::vector<Save>& steps);
// Plays `steps` in a new session; `fresh` is a fresh start's picture.
Played playAfresh(const Scene& scene, const Corpus& corpus, const e2e::Image& fresh,
                  const std::vector<Save>& steps);

void writeSequence(const Sequence& sequence, const std::string& failure, const std::filesystem::path& file);
// Throws std::runtime_error on a line that is neither a step nor a header.
Sequence readSequence(const std::filesystem::path& file);

// The fewest steps of `failing` that still fail in a fresh session, within `trials` sessions; the last
// step (the one that failed) is kept.
std::vector<Save> shrink(const Scene& scene, const Corpus& corpus, const e2e::Image& fresh,
                         std::vector<Save> failing, int trials);
} // namespace live_fuzz
