/*
 * Runs small application types through runApplication and checks the exit status and the text on
 * standard error. Each type supplies go(), which returns or throws, and unfinishedReading(), which
 * names the file being read or is empty. The run() helper captures one run's output and returns it
 * with the status, 0 for a normal end and 1 for a failure.
 */
#include "App/EntryPoint.h"

#include "Log/EngineLog.h"
#include "TempFolder.h"

#include <OISException.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace
{
// An application that was reading no file when it failed.
struct ReadingNothing
{
    std::string unfinishedReading() const { return {}; }
};

struct EndsNormally : ReadingNothing
{
    void go() {}
};

struct ThrowsEngineError : ReadingNothing
{
    void go() { OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "no such file", "go"); }
};

struct ThrowsInputError : ReadingNothing
{
    void go() { throw OIS::Exception(OIS::E_InputDeviceNonExistant, "no keyboard", 1, "input"); }
};

struct ThrowsStandardError : ReadingNothing
{
    void go() { throw std::runtime_error("out of luck"); }
};

struct FailsReadingAMesh
{
    void go() { OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Corrupted stream?", "importMesh"); }
    std::string unfinishedReading() const { return "\"head.mesh\" from /home/me/heads"; }
};

// The capture spans exactly one run. It is closed only after runApplication returns, so an
// exception that got out of it would leave the capture open.
template <class App> std::pair<int, std::string> run()
{
    ::testing::internal::CaptureStderr();
    const int status = runApplication<App>();
    return {status, ::testing::internal::GetCapturedStderr()};
}

TEST(EntryPoint, NormalEndIsSilentSuccess)
{
    const auto [status, err] = run<EndsNormally>();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(err, "");
}

TEST(EntryPoint, EngineErrorIsReportedWithItsFullDescription)
{
    const auto [status, err] = run<ThrowsEngineError>();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.rfind("An exception has occured: ", 0), 0u) << err;
    // Only a part is matched, since the engine's full description goes on with the source file and
    // line of the throw.
    EXPECT_NE(err.find("FileNotFoundException: no such file in go"), std::string::npos) << err;
    EXPECT_EQ(err.back(), '\n');
}

TEST(EntryPoint, InputAndStandardErrorsAreReportedTheSameWay)
{
    const auto input = run<ThrowsInputError>();
    EXPECT_EQ(input.first, 1);
    // Of the input exception only its text is expected, not the line number or the file name it
    // was built with.
    EXPECT_EQ(input.second, "An exception has occured: no keyboard\n");

    const auto standard = run<ThrowsStandardError>();
    EXPECT_EQ(standard.first, 1);
    EXPECT_EQ(standard.second, "An exception has occured: out of luck\n");
}
// A user who reads only the log learns why the run ended; the console shows the report once.
TEST(EntryPoint, AFailureIsWrittenToTheEngineLogToo)
{
    const TempFolder folder;
    const std::string path = (folder.path() / "Ogre.log").string();
    std::pair<int, std::string> ended;
    {
        EngineLog log(path);
        // The run has to happen while the EngineLog lives; the file is read after the block, when
        // the log has been closed.
        ended = run<ThrowsEngineError>();
    }
    std::ostringstream logged;
    logged << std::ifstream(path).rdbuf();

    EXPECT_EQ(ended.first, 1);
    EXPECT_NE(logged.str().find("An exception has occured: FileNotFoundException: no such file in go"),
              std::string::npos)
        << logged.str();
    // The first and the last place of the prefix must be the same, so a second copy, printed by
    // the log as well, would fail here.
    EXPECT_EQ(ended.second.find("An exception has occured: "),
              ended.second.rfind("An exception has occured: "))
        << ended.second;
}

TEST(EntryPoint, FileBeingReadIsNamedAfterTheDescription)
{
    const auto [status, err] = run<FailsReadingAMesh>();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.rfind("An exception has occured: InvalidParametersException: Corrupted stream?", 0), 0u)
        << err;
    // The start and the end of the report are matched apart because the engine puts the place of
    // the throw between them.
    EXPECT_NE(err.find(" (reading \"head.mesh\" from /home/me/heads)\n"), std::string::npos) << err;
}
} // namespace
