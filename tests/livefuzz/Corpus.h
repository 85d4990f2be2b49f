#pragma once

// The fuzzer's corpus: the project's own material scripts and shaders and the live-editing tests'
// fixtures, as the engine's samples write them, copied into a run folder of a program, each folder a
// resource location of its own in place of the project's, with the textures that the fixtures' scripts
// name.
#include "Mutation.h"

#include "RunFolder.h"

#include <filesystem>

namespace live_fuzz
{
class Corpus
{
public:
    // Reads the corpus's files from the source tree.
    Corpus();

    const Texts& originals() const { return mOriginals; }

    // Puts the corpus into `folder` and makes its resource locations the scene's scripts and shaders.
    void install(const e2e::RunFolder& folder) const;

    // Where `file` of the corpus is in `folder`.
    static std::filesystem::path pathIn(const e2e::RunFolder& folder, const std::string& file);

private:
    Texts mOriginals;
};

// Writes `text` as an editor that saves safely does: a temporary file renamed over the file, so that the
// program never reads it half written and a sequence replays alike.
void saveFile(const std::filesystem::path& file, const std::string& text);
} // namespace live_fuzz
