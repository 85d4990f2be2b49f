#include "DemoRun.h"

#include <X11/Xlib.h>

#include <stdexcept>
#include <thread>

namespace e2e
{

namespace
{
// Long enough for OIS, which reads input once a frame, to see the key down in a frame of its own.
const int HOLD_FRAMES = 2;
const milliseconds MIN_HOLD(150);
// A command changes what the next frame draws; the frames counted may include one already being drawn.
const int FRAMES_UNTIL_SHOWN = 3;
const int MOUSE_STEPS = 4;
// How many frames a key is held, or a picture watched, before giving up. Frames, not time: a loaded
// machine draws few, each carrying the camera as far as the time it took, and a time limit would end the
// wait after only a handful of them.
const int MOST_FRAMES_WATCHED = 600;
} // namespace

DemoRun::DemoRun(const std::filesystem::path& runDirectory, const std::string& program, Timeouts timeouts,
                 const std::string& screen)
    : mTimeouts(timeouts), mServer(screen), mFolder(runDirectory, program),
      mClient(std::make_unique<XClient>(mServer.display())), mInput(mClient->raw())
{
}

WindowManager& DemoRun::useWindowManager()
{
    if (!mWindowManager)
        mWindowManager = std::make_unique<WindowManager>(mServer.display());
    return *mWindowManager;
}

WindowManager& DemoRun::windowManager() const
{
    if (!mWindowManager)
        throw std::runtime_error("this run has no window manager");
    return *mWindowManager;
}

Launch DemoRun::launch(const std::vector<std::string>& wrapper, const std::string& outputName,
                       const std::string& executable) const
{
    Launch launch;
    launch.executable = executable;
    if (!wrapper.empty())
    {
        launch.arguments.assign(wrapper.begin() + 1, wrapper.end());
        launch.arguments.push_back(launch.executable);
        launch.executable = wrapper.front();
    }
    launch.workingDirectory = mFolder.path().string();
    launch.environment = {{"DISPLAY", mServer.display()}, {"LIBGL_ALWAYS_SOFTWARE", "1"}};
    launch.stdoutPath = mFolder.file(outputName + "stdout.log").string();
    launch.stderrPath = mFolder.file(outputName + "stderr.log").string();
    return launch;
}

void DemoRun::start(const std::vector<std::string>& wrapper)
{
    mProgram = std::make_unique<Process>(launch(wrapper, "", mFolder.executable().string()));
}

std::unique_ptr<Process> DemoRun::startAnother(const std::string& name) const
{
    return std::make_unique<Process>(launch({}, name + ".", mFolder.executable().string()));
}

ExitStatus DemoRun::runCompanion(const std::vector<std::string>& arguments,
                                 const std::string& workingDirectory, const std::vector<std::string>& wrapper)
{
    Launch companion = launch(wrapper, "render.", mFolder.file(mFolder.companion()).string());
    companion.arguments.insert(companion.arguments.end(), arguments.begin(), arguments.end());
    if (!workingDirectory.empty())
        companion.workingDirectory = workingDirectory;
    // It starts as the program does, then draws a few frames: as long as a window may take to show.
    return Process(companion).wait(mTimeouts.window);
}

bool DemoRun::running()
{
    return mProgram && mProgram->running();
}

ExitStatus DemoRun::waitForExit()
{
    return mProgram->wait(mTimeouts.exit);
}

std::optional<WindowId> DemoRun::waitForDialog()
{
    return mClient->waitForMappedWindow(demo::DIALOG_TITLE, mTimeouts.window, [this] { return !running(); });
}

void DemoRun::click(WindowId window, int x, int y) const
{
    const Geometry g = mClient->geometry(window);
    mInput.clickAt(g.x + x, g.y + y);
}

void DemoRun::clickInDialog(int x, int y)
{
    const auto dialog = waitForDialog();
    if (!dialog)
        throw std::runtime_error("no configuration dialog appeared");
    click(*dialog, x, y);
}

void DemoRun::accept()
{
    clickInDialog(demo::ACCEPT_X, demo::ACCEPT_Y);
}

void DemoRun::cancel()
{
    clickInDialog(demo::CANCEL_X, demo::CANCEL_Y);
}

std::optional<std::pair<int, int>> DemoRun::pointOutside(const Geometry& window) const
{
    XDisplay* display = mClient->raw();
    const int right = DisplayWidth(display, DefaultScreen(display)) - 1;
    const int bottom = DisplayHeight(display, DefaultScreen(display)) - 1;
    for (const auto& corner : {std::make_pair(right, bottom), std::make_pair(0, bottom),
                               std::make_pair(right, 0), std::make_pair(0, 0)})
    {
        const bool inside = corner.first >= window.x && corner.first < window.x + window.width &&
                            corner.second >= window.y && corner.second < window.y + window.height;
        if (!inside)
            return corner;
    }
    return std::nullopt;
}

WindowId DemoRun::waitForRenderWindow()
{
    const auto window =
        mClient->waitForMappedWindow(demo::WINDOW_TITLE, mTimeouts.window, [this] { return !running(); });
    if (!window)
        throw std::runtime_error("no render window appeared");
    mWindow = *window;
    mFrames = std::make_unique<FrameCounter>(mClient->raw(), mWindow);
    // As a user's hand on the mouse: the pointer over the window, where its motion reaches the program.
    // It comes in from outside, as a hand would: a jump across the window would be a turn of the camera,
    // should the program already be listening on a slow machine, while coming in turns nothing.
    const Geometry g = mClient->geometry(mWindow);
    if (const auto outside = pointOutside(g))
        mInput.moveTo(outside->first, outside->second);
    mInput.moveTo(g.x + g.width / 2, g.y + g.height / 2);
    // The window is mapped before set-up ends; input and overlay exist once frames are coming.
    if (!waitFrames(FRAMES_UNTIL_SHOWN))
        throw std::runtime_error("the render window presents no frames");
    return mWindow;
}

WindowId DemoRun::startAccepted()
{
    start();
    accept();
    return waitForRenderWindow();
}

Image DemoRun::capture() const
{
    return mClient->capture(mWindow);
}

bool DemoRun::waitFrames(int frames)
{
    return mFrames->waitFrames(frames, mTimeouts.frames, [this] { return !running(); });
}

void DemoRun::pressKey(KeySym key)
{
    mInput.keyDown(key);
    const auto held = Clock::now();
    waitFrames(HOLD_FRAMES);
    std::this_thread::sleep_until(held + MIN_HOLD);
    mInput.keyUp(key);
    waitFrames(FRAMES_UNTIL_SHOWN);
}

bool DemoRun::holdKeyUntil(KeySym key, const std::function<bool()>& done)
{
    mInput.keyDown(key);
    bool reached = false;
    for (int frame = 0; !reached && frame < MOST_FRAMES_WATCHED && waitFrames(1); ++frame)
        reached = done();
    mInput.keyUp(key);
    waitFrames(FRAMES_UNTIL_SHOWN);
    return reached;
}

void DemoRun::moveMouse(int dx, int dy)
{
    for (int step = 0; step < MOUSE_STEPS; ++step)
    {
        mInput.moveBy(dx / MOUSE_STEPS, dy / MOUSE_STEPS);
        waitFrames(1);
    }
    waitFrames(FRAMES_UNTIL_SHOWN);
}

Image DemoRun::settled(const Rect& area)
{
    Image previous = capture().crop(area);
    for (int frame = 0; frame < MOST_FRAMES_WATCHED && waitFrames(1); ++frame)
    {
        Image current = capture().crop(area);
        if (current == previous)
            return current;
        previous = std::move(current);
    }
    throw std::runtime_error("the picture does not come to rest");
}

void DemoRun::requestClose() const
{
    mClient->requestClose(mWindow);
}

void DemoRun::killServer()
{
    // Xlib ends a client whose connection breaks, and this process is a client too.
    mFrames.reset();
    mClient.reset();
    mWindow = 0;
    mServer.kill();
}

} // namespace e2e
