#pragma once

#include "FrameCounter.h"
#include "Input.h"
#include "Process.h"
#include "RunFolder.h"
#include "WindowManager.h"
#include "XClient.h"
#include "Xvfb.h"

#include <memory>

namespace e2e
{

// What every program shows: the engine's configuration dialog (keys do not work in it, clicks do) and the
// framework's render window.
namespace demo
{
const char* const DIALOG_TITLE = "Rendering Settings";
const char* const WINDOW_TITLE = "TutorialApplication Render Window";
const int DIALOG_WIDTH = 500;
const int DIALOG_HEIGHT = 380;
const int ACCEPT_X = 446;
const int ACCEPT_Y = 353;
const int CANCEL_X = 380;
const int CANCEL_Y = 353;
} // namespace demo

// Generous, since the software renderer on a small machine running tests in parallel is slow; they only
// bound how long a broken program can hang a test, and no test measures time.
struct Timeouts
{
    milliseconds window{60000};
    milliseconds frames{30000};
    milliseconds exit{30000};
};

// One run of a demo program, as a user at a desktop would have it: its own X server, a fresh copy of its
// run folder, the program started there, and the dialog, keys, mouse and window driven through X.
// Standard output and standard error go to "stdout.log" and "stderr.log" in the run folder. The server has
// no window manager unless useWindowManager() puts one on it; everything below works with or without.
class DemoRun
{
public:
    // `screen`: the X server's screen, as Xvfb takes it.
    DemoRun(const std::filesystem::path& runDirectory, const std::string& program, Timeouts timeouts = {},
            const std::string& screen = DEFAULT_SCREEN);

    RunFolder& folder() { return mFolder; }
    // The X display that the run's server serves, as DISPLAY names it: for X tools of the test's own.
    const std::string& display() const { return mServer.display(); }
    const XClient& x() const { return *mClient; }
    const Input& input() const { return mInput; }
    const Timeouts& timeouts() const { return mTimeouts; }

    // Starts a real window manager on this run's X server, before start(): the dialog and the render window
    // are then framed, placed and focused by it, as on a desktop. Returns it, to act through it.
    WindowManager& useWindowManager();
    // The one that useWindowManager() started; throws if there is none.
    WindowManager& windowManager() const;

    // `wrapper`, if given, is a command that runs the program after its own arguments, such as
    // {"/usr/bin/env", "-u", "DISPLAY"}; it needs its full path.
    void start(const std::vector<std::string>& wrapper = {});
    // Another run of the program in the same folder and on the same display, as a user who starts it
    // twice; its output goes to "<name>.stdout.log" and "<name>.stderr.log" in the folder.
    std::unique_ptr<Process> startAnother(const std::string& name) const;
    // Runs the program's companion to its end on this run's display, with `arguments`, from
    // `workingDirectory` (the run folder when empty) as "<run folder>/<companion>", with `wrapper` as
    // start() has it; its output goes to "render.stdout.log" and "render.stderr.log" in the run folder.
    ExitStatus runCompanion(const std::vector<std::string>& arguments,
                            const std::string& workingDirectory = {},
                            const std::vector<std::string>& wrapper = {});
    std::string companionOut() const { return mFolder.read("render.stdout.log"); }
    std::string companionErr() const { return mFolder.read("render.stderr.log"); }
    bool running();
    // The program's process id, once started.
    pid_t pid() const { return mProgram ? mProgram->pid() : -1; }
    ExitStatus waitForExit();
    std::string out() const { return mFolder.read("stdout.log"); }
    std::string err() const { return mFolder.read("stderr.log"); }

    // The configuration dialog once it is mapped; nullopt if the program ends or shows none in time.
    std::optional<WindowId> waitForDialog();
    void click(WindowId window, int x, int y) const;
    // Waits for the dialog and clicks Accept or Cancel; throws if no dialog appears.
    void accept();
    void cancel();
    // Waits for the render window to be mapped and to present frames; throws if it does not.
    WindowId waitForRenderWindow();
    // start(), accept() and waitForRenderWindow().
    WindowId startAccepted();

    // The following act on the render window found by waitForRenderWindow().
    WindowId window() const { return mWindow; }
    Image capture() const;
    // False if the frames do not come: the program is slow beyond the timeout, hangs or has ended.
    bool waitFrames(int frames);
    // Presses a key for a few frames, releases it, and waits until frames after the release are shown.
    void pressKey(KeySym key);
    // Holds a key down until `done` holds (tested once a frame), at most for some hundreds of frames, however
    // long they take (each no longer than the frame timeout); true if done.
    bool holdKeyUntil(KeySym key, const std::function<bool()>& done);
    // Moves the mouse by (dx, dy), spread over a few frames as a hand would.
    void moveMouse(int dx, int dy);
    // The contents of `area` once two frames in a row show it alike (the camera has come to rest), watched
    // for as many frames as holdKeyUntil holds a key; throws if it does not come to rest.
    Image settled(const Rect& area);
    void requestClose() const;
    // Kills the X server under the running program, after closing this run's own connection to it: from
    // then on only running(), waitForExit(), out(), err() and folder() may be used.
    void killServer();

private:
    Launch launch(const std::vector<std::string>& wrapper, const std::string& outputName,
                  const std::string& executable) const;
    // Waits for the dialog and clicks at (x, y) in it; throws if no dialog appears.
    void clickInDialog(int x, int y);
    // A corner of the screen that `window` does not cover, if any.
    std::optional<std::pair<int, int>> pointOutside(const Geometry& window) const;

    // Declared in the order of need: destruction ends the program before the X server goes.
    Timeouts mTimeouts;
    Xvfb mServer;
    std::unique_ptr<WindowManager> mWindowManager;
    RunFolder mFolder;
    std::unique_ptr<XClient> mClient;
    Input mInput;
    std::unique_ptr<Process> mProgram;
    WindowId mWindow = 0;
    std::unique_ptr<FrameCounter> mFrames;
};

} // namespace e2e
