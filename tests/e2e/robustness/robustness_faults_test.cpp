// What a desktop does to a running program: closes its window, resizes it, takes its X server away, and
// what a user does while it runs: rewrites a texture, takes screenshots in quick succession.
#include "RobustnessTest.h"

#include "ImageFiles.h"

#include <X11/keysym.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using namespace e2e;
using namespace robust;

namespace
{
const Rgb BLUE{0, 0, 255};
const Rgb YELLOW{255, 255, 0};
const char* const RELOADED = "robust-media/robust_reload.png";

// Drags the window's size through many sizes without waiting for a frame in between, then settles.
void resizeManyTimes(DemoRun& run)
{
    for (int i = 0; i < 40; ++i)
        run.x().resize(run.window(), 320 + (i * 37) % 700, 240 + (i * 53) % 500);
    run.x().resize(run.window(), 640, 480);
    EXPECT_TRUE(run.waitFrames(10)) << "no frames after the resizing";
    const Geometry window = run.x().geometry(run.window());
    EXPECT_EQ(window.width, 640);
    EXPECT_EQ(window.height, 480);
    EXPECT_GT(captureScene(run).count([](Rgb c) { return c != BLACK; }), 0) << "the scene is no longer drawn";
}

void reloadableTexture(RunFolder& f)
{
    addSuiteMedia(f);
    savePng(Image(16, 16, BLUE), f.file(RELOADED).string());
    f.write("material.txt", "Robust/Reloadable");
}

std::string pngOf(Rgb colour, const fs::path& scratch)
{
    savePng(Image(16, 16, colour), scratch.string());
    std::ostringstream bytes;
    bytes << std::ifstream(scratch, std::ios::binary).rdbuf();
    fs::remove(scratch);
    return bytes.str();
}

// F5 while the new picture is half on disk: the reload fails and says so, the old picture may stay; F5
// once it is whole shows it. Written where live editing does not see it, which would load it first.
void reloadWhileHalfWritten(DemoRun& run)
{
    ASSERT_GT(captureScene(run).countNear(BLUE), 0) << "the texture does not show";
    const std::string yellow = pngOf(YELLOW, run.folder().file("scratch.png"));
    const fs::path texture = unwatchedName(run.folder(), run.folder().file(RELOADED));
    std::ofstream(texture, std::ios::binary | std::ios::trunc) << yellow.substr(0, yellow.size() / 2);
    run.pressKey(XK_F5);
    EXPECT_TRUE(run.waitFrames(5)) << "a half-written texture ends the session";
    EXPECT_NE(run.err().find("Could not reload texture \"robust_reload.png\""), std::string::npos);

    std::ofstream(texture, std::ios::binary | std::ios::trunc) << yellow;
    run.pressKey(XK_F5);
    EXPECT_GT(captureScene(run).countNear(YELLOW), 0) << "the whole texture does not show";
}

// Two presses well within a second: two pictures of the window, neither written over the other.
void printScreenTwice(DemoRun& run)
{
    const Geometry window = run.x().geometry(run.window());
    run.pressKey(XK_Print);
    run.pressKey(XK_Print);
    const std::vector<std::string> shots = writtenScreenshots(run, 2);
    ASSERT_EQ(shots.size(), 2u);
    for (const std::string& shot : shots)
        EXPECT_EQ(jpegSize(run.folder().file(shot).string()), std::make_pair(window.width, window.height));
}

// material.txt saved as what is no file, one after the other, while the program runs: each is said and
// passed over, and the session goes on drawing. The file is put back as it was at the end.
void materialFileSavedAsNoFile(DemoRun& run)
{
    const fs::path file = run.folder().file("material.txt");
    const std::string content = run.folder().read("material.txt");
    const fs::file_time_type written = fs::last_write_time(file);
    const std::pair<std::function<void()>, std::string> saves[] = {
        {[&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, "a FIFO"},
        {[&] { fs::create_directory(file); }, "a directory"},
        {[&] { fs::create_symlink("/dev/urandom", file); }, "a character device"},
        {[&] { fs::create_symlink("/dev/zero", file); }, "a character device"},
    };
    std::size_t from = run.err().size();
    for (const auto& [save, kind] : saves)
    {
        fs::remove(file);
        save();
        const std::string said = "material.txt is " + kind + ", not a file: ignored\n";
        EXPECT_TRUE(
            waitUntil([&] { return run.err().find(said, from) != std::string::npos; }, run.timeouts().frames))
            << "not said: " << said;
        from = run.err().size();
        EXPECT_TRUE(run.waitFrames(5)) << "no frames after material.txt became " << kind;
    }
    fs::remove(file);
    run.folder().write("material.txt", content);
    fs::last_write_time(file, written);
}

// What is no file, saved into a watched location under the names of a script, a shader and a texture:
// the engine would wait for ever to read a FIFO, and read a device without end.
void mediaSavedAsNoFile(DemoRun& run)
{
    const fs::path media = run.folder().file("robust-media");
    const std::pair<std::function<void()>, std::string> saves[] = {
        {[&] { ASSERT_EQ(mkfifo((media / "Fifo.material").c_str(), 0644), 0); }, "Fifo.material: a FIFO"},
        {[&] { ASSERT_EQ(mkfifo((media / "Fifo.glsl").c_str(), 0644), 0); }, "Fifo.glsl: a FIFO"},
        {[&] { fs::create_symlink("/dev/zero", media / "Zero.png"); }, "Zero.png: a character device"},
    };
    for (const auto& [save, said] : saves)
    {
        save();
        EXPECT_TRUE(waitUntil([&] { return contains(run.err(), said + ", not a file: ignored\n"); },
                              run.timeouts().frames))
            << "not said: " << said;
        EXPECT_TRUE(run.waitFrames(5)) << "no frames after " << said;
    }
}

void killServer(DemoRun& run)
{
    run.killServer();
}

const Row FAULT_ROWS[] = {
    Row("DialogClosedOnABareServer").reach(Reach::Dialog).endedBy(closeDialog),
    Row("DialogClosedByItsButtonUnderAWindowManager")
        .underAWindowManager()
        .reach(Reach::Dialog)
        .endedBy(closeDialogByItsButton),
    Row("DialogClosedWithAltF4UnderAWindowManager")
        .underAWindowManager()
        .reach(Reach::Dialog)
        .endedBy(closeDialogWithAltF4),
    Row("WindowClosedByTheWindowManager", "Tiskavar").endedBy(requestClose),
    Row("WindowClosedByTheWindowManager", "Halvexa").endedBy(requestClose),
    Row("WindowClosedByTheWindowManager", "Dunmirel").endedBy(requestClose),
    Row("WindowClosedByTheWindowManager", "Brelloq").endedBy(requestClose),
    Row("WindowResizedManyTimesInARow").during(resizeManyTimes),
    // The X library ends a client whose server is gone, with one of its own two messages.
    Row("XServerKilledWhileRendering")
        .endedBy(killServer)
        .within(5)
        .saysOneOf(Stream::Err, {"X connection to", "fatal IO error"})
        .exits(1),
    Row("F5WhileATextureIsHalfWritten").edit(reloadableTexture).during(reloadWhileHalfWritten),
    Row("PrintScreenTwiceInOneSecond").during(printScreenTwice),
    Row("MaterialFileSavedAsNoFileUnderAMemoryLimit").underAMemoryLimit().during(materialFileSavedAsNoFile),
    Row("MediaSavedAsNoFileUnderAMemoryLimit")
        .underAMemoryLimit()
        .edit(addSuiteMedia)
        .during(mediaSavedAsNoFile),
};
INSTANTIATE_TEST_SUITE_P(Fault, RobustnessTest, ::testing::ValuesIn(FAULT_ROWS), rowName);
} // namespace
