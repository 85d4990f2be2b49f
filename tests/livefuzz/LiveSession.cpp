/*
 * Drives one program through mutated saves and judges it by its frames and its picture. The
 * constructor prepares the run folder, start launches the program, and save and restore then act
 * on the running window. Each save is made from the file's original text, so saves to one file do
 * not pile up, while different files stay changed together until restore. mChanged tracks which
 * files those are.
 */
#include "LiveSession.h"

#include "ImageFiles.h"
#include "ProgramTest.h"
#include "ReferencePicture.h"
#include "Wait.h"

#include <filesystem>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace e2e;

namespace live_fuzz
{
namespace
{
// A file saved empty reloads once it has been quiet for the live editing's quiet time (100 ms).
const milliseconds QUIET_TIME{150};
// Frames after a save: the one that reloads and one drawn after it.
const int FRAMES_AFTER_SAVE = 2;

// A hung program is told from a slow one well before a test's timeout.
Timeouts fuzzTimeouts()
{
    Timeouts timeouts;
    timeouts.frames = milliseconds(20000);
    return timeouts;
}
} // namespace

LiveSession::LiveSession(const Scene& scene, const Corpus& corpus, const std::optional<Image>& fresh,
                         const std::vector<std::string>& wrapper)
    : mScene(scene), mCorpus(corpus), mFresh(fresh), mWrapper(wrapper),
      mRun(fs::path(E2E_RUN_DIR) / scene.program, scene.program, fuzzTimeouts())
{
    mCorpus.install(mRun.folder());
    mRun.folder().write("material.txt", scene.material + "\n");
}

Failure LiveSession::start()
{
    try
    {
        // Taken before any save, while the folder still holds the original files.
        if (!mFresh)
            mFresh = compared(drawnByCompanion(mRun, true));
        mRun.start(mWrapper);
        mRun.accept();
        mRun.waitForRenderWindow();
    }
    catch (const std::exception& e)
    {
        return std::string("the program does not start: ") + e.what();
    }
    return std::nullopt;
}

Failure LiveSession::save(const Save& save)
{
    const std::string text = savedText(mCorpus.originals(), save);
    saveFile(Corpus::pathIn(mRun.folder(), save.file), text);
    // The text decides, not the kind: a "mend", or a mutation that happens to change nothing,
    // leaves the file with nothing to restore.
    if (text == mCorpus.originals().at(save.file))
        mChanged.erase(save.file);
    else
        mChanged.insert(save.file);
    // Frames counted during the quiet time would come before the reload and say nothing about it.
    if (text.empty())
        std::this_thread::sleep_for(QUIET_TIME);
    return alive("after the save " + describe(save));
}

Failure LiveSession::restore()
{
    for (const std::string& file : mChanged)
        saveFile(Corpus::pathIn(mRun.folder(), file), mCorpus.originals().at(file));
    mChanged.clear();
    if (const Failure failed = alive("after every file was restored"))
        return failed;
    const Tolerance tolerance = mScene.moving ? MOVING_TOLERANCE : SCENE_TOLERANCE;
    Image shown;
    // The picture may lag behind the restored files, so captures repeat until one matches or the
    // time runs out; `shown` keeps the last one for the report.
    const bool same = waitUntil(
        [&]
        {
            shown = compared(mRun.capture());
            return pictures::compare(shown, *mFresh, tolerance).matches();
        },
        mRun.timeouts().frames, milliseconds(100));
    if (same)
        return std::nullopt;
    const std::string kept = mRun.folder().file("restored.png").string();
    savePng(shown, kept);
    savePng(*mFresh, mRun.folder().file("fresh.png").string());
    return "every file restored, the picture is not a fresh start's: " +
           std::to_string(pictures::compare(shown, *mFresh, tolerance).differing) +
           " pixels differ (restored.png against fresh.png)";
}

std::string LiveSession::keep()
{
    mRun.folder().keep();
    return mRun.folder().path().string();
}

Failure LiveSession::alive(const std::string& after)
{
    // Only when frames fail to come does it matter why: a program that has ended is reported with
    // its exit status, one still running as hung.
    if (mRun.waitFrames(FRAMES_AFTER_SAVE))
        return std::nullopt;
    if (!mRun.running())
    {
        std::ostringstream status;
        status << mRun.waitForExit();
        return "the program ended " + after + ": " + status.str();
    }
    return "the program draws no frame " + after;
}

Image LiveSession::compared(const Image& window) const
{
    return keptScene(window, mScene.moving);
}
} // namespace live_fuzz
