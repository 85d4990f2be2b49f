// The companion's files, given as a careless or a hostile hand gives them: links to devices, FIFOs, a
// folder, /dev/zero, a sidecar whose camera cannot be placed, a picture that cannot be written whole. It
// writes only regular files, never waits for a file nor reads one without end, says which of the user's
// paths it refuses and why, and leaves nothing behind a failure: every device, FIFO and link as it was.
#include "ProgramTest.h"

#include "ImageFiles.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace fs = std::filesystem;
using namespace e2e;

namespace
{
// A sidecar as the companion writes it, with `orientation` and `position` given.
std::string sidecar(const std::string& orientation,
                    const std::string& position = R"("x": 0, "y": 0, "z": 80)")
{
    return "{\n  \"program\": \"Tiskavar\",\n  \"material\": \"\",\n  \"camera\": {\n    \"position\": {" +
           position + "},\n    \"orientation\": {" + orientation +
           "}\n  },\n  \"filtering\": \"Bilinear\",\n  \"polygon_mode\": \"Solid\",\n"
           "  \"size\": {\"width\": 64, \"height\": 48},\n  \"engine\": \"OGRE 1.12.10 (Rhagorthua)\",\n"
           "  \"render_system\": \"OpenGL Rendering Subsystem\",\n  \"time\": \"2024-05-01T09:30:00Z\"\n}\n";
}

const char* const TURNED_NOWHERE = R"("w": 0, "x": 0, "y": 0, "z": 0)";
const char* const NO_TURN = R"("w": 1, "x": 0, "y": 0, "z": 0)";

// A device of the test's own where it may make one (as root, as CI runs): were the companion to rename a
// file over it, the system's device would stay whole. Elsewhere the system's own, which only root could
// replace.
fs::path device(const RunFolder& folder, const char* name, unsigned minor)
{
    if (::geteuid() != 0)
        return fs::path("/dev") / name;
    const fs::path own = folder.file(std::string("own-") + name);
    if (::mknod(own.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        throw std::runtime_error("cannot make the device " + own.string());
    return own;
}

bool isCharacterDevice(const fs::path& path)
{
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
}

void linkToNull(RunFolder& f, const std::string& name)
{
    fs::create_symlink(device(f, "null", 3), f.file(name));
}

void linkToFull(RunFolder& f, const std::string& name)
{
    fs::create_symlink(device(f, "full", 7), f.file(name));
}

void fifo(RunFolder& f, const std::string& name)
{
    if (::mkfifo(f.file(name).c_str(), 0644) != 0)
        throw std::runtime_error("cannot make the FIFO " + name);
}

void folder(RunFolder& f, const std::string& name)
{
    fs::create_directory(f.file(name));
}

void linkToZero(RunFolder& f, const std::string& name)
{
    fs::create_symlink("/dev/zero", f.file(name));
}

// A PNG's first bytes that give it 100000 by 100000 pixels, 30 GB decoded.
void hugeHeader(RunFolder& f, const std::string& name)
{
    const fs::path small = f.file("small.png");
    savePng(Image(2, 2), small.string());
    std::string bytes = f.read("small.png");
    fs::remove(small);
    bytes.replace(16, 8, std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0", 8));
    f.write(name, bytes);
}

// A regular file that no one, root included, may put a file beside: the kernel's own.
void linkToTheKernelsFile(RunFolder& f, const std::string& name)
{
    fs::create_symlink("/proc/sys/kernel/hostname", f.file(name));
}

using Edit = std::function<void(RunFolder&)>;

Edit on(void (*make)(RunFolder&, const std::string&), const std::string& name)
{
    return [make, name](RunFolder& f) { make(f, name); };
}

Edit sidecarFile(const std::string& text)
{
    return [text](RunFolder& f) { f.write("side.json", text); };
}

// Every name that was there before the run is there after it, of the kind it was: a device stays a
// device, a FIFO a FIFO, a link a link.
void unchanged(const RunFolder& f, const std::map<std::string, fs::file_type>& before)
{
    for (const auto& [name, type] : before)
        EXPECT_EQ(fs::symlink_status(f.file(name)).type(), type) << name << " was replaced";
    for (const char* system : {"/dev/null", "/dev/full", "/dev/zero"})
        EXPECT_TRUE(isCharacterDevice(system)) << system << " was replaced";
}

struct HostileFile
{
    const char* name;
    std::vector<std::string> arguments;
    Edit edit;
    int status;
    std::string err;                       // a part of standard error; %F the run folder
    std::vector<std::string> wrapper = {}; // as DemoRun::start takes it
    std::vector<std::string> kept = {};    // files that the run leaves, beside its logs
    void (*after)(const RunFolder&) = nullptr;
};

void PrintTo(const HostileFile& row, std::ostream* os)
{
    *os << row.name;
}

const std::vector<std::string> PICTURE = {"--render", "out.png", "--size", "64x48"};

std::vector<std::string> with(std::vector<std::string> more)
{
    std::vector<std::string> all = PICTURE;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// Past 64 blocks of 512 bytes a write fails (EFBIG), as a full disk's does (ENOSPC): the picture's file,
// and the logs no more than their first 32 KiB.
const std::vector<std::string> SMALL_FILES_ONLY = {"/bin/sh", "-c", "trap '' XFSZ; ulimit -f 64; exec \"$@\"",
                                                   "sh"};

const HostileFile HOSTILE_FILES[] = {
    {"PictureLinkToNull", PICTURE, on(linkToNull, "out.png"), 1,
     "Tiskavar-render: cannot write %F/out.png: it is a character device, not a file\n"},
    {"SidecarLinkToFull", PICTURE, on(linkToFull, "out.png.json"), 1,
     "Tiskavar-render: cannot write %F/out.png.json: it is a character device, not a file\n"},
    {"PictureFifo", PICTURE, on(fifo, "out.png"), 1,
     "Tiskavar-render: cannot write %F/out.png: it is a FIFO, not a file\n"},
    {"PictureFolder", PICTURE, on(folder, "out.png"), 1,
     "Tiskavar-render: cannot write %F/out.png: it is a directory, not a file\n"},
    {"PictureDanglingLink", PICTURE, [](RunFolder& f) { fs::create_symlink("gone.png", f.file("out.png")); },
     1,
     "Tiskavar-render: cannot write %F/out.png: it is a symbolic link to gone.png, which does not exist\n"},
    {"PictureLinkToItself", PICTURE, [](RunFolder& f) { fs::create_symlink("out.png", f.file("out.png")); },
     1, "Tiskavar-render: cannot write %F/out.png: it is a loop of symbolic links\n"},
    {"DifferenceFolder", with({"--compare", "ref.png"}),
     [](RunFolder& f)
     {
         savePng(Image(64, 48), f.file("ref.png").string());
         folder(f, "out-difference.png");
     },
     1, "Tiskavar-render: cannot write %F/out-difference.png: it is a directory, not a file\n"},
    {"SidecarFromAFifo", with({"--from-sidecar", "side.json"}), on(fifo, "side.json"), 1,
     "Tiskavar-render: %F/side.json is a FIFO, not a file\n"},
    {"SidecarFromDevZero", with({"--from-sidecar", "side.json"}), on(linkToZero, "side.json"), 1,
     "Tiskavar-render: %F/side.json is a character device, not a file\n"},
    {"SidecarTurnedNowhere", with({"--from-sidecar", "side.json"}), sidecarFile(sidecar(TURNED_NOWHERE)), 1,
     "Tiskavar-render: %F/side.json: camera.orientation: not a rotation: its length is 0, where a "
     "rotation's is 1\n"},
    {"SidecarTurnedNearlyNowhere", with({"--from-sidecar", "side.json"}),
     sidecarFile(sidecar(R"("w": 1e-30, "x": 0, "y": 0, "z": 0)")), 1,
     "Tiskavar-render: %F/side.json: camera.orientation: not a rotation: its length is 1e-30"},
    {"SidecarPositionBeyondAFloat", with({"--from-sidecar", "side.json"}),
     sidecarFile(sidecar(NO_TURN, R"("x": 0, "y": 1e39, "z": 80)")), 1,
     "Tiskavar-render: %F/side.json: line 5, column 31: camera.position.y: 1e39 is out of range\n"},
    {"SidecarPositionNotANumber", with({"--from-sidecar", "side.json"}),
     sidecarFile(sidecar(NO_TURN, R"("x": NaN, "y": 0, "z": 80)")), 1,
     "Tiskavar-render: %F/side.json: line 5, column 23: camera.position.x: expected a number\n"},
    {"CompareWithAFifo", with({"--compare", "ref.png"}), on(fifo, "ref.png"), 1,
     "Tiskavar-render: cannot read %F/ref.png: it is a FIFO, not a file\n"},
    {"CompareWithDevZero", with({"--compare", "ref.png"}), on(linkToZero, "ref.png"), 1,
     "Tiskavar-render: cannot read %F/ref.png: it is a character device, not a file\n"},
    {"CompareWithAFolder", with({"--compare", "ref.png"}), on(folder, "ref.png"), 1,
     "Tiskavar-render: cannot read %F/ref.png: it is a directory, not a file\n"},
    {"CompareWithAHugeHeader", with({"--compare", "ref.png"}), on(hugeHeader, "ref.png"), 1,
     "Tiskavar-render: cannot read %F/ref.png: its header gives a size of 100000x100000, where a picture's "
     "sides go from 1 to 8192\n"},
    // Its header is read before anything is drawn, its pixels before anything is written.
    {"CompareWithACutReference", with({"--compare", "ref.png"}),
     [](RunFolder& f)
     {
         savePng(Image(64, 48), f.file("ref.png").string());
         fs::resize_file(f.file("ref.png"), 40);
     },
     1, "Tiskavar-render: cannot read %F/ref.png: not a picture that the engine reads"},
    // Not decoded: its header says enough; the picture compared is kept, as any that does not match.
    {"CompareWithAnotherSize",
     with({"--compare", "ref.png"}),
     [](RunFolder& f) { savePng(Image(2, 2), f.file("ref.png").string()); },
     1,
     "Tiskavar-render: %F/out.png does not match %F/ref.png: it is 64x48, the reference 2x2\n",
     {},
     {"out.png", "out.png.json"}},
    {"FramesForDays", with({"--frames", "2147483647"}), nullptr, 2,
     "Tiskavar-render: --frames: \"2147483647\" is not a count of frames from 1 to 10000\nUsage: "},
    {"PictureThatCannotBeWrittenWhole",
     {"--render", "out.png"},
     nullptr,
     1,
     "Tiskavar-render: cannot write %F/out.png: File too large\n",
     SMALL_FILES_ONLY},
    {"SidecarThatCannotBeWritten", PICTURE, on(linkToTheKernelsFile, "out.png.json"), 1,
     "Tiskavar-render: cannot create a new file beside %F/out.png.json: "},
    // A link to a file is followed, and stays.
    {"PictureLinkToAFile",
     PICTURE,
     [](RunFolder& f)
     {
         f.write("shots/kept.png", "old");
         fs::create_symlink("shots/kept.png", f.file("out.png"));
     },
     0,
     "",
     {},
     {"out.png.json"},
     [](const RunFolder& f)
     {
         const std::optional<Image> written = loadPng(f.file("shots/kept.png").string());
         EXPECT_TRUE(written && written->width() == 64) << "the picture is not written through the link";
     }},
};

std::map<std::string, fs::file_type> entries(const RunFolder& f)
{
    std::map<std::string, fs::file_type> all;
    for (const auto& entry : fs::directory_iterator(f.path()))
        all[entry.path().filename().string()] = entry.symlink_status().type();
    return all;
}

bool isLog(const std::string& name)
{
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".log") == 0;
}

class CompanionHostileFileTest : public ProgramTest, public ::testing::WithParamInterface<HostileFile>
{
protected:
    CompanionHostileFileTest() : ProgramTest("Tiskavar") {}
};

// The status and the line; nothing written but what the row keeps (no picture, no sidecar, no new file
// beside them); every name that was there as it was. A FIFO never read ends the run by the driver's
// timeout, and fails the row.
TEST_P(CompanionHostileFileTest, IsRefusedWithALineAndLeavesEverythingAsItWas)
{
    const HostileFile& row = GetParam();
    if (row.edit)
        row.edit(run.folder());
    const std::map<std::string, fs::file_type> before = entries(run.folder());
    const ExitStatus status = run.runCompanion(row.arguments, "", row.wrapper);
    EXPECT_TRUE(status.exitedWith(row.status)) << status << "\n" << run.companionErr();
    EXPECT_TRUE(contains(run.companionErr(), inFolder(row.err, run.folder()))) << run.companionErr();
    unchanged(run.folder(), before);
    const std::set<std::string> kept(row.kept.begin(), row.kept.end());
    for (const auto& [name, type] : entries(run.folder()))
        EXPECT_TRUE(before.count(name) || kept.count(name) || isLog(name)) << name << " was written";
    for (const std::string& name : row.kept)
        EXPECT_TRUE(fs::exists(run.folder().file(name))) << name << " is not there";
    if (row.after)
        row.after(run.folder());
}

INSTANTIATE_TEST_SUITE_P(Tiskavar, CompanionHostileFileTest, ::testing::ValuesIn(HOSTILE_FILES),
                         [](const ::testing::TestParamInfo<HostileFile>& info)
                         { return std::string(info.param.name); });

} // namespace
