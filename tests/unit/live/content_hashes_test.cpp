#include "Live/ContentHashes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace
{
void writeText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A file as the engine found it at start: written well before. Its status changes as its time is set, and
// a file whose status changed within a tick of the file system's clock is read to be sure.
void writeLongAgo(const fs::path& file, const std::string& text)
{
    writeText(file, text);
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

const std::string TEXT = "void main() {}\n";

// What happens to a file once its content is known (it had events and was read), and whether it counts
// as changed.
struct Save
{
    const char* name;
    void (*save)(const fs::path& file);
    bool changed;
};

const Save SAVES[] = {
    {"SavedAsItWas", [](const fs::path& file) { writeText(file, TEXT); }, false},
    {"SavedWithNewText", [](const fs::path& file) { writeText(file, "void main() { }\n"); }, true},
    // Within one tick of the file system's clock the times and the size may stay as they were.
    {"SavedAtOnceWithOtherBytesOfTheSameSize",
     [](const fs::path& file) { writeText(file, "void main() {}\t"); }, true},
    {"SameSizeAndTimeOfWritingGivenBack",
     [](const fs::path& file)
     {
         const auto written = fs::last_write_time(file);
         writeText(file, "void main() {}\t");
         fs::last_write_time(file, written);
     },
     true},
    {"RenamedOverAsItWas",
     [](const fs::path& file)
     {
         writeText(file.string() + ".swp", TEXT);
         fs::rename(file.string() + ".swp", file);
     },
     false},
    {"Deleted", [](const fs::path& file) { fs::remove(file); }, false},
    {"DeletedAndBackAsItWas",
     [](const fs::path& file)
     {
         fs::remove(file);
         writeText(file, TEXT);
     },
     false},
    {"DeletedAndBackChanged",
     [](const fs::path& file)
     {
         fs::remove(file);
         writeText(file, "void main() { discard; }\n");
     },
     true},
};

class ContentHashesTest : public ::testing::TestWithParam<Save>
{
protected:
    TempFolder folder;
    live::ContentHashes hashes;
};

TEST_P(ContentHashesTest, AFileCountsAsChangedOnlyWhenItsContentDiffers)
{
    const fs::path file = folder.path() / "Live.frag";
    writeText(file, TEXT);
    ASSERT_TRUE(hashes.changed(file.string())) << "a file never seen before";
    ASSERT_FALSE(hashes.changed(file.string())) << "asked twice";
    GetParam().save(file);
    EXPECT_EQ(hashes.changed(file.string()), GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(Saves, ContentHashesTest, ::testing::ValuesIn(SAVES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContentHashes, AFileNotedAtStartIsUnchangedUntilWritten)
{
    TempFolder folder;
    live::ContentHashes hashes;
    writeLongAgo(folder.path() / "Kept.material", TEXT);
    writeLongAgo(folder.path() / "Saved.material", TEXT);
    fs::create_directory(folder.path() / "sub");
    hashes.noteFolder(folder.path().string());

    // Its content was never read, so only what the file system says of it tells that it is as it was.
    EXPECT_FALSE(hashes.changed((folder.path() / "Kept.material").string()));

    writeText(folder.path() / "Saved.material", TEXT);
    EXPECT_TRUE(hashes.changed((folder.path() / "Saved.material").string()))
        << "its content at start is not known";
    EXPECT_FALSE(hashes.changed((folder.path() / "sub").string())) << "a folder";
}
} // namespace
