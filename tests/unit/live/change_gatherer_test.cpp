#include "Live/ChangeGatherer.h"

#include <gtest/gtest.h>

namespace
{
using live::ChangeGatherer;
using std::chrono::milliseconds;

const ChangeGatherer::Clock::time_point T0{};

std::vector<std::string> settledAt(ChangeGatherer& gatherer, milliseconds at)
{
    std::vector<std::string> settled;
    gatherer.takeSettled(T0 + at, settled);
    return settled;
}

TEST(ChangeGatherer, TheBurstOfOneSaveIsOneChangeOnceTheFileIsQuiet)
{
    ChangeGatherer gatherer(milliseconds(100));
    for (int event = 0; event < 5; ++event)
        gatherer.add("a/Shiny.frag", T0 + milliseconds(10 * event));

    EXPECT_TRUE(settledAt(gatherer, milliseconds(139)).empty())
        << "settled before the last event is 100 ms old";
    EXPECT_EQ(settledAt(gatherer, milliseconds(140)), std::vector<std::string>{"a/Shiny.frag"});
    EXPECT_TRUE(gatherer.empty());
    EXPECT_TRUE(settledAt(gatherer, milliseconds(1000)).empty()) << "one save reported twice";
}

TEST(ChangeGatherer, EachFileSettlesOnItsOwnInTheOrderOfItsFirstEvent)
{
    ChangeGatherer gatherer(milliseconds(100));
    gatherer.add("b.material", T0);
    gatherer.add("a.png", T0 + milliseconds(10));
    gatherer.add("c.glsl", T0 + milliseconds(20));
    gatherer.add("b.material", T0 + milliseconds(150));

    EXPECT_EQ(settledAt(gatherer, milliseconds(120)), (std::vector<std::string>{"a.png", "c.glsl"}));
    EXPECT_FALSE(gatherer.empty());
    EXPECT_EQ(settledAt(gatherer, milliseconds(250)), std::vector<std::string>{"b.material"});
}
} // namespace
