// The generator as the build runs it: what it writes, that it writes the same bytes every time, and how
// it fails.
#include "TempFolder.h"

#include <OgreString.h>
#include <OgreStringVector.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/wait.h>

namespace media_test
{
namespace
{

namespace fs = std::filesystem;

// Runs the generator through the shell with its error output sent to the file `errors`. The
// arguments reach the shell as they are, so a caller must quote a path that may contain spaces.
int runGenerator(const std::string& arguments, const fs::path& errors)
{
    const std::string command =
        std::string("'") + MEDIA_GENERATOR + "' " + arguments + " 2> '" + errors.string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as
    // 512. The result is -1 when the shell itself did not exit normally, a value no exit code can
    // have.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> filesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Passes the output folder first and the image codec second, each in quotes.
int generateInto(const TempFolder& folder, const fs::path& errors)
{
    return runGenerator("'" + folder.path().string() + "' '" + MEDIA_GENERATOR_CODEC + "'", errors);
}

TEST(Generator, WritesTheListedFilesWithTheSameBytesEveryRun)
{
    // Each run gets a folder of its own, and the logs a third, so that the listing of the first
    // folder holds only what the generator wrote.
    const TempFolder first, second, logs;
    ASSERT_EQ(generateInto(first, logs.path() / "first"), 0) << contentsOf(logs.path() / "first");
    ASSERT_EQ(generateInto(second, logs.path() / "second"), 0) << contentsOf(logs.path() / "second");

    const Ogre::StringVector listed = Ogre::StringUtil::split(DEMO_MEDIA_FILES, ",");
    EXPECT_EQ(filesIn(first.path()), std::set<std::string>(listed.begin(), listed.end()))
        << "the build must track every file the generator writes";
    // A file missing from the second folder reads as empty and so fails unless the first is empty
    // too. Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
    for (const std::string& name : filesIn(first.path()))
        EXPECT_TRUE(contentsOf(first.path() / name) == contentsOf(second.path() / name)) << name;
    EXPECT_TRUE(contentsOf(logs.path() / "first").empty()) << "a successful run prints nothing";
}

struct FailureCase
{
    const char* name;
    std::string arguments;
    int status;
    // What the message must name so that the user knows what to fix.
    std::string culprit;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class GeneratorFailure : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(GeneratorFailure, ExitsWithAStatusAndAMessageNamingTheCulprit)
{
    const TempFolder logs;
    EXPECT_EQ(runGenerator(GetParam().arguments, logs.path() / "errors"), GetParam().status);
    EXPECT_NE(contentsOf(logs.path() / "errors").find(GetParam().culprit), std::string::npos)
        << contentsOf(logs.path() / "errors");
}

const std::string CODEC = MEDIA_GENERATOR_CODEC;

// Status 2 goes with wrong usage and 1 with a run that fails. The folder in MissingCodec does not
// exist either, yet the message must still name the codec.
INSTANTIATE_TEST_SUITE_P(Arguments, GeneratorFailure,
                         ::testing::Values(FailureCase{"NoArguments", "", 2, "usage"},
                                           FailureCase{"MissingFolder", "/nonexistent/media '" + CODEC + "'",
                                                       1, "/nonexistent/media"},
                                           FailureCase{"MissingCodec",
                                                       "/nonexistent/media /nonexistent/Codec_None", 1,
                                                       "Codec_None"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace media_test
