/*
 * Reads the source folders once into a map from "folder/name" to text, and writes that map out
 * under a run folder with the same keys. A save names its file by such a key, and pathIn turns the
 * key into a path. install has to run before saveFile is used on those paths, because it creates
 * the folders.
 */
#include "Corpus.h"

#include "ImageFiles.h"

#include <fstream>

namespace fs = std::filesystem;

namespace live_fuzz
{
namespace
{
const char* const CORPUS_FOLDER = "fuzz-media";

// The corpus's folders and where each comes from.
const std::pair<const char*, const char*> SOURCES[] = {
    {"scripts", LIVE_FUZZ_SOURCE_DIR "/media/materials/scripts"},
    {"programs", LIVE_FUZZ_SOURCE_DIR "/media/materials/programs"},
    {"live", LIVE_FUZZ_SOURCE_DIR "/tests/e2e/live/media"},
    {"live-programs", LIVE_FUZZ_SOURCE_DIR "/tests/e2e/live/programs-media"},
    {"live-scripts", LIVE_FUZZ_SOURCE_DIR "/tests/e2e/live/scripts-media"},
};

// The textures that the fixtures' scripts name and their tests write; any picture serves, the same in
// the running program and in the fresh start that it is compared with.
const char* const TEXTURES[] = {"live/live_colour.png", "live-programs/swell.png",
                                "live-scripts/scripts_checker.png"};

std::string read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

e2e::Image checker()
{
    e2e::Image image(16, 16);
    // Squares of four pixels: (0,0) sums to 0 and is light grey, (4,0) sums to 1 and is green.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.set(x, y, ((x / 4 + y / 4) % 2) ? e2e::Rgb{40, 200, 90} : e2e::Rgb{230, 230, 230});
    return image;
}

// Tests the last two parts of the path, so a "scripts" folder whose parent is not "materials" does
// not match.
bool projectMaterials(const fs::path& location)
{
    return location.parent_path().filename() == "materials" &&
           (location.filename() == "scripts" || location.filename() == "programs");
}
} // namespace

Corpus::Corpus()
{
    // Subfolders are not entered, and a missing source folder throws.
    for (const auto& [folder, source] : SOURCES)
        for (const fs::directory_entry& entry : fs::directory_iterator(source))
            if (entry.is_regular_file())
                mOriginals[std::string(folder) + "/" + entry.path().filename().string()] = read(entry.path());
}

fs::path Corpus::pathIn(const e2e::RunFolder& folder, const std::string& file)
{
    return folder.file(CORPUS_FOLDER) / file;
}

void Corpus::install(const e2e::RunFolder& folder) const
{
    folder.removeResourceLocations(projectMaterials);
    for (const auto& source : SOURCES)
    {
        const fs::path location = folder.file(CORPUS_FOLDER) / source.first;
        fs::create_directories(location);
        folder.addResourceLocation(location);
    }
    for (const auto& [file, text] : mOriginals)
        std::ofstream(pathIn(folder, file), std::ios::binary) << text;
    for (const char* texture : TEXTURES)
        e2e::savePng(checker(), pathIn(folder, texture).string());
}

void saveFile(const fs::path& file, const std::string& text)
{
    // The temporary lies in the same folder, so the rename stays within one file system. Its
    // stream closes at the end of the statement, so the text is written out before the rename.
    const fs::path temporary = file.parent_path() / ("." + file.filename().string() + ".fuzz");
    std::ofstream(temporary, std::ios::binary | std::ios::trunc) << text;
    fs::rename(temporary, file);
}
} // namespace live_fuzz
