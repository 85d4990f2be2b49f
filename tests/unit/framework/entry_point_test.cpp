#include "EntryPoint.h"

#include <OISException.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
struct EndsNormally
{
    void go() {}
};

struct ThrowsEngineError
{
    void go() { OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "no such file", "go"); }
};

struct ThrowsInputError
{
    void go() { throw OIS::Exception(OIS::E_InputDeviceNonExistant, "no keyboard", 1, "input"); }
};

struct ThrowsStandardError
{
    void go() { throw std::runtime_error("out of luck"); }
};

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
    EXPECT_NE(err.find("FileNotFoundException: no such file in go"), std::string::npos) << err;
    EXPECT_EQ(err.back(), '\n');
}

TEST(EntryPoint, InputAndStandardErrorsAreReportedTheSameWay)
{
    const auto input = run<ThrowsInputError>();
    EXPECT_EQ(input.first, 1);
    EXPECT_EQ(input.second, "An exception has occured: no keyboard\n");

    const auto standard = run<ThrowsStandardError>();
    EXPECT_EQ(standard.first, 1);
    EXPECT_EQ(standard.second, "An exception has occured: out of luck\n");
}
} // namespace
