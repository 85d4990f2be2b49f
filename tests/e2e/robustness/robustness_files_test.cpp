// The files a user points the programs at, broken in the ways a hand-edited or a stray file is.
#include "RobustnessTest.h"

#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace e2e;
using namespace robust;

namespace
{
// Expected on stdout wherever the shipped name survives the edit. %M takes the place of that name,
// blanks not included: a file of "  ", the name and "\t " is expected as "  %M\t ".
const char* const ANNOUNCED = "El material a usar es: %M\n";
// Two lines, not one: after the failed opening the program still announces its material, with
// nothing after the colon. Rows that expect this text therefore also check that the run got past
// the failure.
const char* const CANNOT_OPEN = "Imposible abrir el archivo!\nEl material a usar es: \n";
// The start of an executable, and a picture's signature with settings-like debris after it.
const char BINARY[] = "\x7f"
                      "ELF\x02\x01\x00\xff\xfe\x80";
// A terminal's title changed, its screen cleared, and the name cut short by a NUL.
const char ESCAPES[] = "Robust/\x1b]0;owned\x07\x1b[2J\0Name";
// What a file that is no name holds, each broken differently: an overlong "/", sequences cut short, a
// surrogate, a byte that never stands in UTF-8; a terminal's CSI as a C1 control, a right-to-left
// override and an isolate, which would turn the rest of a line around.
const char OVERLONG[] = "Demo/ToonRim\xc0\xaf\n";
// The row expects five replacement characters from these bytes: one for the sequence cut short
// (\xe2\x82), three for the surrogate (one for each of \xed, \xa0 and \x80) and one for \xff. The
// blanks and " cut " between them must come through unchanged.
const char INVALID[] = "Robust/\xe2\x82 cut \xed\xa0\x80 \xff";
// The literal is split because a hex escape takes in every hex digit that follows it: unsplit, the
// "2" would join \x9b and the "e" of "emaN" would join \xae. Joining the pieces into one literal
// changes the bytes or does not compile.
const char REORDERING[] = "Robust/\xc2\x9b"
                          "2J\xe2\x80\xae"
                          "emaN\xe2\x81\xa6!";
// U+FFFD, the replacement character, in UTF-8. The rows count how many of them are shown, so the
// number in an expected text matters as much as its place.
const char* const REPLACED = "\xef\xbf\xbd";
// Holds two NUL bytes, so it has to go through bytes(): turned into a string directly, it would
// end before the first of them, and the empty key, the unclosed section and the stray brackets
// would never reach ogre.cfg.
const char GARBAGE[] = "\x89PNG\r\n\x1a\n\x00\x00=\n[\n==]]\xff";

// Keeps the NULs inside a literal. The array's size N is known at compile time and counts the
// terminating NUL, hence N - 1: for "a\0b", N is 4 and the string gets 3 bytes. Converting ESCAPES
// without it would lose "\0Name", the very part its row looks for.
template <std::size_t N> std::string bytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

// An edit that replaces the whole of material.txt with the content as given. No line end is added,
// so "Demo/ToonRimm" also covers a last line without one. The lambda holds a copy, as it runs long
// after this function has returned and the table of rows was built.
std::function<void(RunFolder&)> material(std::string content)
{
    return [content](RunFolder& f) { f.write("material.txt", content); };
}

// Puts text around the shipped name without knowing that name. With "Old/Choice\r\n" before and
// "\r\n" after, the file holds two CR LF lines, and the row expects the second, the shipped one,
// to be announced.
std::function<void(RunFolder&)> shippedMaterialAnd(const std::string& before, const std::string& after)
{
    return [before, after](RunFolder& f)
    {
        // Only the first line of the shipped file is kept, without its line end, so that `after`
        // alone decides how the line ends. If there is no line end, find() gives npos and substr()
        // takes the whole text.
        const std::string shipped = f.read("material.txt");
        f.write("material.txt", before + shipped.substr(0, shipped.find('\n')) + after);
    };
}

// The lines go to the very end of the file. In a file with sections they fall into the last one,
// unless they bring a header of their own as "[Overlay]" does. They must carry their own line
// ends.
std::function<void(RunFolder&)> appended(const std::string& name, std::string lines)
{
    return [name, lines](RunFolder& f) { f.write(name, f.read(name) + lines); };
}

// Changes the first occurrence only. The text must be there: otherwise find() gives npos and
// replace() throws std::out_of_range, so a shipped file that has changed makes the test fail
// instead of running it with nothing broken.
std::function<void(RunFolder&)> replaced(const std::string& name, std::string from, std::string to)
{
    return [name, from, to](RunFolder& f)
    {
        std::string text = f.read(name);
        text.replace(text.find(from), from.size(), to);
        f.write(name, text);
    };
}

std::function<void(RunFolder&)> removed(const std::string& name)
{
    return [name](RunFolder& f) { f.remove(name); };
}

std::function<void(RunFolder&)> videoMode(const std::string& mode)
{
    return [mode](RunFolder& f) { setOption(f, "Video Mode", mode); };
}

// The test's X server has one mode, its screen's size.
const char* const SCREEN_MODE = "1280 x 1024";

// The window lies on the screen, and the mode it was made with is the one saved for the next start.
void windowFitsTheScreen(DemoRun& run)
{
    const Geometry window = run.x().geometry(run.window());
    // The limits are SCREEN_MODE's two numbers written out; a change of the server's mode has to
    // be made in both places.
    EXPECT_TRUE(window.width > 0 && window.width <= 1280 && window.height > 0 && window.height <= 1024)
        << window.width << " x " << window.height;
    // The line ends on both sides make this match the whole line, so that a longer value beginning
    // with the same mode does not pass. The file is read while the program runs, so the settings
    // must be saved by then, not only at exit.
    EXPECT_TRUE(contains(run.folder().read("ogre.cfg"), "\nVideo Mode=" + std::string(SCREEN_MODE) + "\n"));
}

// Tens of megabytes of lines, the shipped name last: a log or a dump chosen by mistake, say.
void fiftyMegabytes(RunFolder& f)
{
    // Read before the file is overwritten, as the name has to go back in as the last line.
    const std::string name = f.read("material.txt");
    std::string content;
    content.reserve(50u << 20);
    // 50u << 20 is 52,428,800 bytes. Each filler line ends in a line end, so the name appended
    // afterwards stands on a line of its own.
    while (content.size() < (50u << 20))
        content += "Not/The/Last/Line/Of/A/Very/Long/File\n";
    f.write("material.txt", content + name);
}

// Ten megabytes on one line, as a file of data saved under the name, and ten thousand materials that a
// name could be compared with.
void tenMegabytesOnOneLine(RunFolder& f)
{
    // Comes before the script is written, since the script goes into the suite's own media folder.
    addSuiteMedia(f);
    std::string script;
    for (int i = 0; i < 10000; ++i)
        script += "material Many/Material" + std::to_string(i) + "\n{\n    technique\n    {\n        pass\n" +
                  "        {\n        }\n    }\n}\n";
    f.write("robust-media/Many.material", script);
    // 10,485,760 bytes without a line end, 160 times the 64 KiB that the row's message gives as
    // the limit. The line is expected to be ignored, with an empty name announced, and not
    // compared with the ten thousand names.
    f.write("material.txt", std::string(10u << 20, 'x'));
}

// Opening a FIFO for reading blocks until something opens it for writing, and nothing here does. A
// program that simply opened the file would hang at its start.
void fifo(RunFolder& f)
{
    // mkfifo() fails with EEXIST if the name is taken, so the shipped file has to go first.
    f.remove("material.txt");
    ASSERT_EQ(mkfifo(f.file("material.txt").c_str(), 0644), 0);
}

// The target is used as it stands and lies outside the run folder. The old file is removed first
// because create_symlink() throws if the name exists.
std::function<void(RunFolder&)> linkTo(const std::string& target)
{
    return [target](RunFolder& f)
    {
        f.remove("material.txt");
        fs::create_symlink(target, f.file("material.txt"));
    };
}

// For rows whose input could stall the program: the expected messages alone would not show that
// frames still follow.
void keepsDrawing(DemoRun& run)
{
    EXPECT_TRUE(run.waitFrames(10)) << "no frames";
}

// The overlay's archive cut short, as a download that stopped half-way.
void cutOverlayArchive(RunFolder& f)
{
    // The text of the location is needed twice: as the file to copy and as the words to look for
    // in resources.cfg. Only the copy is cut; the installed archive is shared and stays whole.
    const std::string original = locationHolding(f, "SdkTrays.zip");
    const fs::path copy = f.file("SdkTrays.zip");
    fs::copy_file(original, copy);
    // A zip file keeps its central directory at its end, so losing the second half takes the
    // directory away while the start still looks like an archive. That is what the row's "central
    // directory record missing" rests on.
    fs::resize_file(copy, fs::file_size(copy) / 2);
    // replaced() only builds an edit; the second pair of brackets runs it at once on this folder.
    replaced("resources.cfg", original, copy.string())(f);
}

void directoryOfThatName(RunFolder& f)
{
    f.remove("material.txt");
    fs::create_directory(f.file("material.txt"));
}

// Permission bits do not hold root back, which is why the row that uses this also asks for
// ownerPermissionsOnly().
void unreadable(RunFolder& f)
{
    fs::permissions(f.file("material.txt"), fs::perms::none);
}

// No row here sets reach() or exits(): a bad material.txt should cost the material, not the
// session. What is no regular file is expected to read like a missing one on stdout, with the
// reason on stderr. Blank lines after the name are skipped, but blanks on the name's own line
// belong to it and lead to a suggestion instead of a match.
const Row MATERIAL_FILE_ROWS[] = {
    Row("Missing", "Tiskavar").edit(removed("material.txt")).says(Stream::Out, CANNOT_OPEN),
    Row("Missing", "Halvexa").edit(removed("material.txt")).says(Stream::Out, CANNOT_OPEN),
    Row("Missing", "Dunmirel").edit(removed("material.txt")).says(Stream::Out, CANNOT_OPEN),
    Row("Missing", "Brelloq").edit(removed("material.txt")).says(Stream::Out, CANNOT_OPEN),
    Row("Empty").edit(material("")).says(Stream::Out, "El material a usar es: \n"),
    Row("Directory")
        .edit(directoryOfThatName)
        .says(Stream::Out, CANNOT_OPEN)
        .says(Stream::Err, "material.txt is a directory, not a file: ignored\n"),
    Row("Fifo")
        .edit(fifo)
        .says(Stream::Out, CANNOT_OPEN)
        .says(Stream::Err, "material.txt is a FIFO, not a file: ignored\n"),
    Row("LinkToDevUrandom")
        .edit(linkTo("/dev/urandom"))
        .says(Stream::Out, CANNOT_OPEN)
        .says(Stream::Err, "material.txt is a character device, not a file: ignored\n"),
    Row("LinkToDevZeroUnderAMemoryLimit")
        .edit(linkTo("/dev/zero"))
        .underAMemoryLimit()
        .says(Stream::Out, CANNOT_OPEN)
        .says(Stream::Err, "material.txt is a character device, not a file: ignored\n"),
    Row("Unreadable").edit(unreadable).ownerPermissionsOnly().says(Stream::Out, CANNOT_OPEN),
    Row("CrLfLineEndings").edit(shippedMaterialAnd("Old/Choice\r\n", "\r\n")).says(Stream::Out, ANNOUNCED),
    Row("TrailingBlankLines").edit(shippedMaterialAnd("", "\n\n\n")).says(Stream::Out, ANNOUNCED),
    Row("BlanksAroundTheName")
        .edit(shippedMaterialAnd("  ", "\t \n"))
        .says(Stream::Out, "El material a usar es:   %M\t \n")
        .says(Stream::Err, "'  %M\t '")
        .says(Stream::Err, "; did you mean \"%M\"? (the name in the file has a blank at its start or end)\n"),
    Row("BinaryBytes")
        .edit(material(bytes(BINARY)))
        .during(nothingRawShown)
        .says(Stream::Out, std::string("El material a usar es: \\x7fELF\\x02\\x01\\0") + REPLACED + REPLACED +
                               REPLACED + "\n")
        .says(Stream::Err, "Can't assign material"),
    Row("EscapeSequencesInTheName")
        .edit(material(bytes(ESCAPES)))
        .during(nothingRawShown)
        .says(Stream::Out, "El material a usar es: Robust/\\x1b]0;owned\\x07\\x1b[2J\\0Name\n")
        .says(Stream::Err, "'Robust/\\x1b]0;owned\\x07\\x1b[2J\\0Name'"),
    Row("OverlongUtf8")
        .edit(material(OVERLONG))
        .during(nothingRawShown)
        .says(Stream::Out, std::string("El material a usar es: Demo/ToonRim") + REPLACED + REPLACED + "\n")
        .says(Stream::Err, std::string("material.txt: no material named \"Demo/ToonRim") + REPLACED +
                               REPLACED + "\"; did you mean \"Demo/ToonRim\"?\n"),
    Row("InvalidUtf8")
        .edit(material(INVALID))
        .during(nothingRawShown)
        .says(Stream::Out, std::string("El material a usar es: Robust/") + REPLACED + " cut " + REPLACED +
                               REPLACED + REPLACED + " " + REPLACED + "\n"),
    Row("C1ControlAndBidirectionalOverrides")
        .edit(material(REORDERING))
        .during(nothingRawShown)
        .says(Stream::Out, "El material a usar es: Robust/\\u009b2J\\u202eemaN\\u2066!\n")
        .says(Stream::Err, "material.txt: no material named \"Robust/\\u009b2J\\u202eemaN\\u2066!\""),
    Row("FiftyMegabytes").edit(fiftyMegabytes).says(Stream::Out, ANNOUNCED),
    Row("TenMegabytesOnOneLineWithManyMaterials")
        .edit(tenMegabytesOnOneLine)
        .during(keepsDrawing)
        .says(Stream::Out, "El material a usar es: \n")
        .says(Stream::Err, "material.txt: its last line is longer than 64 KiB: ignored\n"),
    Row("NameThatNoMaterialDefines")
        .edit(material("Robust/NoSuchMaterial\n"))
        .says(Stream::Out, "El material a usar es: Robust/NoSuchMaterial\n")
        .says(Stream::Err, "Robust/NoSuchMaterial"),
    Row("NameWithATypo")
        .edit(material("Demo/ToonRimm"))
        .says(Stream::Err,
              "material.txt: no material named \"Demo/ToonRimm\"; did you mean \"Demo/ToonRim\"?\n"),
    Row("LitMaterialOnAnUnlitScene", "Tiskavar")
        .edit(material("Demo/LitTiles"))
        .says(Stream::Err,
              "Material \"Demo/LitTiles\" needs light, but this scene has no light and black ambient light"),
    Row("LitMaterialOnAnUnlitScene", "Halvexa")
        .edit(material("Demo/LitTiles"))
        .says(Stream::Err,
              "Material \"Demo/LitTiles\" needs light, but this scene has no light and black ambient light"),
};
// GoogleTest wants the names within one instantiation to be unique, so rows that share a name,
// such as "Missing", must differ in their program. The prefix keeps them apart from the "Missing"
// rows of the other tables.
INSTANTIATE_TEST_SUITE_P(MaterialFile, RobustnessTest, ::testing::ValuesIn(MATERIAL_FILE_ROWS), rowName);

// The rows draw a line between two kinds of damage. A file that cannot be used, an unknown archive
// type or a cut archive ends the program with 1 at its start; a location that is absent, a plain
// file or a loop of links is only reported, and the scene still comes up. Media that are not
// found, or templates loaded twice, show later, once the dialog is accepted.
const Row RESOURCE_FILE_ROWS[] = {
    Row("Missing")
        .edit(removed("resources.cfg"))
        .reach(Reach::Start)
        .says(Stream::Err, FAILURE_REPORT)
        .says(Stream::Err, "resources.cfg")
        .exits(1),
    Row("Empty")
        .edit([](RunFolder& f) { f.write("resources.cfg", ""); })
        .reach(Reach::Accept)
        .says(Stream::Err, "ogrehead.mesh")
        .exits(1),
    Row("OverlayArchiveCut")
        .edit(cutOverlayArchive)
        .reach(Reach::Start)
        .says(Stream::Err, "central directory record missing")
        .says(Stream::Log, FAILURE_REPORT)
        .exits(1),
    Row("UnknownArchiveType")
        .edit(appended("resources.cfg", "Bogus=/tmp\n"))
        .reach(Reach::Start)
        .says(Stream::Err, "archive of type Bogus")
        .exits(1),
    Row("LocationThatDoesNotExist")
        .edit(appended("resources.cfg", "FileSystem=/nonexistent/robust-media\n"))
        .says(Stream::Err,
              "The FileSystem location /nonexistent/robust-media of resources.cfg does not exist: nothing "
              "can be found in it until it is made\n")
        .says(Stream::Out, ANNOUNCED),
    Row("LocationWithControlsInItsName")
        .edit(appended("resources.cfg", "FileSystem=/nonexistent/\x1b[31mred\xe2\x80\xae\n"))
        .during(nothingRawShown)
        .says(Stream::Err,
              "The FileSystem location /nonexistent/\\x1b[31mred\\u202e of resources.cfg does not exist")
        .says(Stream::Out, ANNOUNCED),
    Row("Fifo")
        .edit(
            [](RunFolder& f)
            {
                f.remove("resources.cfg");
                // Unlike a FIFO in place of material.txt, which is ignored, this one is expected
                // to end the program: without resources.cfg there is nothing to load from. The
                // ASSERT leaves only this lambda, which must return void for it.
                ASSERT_EQ(mkfifo(f.file("resources.cfg").c_str(), 0644), 0);
            })
        .reach(Reach::Start)
        .says(Stream::Err, FAILURE_REPORT)
        .says(Stream::Err, "resources.cfg is a FIFO, not a file")
        .exits(1),
    Row("LocationThatIsAFile")
        .edit(
            [](RunFolder& f)
            {
                // The two bytes do not matter: the location is declared as FileSystem, which needs
                // a folder, so being a file is the fault under test.
                f.write("textures.zip", "PK");
                // The path is known only once the run folder exists, so the edit is built inside
                // the lambda and applied straight away.
                appended("resources.cfg", "FileSystem=" + f.file("textures.zip").string() + "\n")(f);
            })
        .says(Stream::Err, "textures.zip of resources.cfg is a file, not a folder")
        .says(Stream::Out, ANNOUNCED),
    Row("LocationThatIsALoopOfLinks")
        .edit(
            [](RunFolder& f)
            {
                // The first link dangles until the second is made, which symlinks allow. Together
                // they lead round for ever, and following either one fails with ELOOP, an error
                // distinct from a location that does not exist.
                fs::create_symlink(f.file("loop-b"), f.file("loop-a"));
                fs::create_symlink(f.file("loop-a"), f.file("loop-b"));
                appended("resources.cfg", "FileSystem=" + f.file("loop-a").string() + "\n")(f);
            })
        .says(Stream::Err, "loop-a of resources.cfg is a loop of symbolic links")
        .says(Stream::Out, ANNOUNCED),
    Row("LinesWithoutSeparator")
        .edit(appended("resources.cfg", "just some words\nFileSystem /tmp\n"))
        .says(Stream::Out, ANNOUNCED),
    // A second header of a group adds to that group.
    Row("OverlayMediaTwiceInOneGroup")
        .edit(
            [](RunFolder& f)
            { appended("resources.cfg", "[Overlay]\nZip=" + locationHolding(f, "SdkTrays.zip") + "\n")(f); })
        .reach(Reach::Accept)
        .says(Stream::Err, "SdkTrays/")
        .exits(1),
    // The engine loads the overlay's templates once, from the group first initialised.
    Row("OverlayMediaAlsoInTheSceneGroup")
        .edit([](RunFolder& f)
              { appended("resources.cfg", "Zip=" + locationHolding(f, "SdkTrays.zip") + "\n")(f); })
        .says(Stream::Out, ANNOUNCED),
};
INSTANTIATE_TEST_SUITE_P(ResourceFile, RobustnessTest, ::testing::ValuesIn(RESOURCE_FILE_ROWS), rowName);

// Every row here ends at the start with 1, as nothing can be drawn without a render system. The
// removed plugin line includes its line end, so no blank line stays behind. "/nonexistent" is put
// in front of the shipped folder, whose path stays after it.
const Row PLUGIN_FILE_ROWS[] = {
    Row("Missing")
        .edit(removed("plugins.cfg"))
        .reach(Reach::Start)
        .says(Stream::Err, "No render system is loaded")
        .exits(1),
    Row("NoRenderSystem")
        .edit(replaced("plugins.cfg", "Plugin=RenderSystem_GL\n", ""))
        .reach(Reach::Start)
        .says(Stream::Err, "No render system is loaded")
        .says(Stream::Log, FAILURE_REPORT)
        .exits(1),
    Row("PluginFolderThatDoesNotExist")
        .edit(replaced("plugins.cfg", "PluginFolder=", "PluginFolder=/nonexistent"))
        .reach(Reach::Start)
        .says(Stream::Err, "Could not load dynamic library /nonexistent")
        .says(Stream::Log, FAILURE_REPORT)
        .exits(1),
};
INSTANTIATE_TEST_SUITE_P(PluginFile, RobustnessTest, ::testing::ValuesIn(PLUGIN_FILE_ROWS), rowName);

// Saved settings can be made anew, so every row but the last expects the program to go on and save
// them again. The three bad modes each have their own reason in the message: not a size, 0, and
// larger than 1280 x 1024. The last row differs because the render system is known but refuses the
// option, which ends the program with 1.
const Row SETTINGS_FILE_ROWS[] = {
    Row("Missing").edit(removed("ogre.cfg")).savesSettings().says(Stream::Out, ANNOUNCED),
    Row("Garbage")
        .edit([](RunFolder& f) { f.write("ogre.cfg", bytes(GARBAGE)); })
        .savesSettings()
        .says(Stream::Out, ANNOUNCED),
    Row("RenderSystemThatIsNotLoaded")
        .edit(replaced("ogre.cfg", "Render System=OpenGL Rendering Subsystem",
                       "Render System=Direct3D9 Rendering Subsystem"))
        .savesSettings()
        .says(Stream::Out, ANNOUNCED),
    Row("VideoModeThatIsNotAMode")
        .edit(videoMode("garbage"))
        .during(windowFitsTheScreen)
        .savesSettings()
        .says(Stream::Err,
              "The Video Mode \"garbage\" of ogre.cfg cannot be used, as it is not a size: using " +
                  std::string(SCREEN_MODE)),
    Row("VideoModeZero")
        .edit(videoMode("0 x 0"))
        .during(windowFitsTheScreen)
        .savesSettings()
        .says(Stream::Err, "The Video Mode \"0 x 0\" of ogre.cfg cannot be used, as it is 0: using " +
                               std::string(SCREEN_MODE)),
    Row("VideoModeFarLargerThanTheScreen")
        .edit(videoMode("99999 x 99999"))
        .during(windowFitsTheScreen)
        .savesSettings()
        .says(Stream::Err,
              "The Video Mode \"99999 x 99999\" of ogre.cfg cannot be used, as it is larger than "
              "the screen: using " +
                  std::string(SCREEN_MODE)),
    // A window off the screen crashed the program under a window manager.
    Row("VideoModeFarLargerThanTheScreenUnderAWindowManager")
        .underAWindowManager()
        .edit(videoMode("99999 x 99999"))
        .during(windowFitsTheScreen)
        .savesSettings()
        .says(Stream::Err, "The Video Mode \"99999 x 99999\" of ogre.cfg cannot be used"),
    Row("OptionThatTheRenderSystemDoesNotKnow")
        .edit(appended("ogre.cfg", "Colour Depth=32\n"))
        .reach(Reach::Start)
        .says(Stream::Err, "Option named Colour Depth does not exist")
        .exits(1),
};
INSTANTIATE_TEST_SUITE_P(SettingsFile, RobustnessTest, ::testing::ValuesIn(SETTINGS_FILE_ROWS), rowName);
} // namespace
