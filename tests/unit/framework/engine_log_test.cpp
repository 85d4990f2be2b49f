/*
 * Drives EngineLog and LogFile through real files and compares what reaches the log file with what
 * reaches standard error. The tests start the capture before the log is opened, log through the
 * engine's singleton while the EngineLog lives, and read the results after its block has closed.
 * The failure cases use a directory, a FIFO and /dev/full as the path, so that the operating
 * system itself refuses the open or the write.
 */
#include "Log/EngineLog.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The seed is the same for the tests of one pass, so each test must give a name of its own or two
// of them would share a file.
std::string logFile(const char* name)
{
    return ::testing::TempDir() + name + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
}

std::string contents(const std::string& path)
{
    // A file that is missing or empty gives an empty string.
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST(EngineLog, WarningsAndErrorsReachStandardErrorOneLineEach)
{
    const std::string path = logFile("engine_log");
    ::testing::internal::CaptureStderr();
    {
        EngineLog log(path);
        Ogre::LogManager::getSingleton().logMessage("loading quietly");
        // The console report is one line: the break after "Explanation: " adds no second blank and
        // the breaks at the end vanish. In the error below, the CR and LF after "log:" become a
        // single blank.
        Ogre::LogManager::getSingleton().logWarning(
            "material M has no technique. Explanation: \nPass 0: no\n\n");
        Ogre::LogManager::getSingleton().logError("shader log:\r\n0:1 syntax error");
    }
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(err, "Warning: material M has no technique. Explanation: Pass 0: no\n"
                   "Error: shader log: 0:1 syntax error\n");
    // An ordinary message goes to the file alone; the exact match on standard error above shows
    // that it is not reported there.
    EXPECT_NE(contents(path).find("loading quietly"), std::string::npos);
    std::filesystem::remove(path);
}

TEST(EngineLog, AWarningThatTheEngineRepeatsIsReportedOnceAndAnErrorEachTime)
{
    const std::string path = logFile("engine_log_repeat");
    ::testing::internal::CaptureStderr();
    {
        EngineLog log(path);
        // Three rounds log six lines, of which four are expected on the console: the warning from
        // the first round and the error from all three.
        for (int time = 0; time < 3; ++time)
        {
            Ogre::LogManager::getSingleton().logWarning("texture_alias is deprecated");
            Ogre::LogManager::getSingleton().logError("no such file");
        }
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Warning: texture_alias is deprecated\nError: no such file\nError: no such file\n"
              "Error: no such file\n");
    std::filesystem::remove(path);
}

// The engine writes the linker's log of a pass's programs, as an error, after every reload, under no file,
// though they linked: the log keeps it, and a held line does not take it either.
TEST(EngineLog, TheLinkersLogOfAPassIsWrittenToTheFileOnly)
{
    const std::string path = logFile("engine_log_link");
    const std::string linked = "Demo/SkyVP_Demo/SkyFP GLSL link result : \nactive samplers with a different "
                               "type refer to the same texture image unit";
    std::vector<std::string> held;
    ::testing::internal::CaptureStderr();
    {
        EngineLog log(path);
        Ogre::LogManager::getSingleton().logMessage(linked, Ogre::LML_CRITICAL);
        // The same line is logged once with the console as its target and once while lines are
        // diverted into the vector, so both ways out are shown to leave it alone.
        log.divert(&held);
        Ogre::LogManager::getSingleton().logMessage(linked, Ogre::LML_CRITICAL);
        log.divert(nullptr);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(held.empty());
    // The file keeps the line break that a console report would have joined.
    EXPECT_NE(contents(path).find("GLSL link result : \nactive samplers"), std::string::npos);
    std::filesystem::remove(path);
}

TEST(EngineLog, ALogThatCannotBeWrittenIsReportedOnStandardError)
{
    const std::string path = logFile("engine_log_directory");
    // A directory at the log's path makes the open fail whatever rights the user has, which a
    // read-only file would not do for root.
    std::filesystem::create_directory(path);
    ::testing::internal::CaptureStderr();
    {
        EngineLog log(path);
        Ogre::LogManager::getSingleton().logMessage("nowhere to go");
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::filesystem::remove(path);

    EXPECT_EQ(err, "Cannot write " + path + ": Is a directory; the engine's log of this run is lost\n");
}

// A FIFO that nobody reads would hold the program at its start, waiting for a reader.
TEST(EngineLog, ALogThatIsAFifoThatNobodyReadsIsReportedAndHoldsNothing)
{
    const std::string path = logFile("engine_log_fifo");
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    ::testing::internal::CaptureStderr();
    // The log is opened on another thread so that a blocked open shows up as a timeout instead of
    // hanging the whole test run.
    auto opened = std::async(std::launch::async, [&] { EngineLog log(path); });
    const bool held = opened.wait_for(std::chrono::seconds(20)) == std::future_status::timeout;
    // Opening the read end for a moment frees a writer that is stuck in its open. Without it the
    // wait below would never return, and the failure could not be reported.
    if (held)
        ::close(::open(path.c_str(), O_RDONLY | O_NONBLOCK));
    opened.wait();
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::filesystem::remove(path);

    EXPECT_FALSE(held) << "opening the log waited for a reader";
    // This is the system's text for ENXIO, which a non-blocking open for writing gives on a FIFO
    // without a reader.
    EXPECT_EQ(err,
              "Cannot write " + path + ": No such device or address; the engine's log of this run is lost\n");
}

// A full disk: the first line that cannot be written is said, once; the run goes on.
TEST(EngineLog, AFailedWriteIsReportedOnceOnStandardError)
{
    ::testing::internal::CaptureStderr();
    {
        // The device /dev/full opens normally and fails each write with ENOSPC, so this reaches
        // the write error and not the open error. Two messages are logged to show that the second
        // adds no report.
        EngineLog log("/dev/full");
        Ogre::LogManager::getSingleton().logMessage("first");
        Ogre::LogManager::getSingleton().logMessage("second");
    }
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(err, "Cannot write /dev/full: No space left on device; the rest of this run's log is lost\n");
}

TEST(EngineLog, ControlBytesAreEscapedInTheFileAndOnTheConsole)
{
    const std::string path = logFile("engine_log_control");
    ::testing::internal::CaptureStderr();
    {
        EngineLog log(path);
        // The NUL is appended as a char, because inside a literal it would end the text there.
        Ogre::LogManager::getSingleton().logWarning(std::string("material '\x1b[2J") + '\0' +
                                                    "M' lines:\n\tone");
    }
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(err, "Warning: material '\\x1b[2J\\0M' lines: \tone\n");
    // The file escapes the same bytes as the console but keeps the line break before the tab,
    // where the console line has a blank.
    EXPECT_NE(contents(path).find("Warning: material '\\x1b[2J\\0M' lines:\n\tone\n"), std::string::npos)
        << contents(path);
    std::filesystem::remove(path);
}

// Two runs in one folder: the second writes a log of its own and says which; neither is spliced.
TEST(EngineLog, ASecondRunWritesALogOfItsOwn)
{
    const TempFolder folder;
    const std::string path = (folder.path() / "Ogre.log").string();
    std::ofstream(path) << "the last run's lines\n";
    ::testing::internal::CaptureStderr();
    {
        // Both logs must be alive at once, and the order matters: the first takes the path itself,
        // and the second finds it in use and moves to Ogre-2.log.
        LogFile first(path);
        LogFile second(path);
        first.writeLine("first run");
        second.writeLine("second run");
        EXPECT_EQ(second.name(), (folder.path() / "Ogre-2.log").string());
    }
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(err, path + " is in use by another run in this folder: this run's log is " +
                       (folder.path() / "Ogre-2.log").string() + "\n");
    // The first ten characters, written ahead of the message, are skipped. The rest must be
    // exactly one line, which also shows that the last run's text was replaced and that the other
    // run wrote nothing here.
    EXPECT_EQ(contents(path).substr(10), "first run\n");
    EXPECT_EQ(contents((folder.path() / "Ogre-2.log").string()).substr(10), "second run\n");
    // With both logs gone, a new one on the same path must get the plain name again.
    EXPECT_EQ(LogFile(path).name(), path) << "a run's lock must end with the run";
}
} // namespace
