/*
 * Sends input events through a chain of recording listeners and compares what was heard, in order,
 * with a table. The three listeners of a table row append to one shared list, so a single
 * comparison shows who heard an event, in what turn and where it stopped. The row picks what the
 * middle listener takes; the first and the last take nothing, so an event stops at the middle or
 * runs to the end. A separate test puts null pointers among the listeners.
 */
#include "Input/InputChain.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Writes down each event it hears, as "<name> <event>", and takes the one kind of event it is told to.
class Ear : public OgreBites::InputListener
{
public:
    Ear(std::string name, std::string takes, std::vector<std::string>& heard)
        : mName(std::move(name)), mTakes(std::move(takes)), mHeard(heard)
    {
    }

    bool keyPressed(const OgreBites::KeyboardEvent&) override { return hear("keyPressed"); }
    bool keyReleased(const OgreBites::KeyboardEvent&) override { return hear("keyReleased"); }
    bool mouseMoved(const OgreBites::MouseMotionEvent&) override { return hear("mouseMoved"); }
    bool mouseWheelRolled(const OgreBites::MouseWheelEvent&) override { return hear("mouseWheelRolled"); }
    bool mousePressed(const OgreBites::MouseButtonEvent&) override { return hear("mousePressed"); }
    bool mouseReleased(const OgreBites::MouseButtonEvent&) override { return hear("mouseReleased"); }

private:
    bool hear(const std::string& event)
    {
        // The event is noted before the answer is given, so the listener that takes it is in the
        // list as well and only those after it are absent.
        mHeard.push_back(mName + " " + event);
        return event == mTakes;
    }

    std::string mName, mTakes;
    // A reference, so that several listeners write to one list; the list has to outlive them.
    std::vector<std::string>& mHeard;
};

const OgreBites::MouseWheelEvent CHAIN_WHEEL{OgreBites::MOUSEWHEEL, 1};

struct ChainCase
{
    const char* name;
    // Empty matches no event name, so the middle listener then lets everything pass.
    const char* middleTakes; // what the second of three listeners takes
    std::function<void(const InputChain&)> send;
    std::vector<std::string> heard;
};

// In a move with a wheel each listener reached hears the move and then the wheel, before the next
// listener hears either. Taking one of the two does not spare that listener the other: with
// "mouseMoved" taken, the middle still hears the wheel, and the last hears nothing.
const ChainCase CHAIN_CASES[] = {
    {"KeyPressGoesDownTheWholeChainInOrder",
     "",
     [](const InputChain& c) { c.keyPressed({}); },
     {"first keyPressed", "middle keyPressed", "last keyPressed"}},
    {"TakenKeyReleaseStopsThere",
     "keyReleased",
     [](const InputChain& c) { c.keyReleased({}); },
     {"first keyReleased", "middle keyReleased"}},
    {"MoveWithoutWheelIsAMoveOnly",
     "",
     [](const InputChain& c) { c.mouseMoved({}, nullptr); },
     {"first mouseMoved", "middle mouseMoved", "last mouseMoved"}},
    {"WheelGoesWithTheMoveAndStopsWhereTheMoveIsTaken",
     "mouseMoved",
     [](const InputChain& c) { c.mouseMoved({}, &CHAIN_WHEEL); },
     {"first mouseMoved", "first mouseWheelRolled", "middle mouseMoved", "middle mouseWheelRolled"}},
    {"TakenWheelStopsTheMoveToo",
     "mouseWheelRolled",
     [](const InputChain& c) { c.mouseMoved({}, &CHAIN_WHEEL); },
     {"first mouseMoved", "first mouseWheelRolled", "middle mouseMoved", "middle mouseWheelRolled"}},
    {"TakenPressStopsThere",
     "mousePressed",
     [](const InputChain& c) { c.mousePressed({}); },
     {"first mousePressed", "middle mousePressed"}},
    {"UntakenReleaseReachesTheLast",
     "mousePressed",
     [](const InputChain& c) { c.mouseReleased({}); },
     {"first mouseReleased", "middle mouseReleased", "last mouseReleased"}},
};

void PrintTo(const ChainCase& c, std::ostream* os)
{
    *os << c.name;
}

class InputChainOrder : public ::testing::TestWithParam<ChainCase>
{
};

TEST_P(InputChainOrder, EachListenerHearsInTurnUntilOneTakesTheEvent)
{
    std::vector<std::string> heard;
    Ear first("first", "", heard), middle("middle", GetParam().middleTakes, heard), last("last", "", heard);
    GetParam().send(InputChain({&first, &middle, &last}));
    EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Table, InputChainOrder, ::testing::ValuesIn(CHAIN_CASES),
                         [](const auto& info) { return info.param.name; });

TEST(InputChain, AListenerThatARunDoesWithoutIsLeftOut)
{
    std::vector<std::string> heard;
    Ear only("only", "", heard);
    InputChain({nullptr, &only, nullptr}).mousePressed({});
    EXPECT_EQ(heard, std::vector<std::string>{"only mousePressed"});
}
} // namespace
