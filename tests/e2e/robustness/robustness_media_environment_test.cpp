// Media that are missing or broken, and a desktop that lacks what the programs need from it.
#include "RobustnessTest.h"

#include "Wait.h"

#include <X11/keysym.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using namespace e2e;
using namespace robust;

namespace
{
// Drops the resource location that provides `file`; the program's other media stay where they are.
std::function<void(RunFolder&)> withoutLocationOf(const std::string& file)
{
    return [file](RunFolder& f)
    { f.removeResourceLocations([file](const fs::path& location) { return provides(location, file); }); };
}

std::function<void(RunFolder&)> suiteMaterial(const std::string& name)
{
    return [name](RunFolder& f)
    {
        addSuiteMedia(f);
        f.write("robust-media/not_an_image.png", "This is a note that was saved with the wrong name.\n");
        f.write("material.txt", name);
    };
}

// The head mesh cut short, as a copy that stopped half-way: the mesh's folder is the run folder's own.
void cutMesh(RunFolder& f)
{
    const fs::path original = locationHolding(f, "ogrehead.mesh");
    const fs::path copy = f.file("cut-media");
    fs::copy(original, copy);
    fs::resize_file(copy / "ogrehead.mesh", fs::file_size(copy / "ogrehead.mesh") / 100);
    f.removeResourceLocations([&](const fs::path& location) { return location == original; });
    f.addResourceLocation(copy);
}

// A head mesh of the user's, listed before the shipped one, that cannot be read.
std::function<void(RunFolder&)> ownHead(std::function<std::string(const RunFolder&)> content)
{
    return [content](RunFolder& f)
    {
        fs::create_directories(f.file("broken-media"));
        f.write("broken-media/ogrehead.mesh", content(f));
        f.addResourceLocation(f.file("broken-media"));
    };
}

std::string htmlPage(const RunFolder&)
{
    return "<!DOCTYPE html>\n<html><head><title>ogrehead.mesh</title></head><body>Moved</body></html>\n";
}

// The header chunk as the engine writes it, with a format version that no engine knows.
std::string unknownVersion(const RunFolder&)
{
    return std::string("\x00\x10", 2) + "[MeshSerializer_v9.99]\n";
}

Row brokenHead(const std::string& name, std::function<std::string(const RunFolder&)> content)
{
    return Row(name)
        .edit(ownHead(std::move(content)))
        .reach(Reach::Accept)
        .says(Stream::Err, FAILURE_REPORT)
        .says(Stream::Err, " (reading \"ogrehead.mesh\" from ")
        .says(Stream::Err, "/broken-media)\n")
        .exits(1);
}

// Everything in the folder read-only, the folder too; the logs that the test reads are made beforehand.
void readOnlyFolder(RunFolder& f)
{
    f.write("stdout.log", "");
    f.write("stderr.log", "");
    for (const auto& entry : fs::directory_iterator(f.path()))
        if (!entry.is_symlink())
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::remove);
    fs::permissions(f.path(), fs::perms::owner_write, fs::perm_options::remove);
}

const char* const OLD_LOG = "an old log that this run must not pass off as its own\n";

void oldReadOnlyLog(RunFolder& f)
{
    f.write("Ogre.log", OLD_LOG);
    fs::permissions(f.file("Ogre.log"), fs::perms::owner_write, fs::perm_options::remove);
}

void printScreenFails(DemoRun& run)
{
    run.pressKey(XK_Print);
    EXPECT_TRUE(run.waitFrames(5)) << "a screenshot that cannot be written ends the session";
    EXPECT_NE(run.err().find("Could not write the screenshot"), std::string::npos);
    EXPECT_EQ(run.folder().filesStartingWith("screenshot"), std::vector<std::string>{});
}

void logIsLeftAlone(DemoRun& run)
{
    EXPECT_EQ(run.folder().read("Ogre.log"), OLD_LOG);
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The line that every run writes first into its log.
const char* const FIRST_LOG_LINE = "Creating resource group General";

// A second start in the same folder while the first runs: it writes a log of its own and says so; the
// first run's log holds that run's lines only. The second's dialog is closed, as a window manager does.
void startedTwice(DemoRun& run)
{
    const std::unique_ptr<Process> second = run.startAnother("second");
    const auto dialog = run.waitForDialog();
    ASSERT_TRUE(dialog) << "the second run shows no dialog";
    run.x().requestClose(*dialog);
    EXPECT_TRUE(second->wait(run.timeouts().exit).exitedWith(0));

    EXPECT_TRUE(contains(run.folder().read("second.stderr.log"),
                         "Ogre.log is in use by another run in this folder: this run's log is Ogre-2.log"))
        << run.folder().read("second.stderr.log");
    EXPECT_EQ(occurrences(run.folder().read("Ogre-2.log"), FIRST_LOG_LINE), 1u);
    EXPECT_EQ(occurrences(run.folder().read("Ogre.log"), FIRST_LOG_LINE), 1u);
    EXPECT_TRUE(run.waitFrames(5)) << "the first run no longer renders";
}

// A full disk: the log's loss is said once, the screenshot fails without leaving an empty file.
void fullDiskSession(DemoRun& run)
{
    EXPECT_EQ(occurrences(run.err(), "Cannot write Ogre.log: No space left on device"), 1u);
    printScreenFails(run);
}

void noSettingsLeft(DemoRun& run)
{
    EXPECT_FALSE(fs::exists(run.folder().file("ogre.cfg"))) << "an empty or cut ogre.cfg was left";
    fullDiskSession(run);
}

// A script whose file name and wrong token hold a terminal's escape, an overlong "/", a C1 control and a
// right-to-left override, broken at start and saved broken again while the program runs.
const std::string UNSAFE = "\x1b[31m\xc0\xaf\xc2\x9b\xe2\x80\xae";
const std::string UNSAFE_SCRIPT = "robust-media/Bad" + UNSAFE + ".material";
const std::string UNSAFE_SHOWN = "\\x1b[31m\xef\xbf\xbd\xef\xbf\xbd\\u009b\\u202e";

std::string scriptWithToken(const std::string& token)
{
    return "material Robust/Unsafe\n{\n    technique\n    {\n        pass\n        {\n            " + token +
           " 1\n        }\n    }\n}\n";
}

void unsafeScript(RunFolder& f)
{
    addSuiteMedia(f);
    f.write(UNSAFE_SCRIPT, scriptWithToken(UNSAFE + "start"));
}

void unsafeScriptSavedAgain(DemoRun& run)
{
    run.folder().write(UNSAFE_SCRIPT, scriptWithToken("\a" + UNSAFE + "again"));
    const std::string said = "Bad" + UNSAFE_SHOWN + ".material: line 7: unexpected token: token \"\\x07" +
                             UNSAFE_SHOWN + "again\" is not recognized\n";
    EXPECT_TRUE(waitUntil([&] { return contains(run.err(), said); }, run.timeouts().frames)) << run.err();
    EXPECT_TRUE(run.waitFrames(5)) << "the message in the window ends the session";
    nothingRawShown(run);
}

const Row MEDIA_ROWS[] = {
    Row("ScriptWithControlsAndBrokenUtf8InItsNameAndItsError")
        .edit(unsafeScript)
        .during(unsafeScriptSavedAgain)
        .says(Stream::Err, "Bad" + UNSAFE_SHOWN + ".material: line 7: unexpected token: token \"" +
                               UNSAFE_SHOWN + "start\" is not recognized\n"),
    Row("SceneMeshMissing", "Tiskavar")
        .edit(withoutLocationOf("ogrehead.mesh"))
        .reach(Reach::Accept)
        .says(Stream::Err, FAILURE_REPORT)
        .says(Stream::Err, "ogrehead.mesh")
        .says(Stream::Log, FAILURE_REPORT)
        .exits(1),
    Row("SceneMeshCut", "Tiskavar")
        .edit(cutMesh)
        .reach(Reach::Accept)
        .says(Stream::Err, "Missing geometry data in mesh file")
        .says(Stream::Err, " (reading \"ogrehead.mesh\" from ")
        .says(Stream::Err, "/cut-media)\n")
        .says(Stream::Log, FAILURE_REPORT)
        .exits(1),
    Row("SceneMeshMissing", "Dunmirel")
        .edit(withoutLocationOf("sphere.mesh"))
        .reach(Reach::Accept)
        .says(Stream::Err, FAILURE_REPORT)
        .says(Stream::Err, "sphere.mesh")
        .exits(1),
    // Said once, in the compiler's words at the file and line: the engine's own lines that follow from
    // it (no supportable technique) are not said again.
    Row("ShaderThatDoesNotCompile")
        .edit(suiteMaterial("Robust/BrokenShader"))
        .says(Stream::Err, "Broken.frag: line 4: syntax error, unexpected ';'\n"),
    Row("TextureThatIsNotAnImage")
        .edit(suiteMaterial("Robust/NotAnImage"))
        .says(Stream::Err, "not_an_image.png"),
    brokenHead("SceneMeshIsAWebPage", htmlPage),
    brokenHead("SceneMeshOfAnUnknownVersion", unknownVersion),
    Row("OverlayMediaMissing")
        .edit(withoutLocationOf("SdkTrays.zip"))
        .reach(Reach::Accept)
        .says(Stream::Err, FAILURE_REPORT)
        .says(Stream::Err, "SdkTrays/")
        .exits(1),
};
INSTANTIATE_TEST_SUITE_P(Media, RobustnessTest, ::testing::ValuesIn(MEDIA_ROWS), rowName);

// The kernel's limits of file notification, which are per user, set low in a user namespace of the
// program's own (root inside it, as the test is outside), so that other programs are not touched.
std::vector<std::string> withNotificationLimit(const std::string& limit, int value)
{
    return {"/usr/bin/unshare",
            "--user",
            "--map-root-user",
            "/bin/sh",
            "-c",
            "echo " + std::to_string(value) + " > /proc/sys/user/" + limit + " && exec \"$0\""};
}

void needsUserNamespaces(RunFolder&)
{
    if (std::system("/usr/bin/unshare --user --map-root-user /bin/true 2>/dev/null") != 0)
        GTEST_SKIP() << "user namespaces cannot be made here: the limits of file notification cannot be set "
                        "for one program alone";
}

const Row ENVIRONMENT_ROWS[] = {
    Row("OneFolderWatchedAtMost")
        .edit(needsUserNamespaces)
        .through(withNotificationLimit("max_inotify_watches", 1))
        .says(Stream::Err,
              ": No space left on device (the limit of watched folders per user: raise it with sysctl "
              "fs.inotify.max_user_watches); its files reload only at the next start\n")
        .says(Stream::Out, "El material a usar es: %M\n"),
    Row("NoFileNotification")
        .edit(needsUserNamespaces)
        .through(withNotificationLimit("max_inotify_instances", 0))
        .says(Stream::Err,
              "Cannot watch the working folder: Too many open files (or the limit of notification "
              "instances per user: raise it with sysctl fs.inotify.max_user_instances); material.txt "
              "is read only at start\n")
        .says(Stream::Out, "El material a usar es: %M\n"),
    Row("NoDisplay")
        .through({"/usr/bin/env", "-u", "DISPLAY"})
        .reach(Reach::Start)
        .says(Stream::Err, FAILURE_REPORT)
        .says(Stream::Err, "open X display")
        .says(Stream::Log, FAILURE_REPORT)
        .exits(1),
    Row("DisplayThatDoesNotExist")
        .through({"/usr/bin/env", "DISPLAY=:65000"})
        .reach(Reach::Start)
        .says(Stream::Err, FAILURE_REPORT)
        .says(Stream::Err, "open X display :65000")
        .exits(1),
    Row("ReadOnlyWorkingFolder")
        .edit(readOnlyFolder)
        .ownerPermissionsOnly()
        .during(printScreenFails)
        .says(Stream::Err, "Could not save the settings")
        .says(Stream::Out, "El material a usar es: %M\n"),
    Row("EngineLogNotWritable")
        .edit(oldReadOnlyLog)
        .ownerPermissionsOnly()
        .during(logIsLeftAlone)
        .says(Stream::Err, "Cannot write Ogre.log"),
    Row("StartedTwiceInOneFolder").during(startedTwice),
    Row("FullDisk")
        .edit(onAFullDisk)
        .during(fullDiskSession)
        .says(Stream::Err, "Could not save the settings")
        .says(Stream::Out, "El material a usar es: %M\n"),
    Row("FullDiskAndNoSettingsYet")
        .edit(
            [](RunFolder& f)
            {
                f.remove("ogre.cfg");
                onAFullDisk(f);
            })
        .during(noSettingsLeft)
        .says(Stream::Err, "Could not save the settings"),
};
INSTANTIATE_TEST_SUITE_P(Environment, RobustnessTest, ::testing::ValuesIn(ENVIRONMENT_ROWS), rowName);
} // namespace
