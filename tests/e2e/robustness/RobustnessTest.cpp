/*
 * Runs one row of the table against one program and checks how it ended. A row is built by chained
 * setters that only store values; the parameterised test then applies its change to the run
 * folder, records the given files, lets drive play the user's part, waits for the program to end
 * and records the files again. The two records, the exit status and the texts of the three streams
 * are then compared with what the row asks. Order matters: the first record comes after the row's
 * own change, the second before TearDown gives permissions back. Helpers for full disks, dialogs
 * and media are meant to be plugged into rows as changes or actions.
 */
#include "RobustnessTest.h"

#include "Wait.h"

#include <X11/keysym.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

namespace fs = std::filesystem;
using namespace e2e;

namespace robust
{

namespace
{
// ogre.cfg is not in this list because its check depends on the row. GivenFiles::kept follows this
// order, and expectFilesKept uses the same index to name the file that changed.
const char* const GIVEN_FILES[] = {"material.txt", "resources.cfg", "plugins.cfg"};
// Indexed by the value of Stream, so the order must stay that of the enum: Out, Err, Log.
const char* const STREAM_NAMES[] = {"standard output", "standard error", "Ogre.log"};

// What a file is, without needing to read it: a file that the program wrote or truncated has another
// time or size, and one it removed or replaced another type. The content is compared where it can be read.
struct FileState
{
    fs::file_type type = fs::file_type::not_found;
    std::uintmax_t size = 0;
    // A default time_point stands at its clock's epoch, so the states of two missing files compare
    // equal: a file that a row removed has to stay missing.
    fs::file_time_type written;
    fs::perms permissions = fs::perms::none;
    std::string content;

    // Errors are dropped on purpose, since rows may take rights away. symlink_status looks at the
    // link itself, so a link replaced by a regular file shows as another type.
    static FileState of(const fs::path& path)
    {
        FileState state;
        std::error_code ignored;
        const fs::file_status status = fs::symlink_status(path, ignored);
        state.type = status.type();
        state.permissions = status.permissions();
        if (state.type == fs::file_type::not_found)
            return state;
        state.written = fs::last_write_time(path, ignored);
        if (state.type != fs::file_type::regular)
            return state;
        state.size = fs::file_size(path, ignored);
        std::ostringstream text;
        // For a file that cannot be opened this inserts nothing and content stays empty; type,
        // size, time and permissions then decide the comparison alone.
        text << std::ifstream(path, std::ios::binary).rdbuf();
        state.content = text.str();
        return state;
    }

    bool operator==(const FileState& o) const
    {
        return std::tie(type, size, written, permissions, content) ==
               std::tie(o.type, o.size, o.written, o.permissions, o.content);
    }
};

// The files that the program was given, as they stand.
struct GivenFiles
{
    std::vector<FileState> kept; // GIVEN_FILES, in order
    FileState settings;          // ogre.cfg

    static GivenFiles of(const RunFolder& folder)
    {
        GivenFiles files;
        for (const char* name : GIVEN_FILES)
            files.kept.push_back(FileState::of(folder.file(name)));
        files.settings = FileState::of(folder.file("ogre.cfg"));
        return files;
    }
};

std::string replaceMaterial(std::string text, const std::string& material)
{
    // The search goes on after the inserted name, so a name containing "%M" cannot make the loop
    // endless. With "a %M b" and a six-letter name, the match is at 2 and the next search starts
    // at 8.
    for (auto at = text.find("%M"); at != std::string::npos; at = text.find("%M", at + material.size()))
        text.replace(at, 2, material);
    return text;
}

// The settings file as the configuration dialog writes it for the one render system that is loaded.
bool savedByTheDialog(const std::string& settings)
{
    // rfind with position 0 can match only at the start, which makes it a prefix test. The other
    // two texts begin with a line end so that they match only at the start of a line.
    return settings.rfind("Render System=OpenGL Rendering Subsystem\n", 0) == 0 &&
           settings.find("\n[OpenGL Rendering Subsystem]\n") != std::string::npos &&
           settings.find("\nVideo Mode=") != std::string::npos;
}

// Gives the owner back the rights that a row took away, so that the folder can be read and removed.
void restorePermissions(const fs::path& folder)
{
    std::error_code ignored;
    // The folder comes first: without its rights the entries can be neither listed nor changed.
    // Links are passed over below because fs::permissions follows them and would change their
    // targets outside the folder.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        if (!entry.is_symlink())
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::add, ignored);
}
// onAFullDisk makes links with these names in the folder, and unmountFullDisk removes the files
// they lead to.
const char* const OUTPUT_LOGS[] = {"stdout.log", "stderr.log"};

fs::path outside(const fs::path& folder, const std::string& name)
{
    // Gives a path beside the folder, not in it: "/tmp/run" and "stdout.log" make
    // "/tmp/run.stdout.log". It therefore stays off a file system mounted on the folder.
    return folder.string() + "." + name;
}

bool isMountPoint(const fs::path& folder)
{
    struct stat own
    {
    }, parent{};
    // A mounted folder has another device number than its parent. If either stat fails the answer
    // is false and nothing gets unmounted.
    return stat(folder.c_str(), &own) == 0 && stat(folder.parent_path().c_str(), &parent) == 0 &&
           own.st_dev != parent.st_dev;
}

// Takes the small file system of onAFullDisk away again, with what the program wrote on it.
void unmountFullDisk(const fs::path& folder)
{
    // TearDown calls this for every row, also those that mounted nothing.
    if (!isMountPoint(folder))
        return;
    // MNT_DETACH takes the mount out of the tree at once even if something still holds a file open
    // on it, where a plain unmount would fail as busy.
    umount2(folder.c_str(), MNT_DETACH);
    // The links vanished with the mount, but their targets lie outside it and would be left
    // behind.
    for (const char* log : OUTPUT_LOGS)
        fs::remove(outside(folder, log));
}

void fill(const fs::path& file)
{
    std::ofstream filler(file, std::ios::binary);
    const std::string block(1 << 16, 'x');
    // The failing write is the expected end of the loop. Call this only on a file system with a
    // small limit: at 256k, four blocks of 64 KiB already reach it.
    while (filler.write(block.data(), block.size()))
        ;
}
} // namespace

void onAFullDisk(RunFolder& folder)
{
    // Files and links are held in memory because the mount hides what the folder contained.
    // Subdirectories are not carried over, so a row must not rely on them here.
    std::map<std::string, std::string> files;
    std::map<std::string, fs::path> links;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.is_symlink())
            links[entry.path().filename()] = fs::read_symlink(entry.path());
        else if (entry.is_regular_file())
            files[entry.path().filename()] = folder.read(entry.path().filename());
    // GTEST_SKIP returns from this function only; the test itself asks IsSkipped afterwards and
    // stops there.
    if (mount("tmpfs", folder.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") != 0)
        GTEST_SKIP() << "a small file system cannot be mounted here (" << std::strerror(errno)
                     << "): the full-disk cases need the right to mount one";
    for (const auto& [name, content] : files)
        folder.write(name, content);
    for (const auto& [name, target] : links)
        fs::create_symlink(target, folder.file(name));
    for (const char* log : OUTPUT_LOGS)
        fs::create_symlink(outside(folder.path(), log), folder.file(log));
    // Filling comes last, since the given files and the links need room of their own.
    fill(folder.file("filler"));
}

Row::Row(std::string name, std::string program) : name(std::move(name)), program(std::move(program)) {}

Row& Row::edit(std::function<void(RunFolder&)> c)
{
    change = std::move(c);
    return *this;
}

Row& Row::through(std::vector<std::string> command)
{
    // A row has one wrapper. This setter, ownerPermissionsOnly and underAMemoryLimit all assign
    // it, so the last call wins and they do not combine.
    wrapper = std::move(command);
    return *this;
}

// Root reads and writes every file whatever its mode; without these two capabilities it is held to the
// owner's rights like anyone else, so a row can make a file unreadable or a folder read-only for it.
Row& Row::ownerPermissionsOnly()
{
    // Any other user is already held to the file modes, so the wrapper is left as it was.
    if (geteuid() == 0)
        wrapper = {"/usr/bin/setpriv", "--bounding-set=-dac_override,-dac_read_search"};
    return *this;
}

Row& Row::underAWindowManager()
{
    windowManager = true;
    return *this;
}

// The address space that a program needs grows with the rasterizer's threads, one per core unless told;
// under AddressSanitizer, whose shadow memory takes terabytes of it, the allocator is held back instead.
Row& Row::underAMemoryLimit()
{
#ifdef __SANITIZE_ADDRESS__
    const char* options = std::getenv("ASAN_OPTIONS");
    // Options already set in the environment are kept, with the limit appended after a colon.
    wrapper = {"/usr/bin/env",
               std::string("ASAN_OPTIONS=") + (options ? options : "") + ":max_allocation_size_mb=256"};
#else
    // The limit is 2 GiB of address space (2 x 1024 x 1024 x 1024 bytes), and the thread count is
    // fixed so that the need does not vary with the machine's cores.
    wrapper = {"/usr/bin/env", "LP_NUM_THREADS=2", "/usr/bin/prlimit", "--as=2147483648"};
#endif
    return *this;
}

Row& Row::reach(Reach h)
{
    how = h;
    return *this;
}

Row& Row::during(Action action)
{
    act = std::move(action);
    return *this;
}

Row& Row::endedBy(Action action)
{
    ending = std::move(action);
    return *this;
}

Row& Row::says(Stream stream, std::string text)
{
    return saysOneOf(stream, {std::move(text)});
}

Row& Row::saysOneOf(Stream stream, std::vector<std::string> texts)
{
    // Each call adds a message of its own. All messages of a row must be found, while the texts
    // within one message are alternatives.
    messages.push_back({stream, std::move(texts)});
    return *this;
}

Row& Row::exits(int s)
{
    status = s;
    return *this;
}

Row& Row::within(int seconds)
{
    bound = seconds;
    return *this;
}

Row& Row::savesSettings()
{
    saves = true;
    return *this;
}

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.program << ": " << row.name;
}

std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    // GoogleTest accepts only letters, digits and underscores in these names and wants them
    // unique, so the row names have to keep to that.
    return info.param.program + "_" + info.param.name;
}

std::string shippedMaterial(const std::string& program)
{
    // Read from the shipped directory, not the run folder, so the answer holds even when the row
    // rewrote material.txt. A missing file gives an empty name.
    std::ifstream file(fs::path(E2E_RUN_DIR) / program / "material.txt");
    std::string name;
    std::getline(file, name);
    return name;
}

bool provides(const fs::path& location, const std::string& file)
{
    return location.filename() == file || fs::exists(location / file);
}

std::string locationHolding(const RunFolder& folder, const std::string& file)
{
    // The first match in the order of the locations wins; an empty string means that none provides
    // the file.
    for (const fs::path& location : folder.resourceLocations())
        if (provides(location, file))
            return location.string();
    return {};
}

void addSuiteMedia(RunFolder& folder)
{
    const fs::path media = folder.file("robust-media");
    fs::copy(ROBUST_MEDIA_DIR, media, fs::copy_options::recursive);
    folder.addResourceLocation(media);
}

namespace
{
void endsWithoutAWindow(DemoRun& run)
{
    EXPECT_EQ(
        run.x().waitForMappedWindow(demo::WINDOW_TITLE, run.timeouts().exit, [&] { return !run.running(); }),
        std::nullopt);
    // Empty standard output is taken as the sign that no scene was built, so a program that prints
    // there before its dialog would fail this.
    EXPECT_EQ(run.out(), "") << "a scene was built";
}
void closeDialogWith(DemoRun& run, const std::function<void(WindowId)>& close)
{
    const auto dialog = run.waitForDialog();
    // A failed assertion leaves only this function; the test goes on to its wait and its other
    // checks.
    ASSERT_TRUE(dialog) << "no configuration dialog appeared";
    close(*dialog);
    endsWithoutAWindow(run);
}

} // namespace

void closeDialog(DemoRun& run)
{
    closeDialogWith(run, [&](WindowId dialog) { run.x().requestClose(dialog); });
}

void closeDialogByItsButton(DemoRun& run)
{
    // Uses the window manager, which drive starts only for rows with underAWindowManager;
    // closeDialogWithAltF4 needs it too.
    closeDialogWith(run, [&](WindowId dialog) { run.windowManager().clickCloseButton(dialog); });
}

void closeDialogWithAltF4(DemoRun& run)
{
    closeDialogWith(run, [&](WindowId dialog)
                    { run.windowManager().closeWithAltF4(dialog, run.timeouts().window); });
}

namespace
{
bool unsafe(const std::string& text, std::size_t at)
{
    // Reads as 0 past the end, so a sequence cut off by the end of the text matches none of the
    // longer patterns.
    const auto byte = [&](std::size_t i)
    { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    const bool control = (byte(0) < 0x20 && byte(0) != '\n' && byte(0) != '\t') || byte(0) == 0x7f;
    // U+0080 to U+009F are written in UTF-8 as C2 80 to C2 9F.
    const bool c1 = byte(0) == 0xc2 && byte(1) >= 0x80 && byte(1) <= 0x9f;
    // These are U+202A to U+202E and U+2066 to U+2069; the right-to-left override U+202E, for
    // example, is E2 80 AE.
    const bool reordering = byte(0) == 0xe2 && ((byte(1) == 0x80 && byte(2) >= 0xaa && byte(2) <= 0xae) ||
                                                (byte(1) == 0x81 && byte(2) >= 0xa6 && byte(2) <= 0xa9));
    // C0 and C1 could only begin overlong forms, and F5 upwards would lie beyond U+10FFFF.
    const bool neverUtf8 = byte(0) == 0xc0 || byte(0) == 0xc1 || byte(0) >= 0xf5;
    return control || c1 || reordering || neverUtf8;
}

long unsafeCharacters(const std::string& text)
{
    long count = 0;
    // Each sequence counts once, at its first byte, because bytes 80 to BF match no pattern on
    // their own: E2 80 AE adds 1, not 3.
    for (std::size_t at = 0; at < text.size(); ++at)
        count += unsafe(text, at);
    return count;
}
} // namespace

void nothingRawShown(DemoRun& run)
{
    EXPECT_EQ(unsafeCharacters(run.out()), 0) << "on standard output";
    EXPECT_EQ(unsafeCharacters(run.err()), 0) << "on standard error";
    EXPECT_EQ(unsafeCharacters(run.folder().read("Ogre.log")), 0) << "in Ogre.log";
}

void pressEscape(DemoRun& run)
{
    run.pressKey(XK_Escape);
}

void requestClose(DemoRun& run)
{
    run.requestClose();
}

RobustnessTest::RobustnessTest() : ProgramTest(GetParam().program) {}

// After the case's checks, which see the files with the rights that its row left them.
void RobustnessTest::TearDown()
{
    // Rights come back before the base class cleans up, and the unmount waits until that is done.
    restorePermissions(run.folder().path());
    ProgramTest::TearDown();
    unmountFullDisk(run.folder().path());
}

void RobustnessTest::drive(const Row& row)
{
    // Must precede the start, so that the program's first window already meets the window manager.
    if (row.windowManager)
        run.useWindowManager();
    run.start(row.wrapper);
    if (row.how == Reach::Start)
        return;
    // A row that stops at the dialog must set an ending: there is no Escape fallback here, and
    // calling an empty std::function throws, which the test reports as a failure.
    if (row.how == Reach::Dialog)
        return row.ending(run);
    run.accept();
    if (row.how == Reach::Accept)
        return;
    run.waitForRenderWindow();
    if (row.act)
        row.act(run);
    (row.ending ? row.ending : pressEscape)(run);
}

std::string RobustnessTest::textOf(Stream stream)
{
    switch (stream)
    {
    case Stream::Out:
        return run.out();
    case Stream::Err:
        return run.err();
    case Stream::Log:
        break;
    }
    return run.folder().read("Ogre.log");
}

void RobustnessTest::expectMessages(const Row& row)
{
    const std::string material = shippedMaterial(row.program);
    for (const Message& message : row.messages)
    {
        const std::string stream = textOf(message.stream);
        std::string wanted;
        bool found = false;
        for (const std::string& text : message.texts)
        {
            // One matching text is enough; wanted still gathers all of them so that a failure
            // lists every alternative.
            found = found || stream.find(replaceMaterial(text, material)) != std::string::npos;
            wanted += " \"" + replaceMaterial(text, material) + "\"";
        }
        EXPECT_TRUE(found) << STREAM_NAMES[static_cast<int>(message.stream)] << " lacks" << wanted;
    }
    // A clean exit must not come with a failure report on standard error. Rows expecting another
    // status state their texts themselves.
    if (row.status == 0)
    {
        EXPECT_EQ(run.err().find(FAILURE_REPORT), std::string::npos) << "a failure was reported";
    }
}

namespace
{
// The three given files must match in every recorded property, so even rewriting one with the same
// text fails through its time. ogre.cfg is held as strictly only if the dialog was not accepted;
// after that its text alone counts, or its form for a row that saves.
void expectFilesKept(const Row& row, const GivenFiles& before, const GivenFiles& after)
{
    for (std::size_t i = 0; i < before.kept.size(); ++i)
        EXPECT_TRUE(after.kept[i] == before.kept[i]) << GIVEN_FILES[i] << " was changed";
    // Accepting the dialog rewrites ogre.cfg; with settings that were whole, to the same text.
    if (row.saves)
        EXPECT_TRUE(savedByTheDialog(after.settings.content)) << after.settings.content;
    else if (row.how != Reach::Start && row.how != Reach::Dialog)
        EXPECT_EQ(after.settings.content, before.settings.content);
    else
        EXPECT_TRUE(after.settings == before.settings) << "ogre.cfg was changed";
}
} // namespace

TEST_P(RobustnessTest, EndsByItselfWithItsMessageAndKeepsItsFiles)
{
    const Row& row = GetParam();
    if (row.change)
        row.change(run.folder());
    if (IsSkipped())
        return;
    // Taken after the row's change, so a file that the row damaged or removed is expected to stay
    // just so.
    const GivenFiles before = GivenFiles::of(run.folder());

    try
    {
        drive(row);
    }
    catch (const std::exception& e)
    {
        // An exception is recorded as a failure without ending the test, so the exit status,
        // messages and files are still checked.
        ADD_FAILURE() << e.what();
    }
    // The bound starts when drive returns, that is after the last input; time spent waiting for
    // windows does not count.
    const bool ended = waitUntil([&] { return !run.running(); }, std::chrono::seconds(row.bound));
    const ExitStatus status = run.waitForExit();
    // Taken once the program's exit status is in, and before TearDown, which would change the
    // permissions compared here.
    const GivenFiles after = GivenFiles::of(run.folder());

    EXPECT_TRUE(ended) << "still running " << row.bound << " s after the last input";
    EXPECT_TRUE(status.exitedWith(row.status)) << status;
    EXPECT_EQ(run.folder().filesStartingWith("core"), std::vector<std::string>{});
    expectMessages(row);
    expectFilesKept(row, before, after);
}

} // namespace robust
