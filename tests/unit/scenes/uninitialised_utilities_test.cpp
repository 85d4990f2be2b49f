// Kept in a program of its own: Init has been called nowhere in this process.
#include "Utils/ManualObjectFactory.h"
#include "Utils/NodeFactory.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// One utility call to make before any Init. The name serves twice: as the test's suffix and as the
// text expected in the exception's source.
struct Call
{
    const char* name;
    // Wraps calls with differing arguments in one type; nothing runs until the test body invokes
    // it.
    std::function<void()> run;
};

void PrintTo(const Call& call, std::ostream* out)
{
    *out << call.name;
}

class UtilityBeforeInit : public ::testing::TestWithParam<Call>
{
};

TEST_P(UtilityBeforeInit, ThrowsInvalidStateNamingInit)
{
    try
    {
        GetParam().run();
        FAIL() << "no exception";
    }
    catch (const Ogre::InvalidStateException& e)
    {
        EXPECT_NE(e.getDescription().find("Init was not called"), std::string::npos) << e.getDescription();
        // The source has to contain the function's own name, so renaming a utility function means
        // changing its label in the list below as well.
        EXPECT_NE(e.getSource().find(GetParam().name), std::string::npos) << e.getSource();
    }
}

// Stands in for both position and direction. The values do not affect the outcome, since the
// exception is expected whatever the arguments are.
const Ogre::Vector3 AT(0, 1, 0);
const Ogre::ColourValue WHITE = Ogre::ColourValue::White;

INSTANTIATE_TEST_SUITE_P(
    Operations, UtilityBeforeInit,
    ::testing::Values(
        Call{"CreateQuad", [] { utils::ManualObjectFactory::CreateQuad("", 5); }},
        Call{"createPlane", [] { utils::NodeFactory::createPlane("floor", ""); }},
        Call{"createLightNode", [] { utils::NodeFactory::createLightNode("l", AT, AT, WHITE); }},
        Call{"createSphereNode", [] { utils::NodeFactory::createSphereNode("s", AT, 1); }},
        Call{"createSpotLight", [] { utils::NodeFactory::createSpotLight("l", AT, AT, WHITE); }},
        Call{"createPointLight", [] { utils::NodeFactory::createPointLight("l", AT, AT, WHITE); }}),
    [](const ::testing::TestParamInfo<Call>& info) { return std::string(info.param.name); });
} // namespace
