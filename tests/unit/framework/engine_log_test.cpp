#include "EngineLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
std::string logFile(const char* name)
{
    return ::testing::TempDir() + name + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
}

std::string contents(const std::string& path)
{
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
        Ogre::LogManager::getSingleton().logWarning(
            "material M has no technique. Explanation: \nPass 0: no\n\n");
        Ogre::LogManager::getSingleton().logError("shader log:\r\n0:1 syntax error");
    }
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(err, "Warning: material M has no technique. Explanation: Pass 0: no\n"
                   "Error: shader log: 0:1 syntax error\n");
    EXPECT_NE(contents(path).find("loading quietly"), std::string::npos);
    std::filesystem::remove(path);
}

TEST(EngineLog, ALogThatCannotBeWrittenIsSaidOnStandardError)
{
    const std::string path = logFile("engine_log_directory");
    std::filesystem::create_directory(path);
    ::testing::internal::CaptureStderr();
    {
        EngineLog log(path);
        Ogre::LogManager::getSingleton().logMessage("nowhere to go");
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::filesystem::remove(path);

    EXPECT_EQ(err, "Cannot write " + path + ": the engine's log of this run is lost\n");
}
} // namespace
