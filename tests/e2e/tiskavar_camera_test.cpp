// Tiskavar's camera flies with W, A, S, D and turns with the mouse: the head moves on the screen accordingly.
#include "TiskavarTest.h"

#include <X11/keysym.h>

using namespace e2e;

namespace
{
// Where the flat-red head is in the window and how much of it shows. The overlay has no such red.
struct View
{
    long pixels = 0;
    double x = 0, y = 0;
};

std::ostream& operator<<(std::ostream& os, const View& v)
{
    return os << v.pixels << " pixels at (" << v.x << ", " << v.y << ")";
}

View look(DemoRun& run)
{
    const Image shot = run.capture();
    const auto centre = centroid(shot, FLAT_RED);
    return centre ? View{shot.countNear(FLAT_RED), centre->first, centre->second} : View{};
}

// Far enough to tell a move from noise, near enough to keep the head in view.
const double SHIFT = 8;
const double GROWTH = 0.05;
// The camera moves as far as the time a frame took, and a loaded machine takes more than a second over
// one (a frame of 0.6 fps carries the camera 250 units at full speed, three times its distance to the
// head at the start). Where the head shows a hundredth as large, the camera is ten times as far: no
// frame carries it past the head, nor the head out of view sideways.
const double FAR_SHARE = 0.01;

struct KeyMove
{
    const char* what;
    KeySym key;
    bool (*moved)(const View& before, const View& now);
};

// On a loaded machine one frame can take long enough for a single step to carry the camera far: into the
// head from the start, or the head out of view sideways when near. So the camera flies back first, far,
// the sideways steps come while it is there, and forward comes last.
const KeyMove KEY_MOVES[] = {
    {"S flies back: the head shrinks", XK_s,
     [](const View& b, const View& n) { return n.pixels < b.pixels * FAR_SHARE; }},
    {"A flies left: the head moves right", XK_a,
     [](const View& b, const View& n) { return n.x > b.x + SHIFT; }},
    {"D flies right: the head moves left", XK_d,
     [](const View& b, const View& n) { return n.x < b.x - SHIFT; }},
    {"W flies forward: the head grows", XK_w,
     [](const View& b, const View& n) { return n.pixels > b.pixels * (1 + GROWTH); }},
};
} // namespace

// Waits on frames, never on time; a failure says where the head was, and leaves no run folder behind.
TEST_F(TiskavarTest, KeysFlyAndTheMouseTurnsTheCamera)
{
    keepFailedRun = false;
    useTestMaterial("E2E/FlatRed");
    ASSERT_TRUE(startAccepted());
    const auto scene = [&] { return regions::scene(run.capture()); };

    run.settled(scene());
    const View start = look(run);
    run.moveMouse(40, 0);
    const View turned = look(run);
    EXPECT_LT(turned.x, start.x - SHIFT) << "moving the mouse right does not turn the camera right";
    run.moveMouse(0, 40);
    EXPECT_LT(look(run).y, turned.y - SHIFT) << "moving the mouse down does not turn the camera down";

    for (const KeyMove& move : KEY_MOVES)
    {
        run.settled(scene());
        const View before = look(run);
        ASSERT_GT(before.pixels, 0) << "the head is out of view before: " << move.what;
        View now;
        EXPECT_TRUE(run.holdKeyUntil(move.key, [&] { return move.moved(before, now = look(run)); }))
            << move.what << "; before " << before << ", last " << now;
    }

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}

// The details panel's rows 0 to 2 show the camera's position, rows 4 to 7 its orientation, as of this
// frame; a turn made while the panel was hidden shows when it comes back. The camera flies back and turns
// right, so that the head, behind the panel's translucent background, moves away from it.
TEST_F(TiskavarTest, ThePanelsCameraRowsFollowTheCamera)
{
    useTestMaterial("E2E/FlatRed");
    ASSERT_TRUE(startAccepted());
    run.pressKey(XK_g);
    const Rect corner = regions::topRight(run.capture());
    const auto found = run.settled(corner).boundingBox(BLACK);
    ASSERT_TRUE(found) << "G shows no panel";
    // The panel's eleven rows; these strips keep clear of the blank rows 3 and 8 that part them.
    const int row = found->height / 11;
    const Rect position{corner.x + found->x, corner.y + found->y, found->width, 3 * row};
    const Rect orientation{position.x, position.y + 4 * row, position.width, 4 * row};
    const auto shows = [&](const Rect& strip) { return run.capture().crop(strip); };

    const Image still = shows(orientation);
    const Image before = shows(position);
    EXPECT_TRUE(run.holdKeyUntil(XK_s, [&] { return shows(position) != before; })) << "flying changes no row";
    EXPECT_EQ(shows(orientation), still) << "flying changes the orientation's rows";

    run.moveMouse(40, 0);
    const Image turned = shows(orientation);
    EXPECT_NE(turned, still) << "turning changes no row";

    // Turning has no momentum, unlike flying: with the panel hidden, only the turn can change its rows.
    run.pressKey(XK_g);
    run.moveMouse(40, 0);
    run.pressKey(XK_g);
    EXPECT_NE(shows(orientation), turned) << "the panel shows where the camera looked before it was hidden";

    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}

// In a window the pointer comes and goes: coming back in at another place than where it left does not
// swing the camera round, and the mouse turns it again from there.
TEST_F(TiskavarTest, ThePointerComingBackIntoTheWindowDoesNotTurnTheCamera)
{
    useTestMaterial("E2E/FlatRed");
    ASSERT_TRUE(startAccepted());
    const Geometry window = run.x().geometry(run.window());
    const auto scene = [&] { return regions::scene(run.capture()); };
    run.settled(scene());
    const View before = look(run);
    ASSERT_GT(before.pixels, 0);

    run.input().moveTo(window.x + window.width + 100, window.y + window.height + 100);
    ASSERT_TRUE(run.waitFrames(5));
    run.input().moveTo(window.x + window.width / 4, window.y + window.height / 4);
    ASSERT_TRUE(run.waitFrames(5));
    run.settled(scene());
    const View back = look(run);
    EXPECT_NEAR(back.x, before.x, SHIFT) << "the camera turned as the pointer came back";
    EXPECT_NEAR(back.y, before.y, SHIFT) << "the camera turned as the pointer came back";

    run.moveMouse(40, 0);
    EXPECT_LT(look(run).x, back.x - SHIFT) << "the mouse no longer turns the camera once the pointer is back";
    run.pressKey(XK_Escape);
    EXPECT_TRUE(exitsWith(0));
}
