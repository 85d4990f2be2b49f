/*
 * Checks the JSON text kept beside a picture: how it is written, read back and refused. Two sample
 * sidecars, one plain and one awkward, go through the writer and the reader in memory and through
 * a file. The table of malformed texts is made by editing the plain one's text, so its values and
 * layout fix the lines and columns expected there. Further tests cover troubles with the file
 * itself, cameras that are no point or no rotation, and the time stamp.
 */
#include "Pictures/Sidecar.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>

using pictures::Sidecar;

namespace
{
Sidecar plain()
{
    // The orientation keeps its default, which the writer's test expects to be w = 1 and the rest
    // 0. Changing any value here shifts columns or breaks the search texts in MALFORMED.
    Sidecar s;
    s.program = "Tiskavar";
    s.material = "Demo/ToonRim";
    s.cameraPosition = {0, 0, 80};
    s.filtering = "Bilinear";
    s.polygonMode = "Solid";
    s.size = {1024, 768};
    s.engine = "OGRE 1.12.10 (Rhagorthua)";
    s.renderSystem = "OpenGL Rendering Subsystem";
    s.time = "2024-05-01T09:30:00Z";
    return s;
}

// Names with every kind of byte that needs escaping, and numbers that need all their digits.
Sidecar awkward()
{
    Sidecar s = plain();
    s.program = "Dunmirel";
    // The blank after \x1f ends that escape, which would otherwise take in the "ca" of the word.
    // The last byte, \xff, is not UTF-8 and must still come back unchanged.
    s.material = "Demo/\"Quoted\" \\back\\ tab\t line\nend \x01\x1f caf\xc3\xa9 \xff";
    // None of these has an exact short decimal form as a float; up to nine significant digits are
    // needed to read the same value back.
    s.cameraPosition = {0.1f, -123.456f, 1.0e-7f};
    // The axis is normalised because a rotation's quaternion has length 1 only for a unit axis.
    s.cameraOrientation = Ogre::Quaternion(Ogre::Radian(0.7f), Ogre::Vector3(1, 2, 3).normalisedCopy());
    s.filtering = "";
    // The smallest and the largest side allowed, so both ends of the range must be read back.
    s.size = {1, pictures::MAX_PICTURE_SIDE};
    return s;
}

// Numbers are compared exactly, not nearly. A member added to Sidecar needs a line here, or its
// loss in writing or reading goes unnoticed.
void expectSame(const Sidecar& read, const Sidecar& written)
{
    EXPECT_EQ(read.program, written.program);
    EXPECT_EQ(read.material, written.material);
    EXPECT_EQ(read.cameraPosition, written.cameraPosition);
    EXPECT_EQ(read.cameraOrientation, written.cameraOrientation);
    EXPECT_EQ(read.filtering, written.filtering);
    EXPECT_EQ(read.polygonMode, written.polygonMode);
    EXPECT_EQ(read.size, written.size);
    EXPECT_EQ(read.engine, written.engine);
    EXPECT_EQ(read.renderSystem, written.renderSystem);
    EXPECT_EQ(read.time, written.time);
}

TEST(Sidecar, IsJsonOfOneMemberALine)
{
    EXPECT_EQ(pictures::sidecarText(plain()),
              "{\n"
              "  \"program\": \"Tiskavar\",\n"
              "  \"material\": \"Demo/ToonRim\",\n"
              "  \"camera\": {\n"
              "    \"position\": {\"x\": 0, \"y\": 0, \"z\": 80},\n"
              "    \"orientation\": {\"w\": 1, \"x\": 0, \"y\": 0, \"z\": 0}\n"
              "  },\n"
              "  \"filtering\": \"Bilinear\",\n"
              "  \"polygon_mode\": \"Solid\",\n"
              "  \"size\": {\"width\": 1024, \"height\": 768},\n"
              "  \"engine\": \"OGRE 1.12.10 (Rhagorthua)\",\n"
              "  \"render_system\": \"OpenGL Rendering Subsystem\",\n"
              "  \"time\": \"2024-05-01T09:30:00Z\"\n"
              "}\n");
}

TEST(Sidecar, EscapesWhatJsonNeedsAndKeepsTheRest)
{
    const std::string text = pictures::sidecarText(awkward());
    // The raw literal holds the backslashes as they stand in the file. The bytes from \xc3 on need
    // an ordinary literal, since a raw one would not turn them into bytes; they are written
    // unescaped.
    EXPECT_NE(text.find(R"("Demo/\"Quoted\" \\back\\ tab\t line\nend \u0001\u001f caf)"
                        "\xc3\xa9 \xff\""),
              std::string::npos)
        << text;
}

TEST(Sidecar, ReadsBackWhatItWrote)
{
    for (const Sidecar& written : {plain(), awkward()})
    {
        const pictures::SidecarReading reading = pictures::readSidecarText(pictures::sidecarText(written));
        // Stops the test here on a failure, since the next line dereferences the optional.
        ASSERT_TRUE(reading.sidecar) << reading.error;
        expectSame(*reading.sidecar, written);
    }
}

TEST(Sidecar, ReadsBackTheFileItWroteBesideThePicture)
{
    TempFolder folder;
    // The suffix is added to the whole name, the picture's own extension included.
    const std::string path = pictures::sidecarPathOf((folder.path() / "shot.png").string());
    EXPECT_EQ(path, (folder.path() / "shot.png.json").string());
    pictures::writeSidecar(awkward(), path);
    const pictures::SidecarReading reading = pictures::readSidecar(path);
    ASSERT_TRUE(reading.sidecar) << reading.error;
    expectSame(*reading.sidecar, awkward());
}

// Members in another order, blanks of every kind and the escapes that the writer does not use.
TEST(Sidecar, ReadsAnyOrderAndEveryEscape)
{
    const std::string text =
        "\r\n\t{\"time\":\"t\",\"size\":{\"height\":2,\"width\":3},\"render_system\":\"r\",\"engine\":\"e\","
        "\"polygon_mode\":\"\\u0050oints\",\"filtering\":\"\\/\\b\\f\\r\",\"camera\":{\"orientation\":"
        "{\"z\":0.5,\"y\":-0.5,\"x\":5E-1,\"w\":-0.5e+0},\"position\":{\"z\":-0,\"y\":1.5e2,\"x\":0.25}},"
        "\"material\":\"\\ud83d\\ude00\\u00e9\",\"program\":\"p\"}  \n";
    const pictures::SidecarReading reading = pictures::readSidecarText(text);
    ASSERT_TRUE(reading.sidecar) << reading.error;
    EXPECT_EQ(reading.sidecar->polygonMode, "Points");
    EXPECT_EQ(reading.sidecar->filtering, "/\b\f\r");
    EXPECT_EQ(reading.sidecar->material, "\xf0\x9f\x98\x80\xc3\xa9");
    // The -0 read for z equals 0 in a float comparison.
    EXPECT_EQ(reading.sidecar->cameraPosition, Ogre::Vector3(0.25f, 150, 0));
    // Ogre's constructor takes w first, while the text gives the parts from z to w.
    EXPECT_EQ(reading.sidecar->cameraOrientation, Ogre::Quaternion(-0.5f, 0.5f, -0.5f, 0.5f));
    // Width comes first here although the text gives the height first.
    EXPECT_EQ(reading.sidecar->size, (pictures::PictureSize{3, 2}));
}

// A valid sidecar with `from` replaced by `to` (the whole text when `from` is empty) is refused with
// `error` somewhere in the message.
struct Malformed
{
    const char* label;
    // Only the first place where it occurs is replaced, so it must be long enough to pick the
    // right one.
    std::string from;
    std::string to;
    std::string error;
};

void PrintTo(const Malformed& c, std::ostream* out)
{
    *out << c.label;
}

class MalformedSidecar : public ::testing::TestWithParam<Malformed>
{
};

TEST_P(MalformedSidecar, IsRefusedWithWhereAndWhy)
{
    std::string text = pictures::sidecarText(plain());
    if (GetParam().from.empty())
        text = GetParam().to;
    else
    {
        const std::size_t at = text.find(GetParam().from);
        // A row whose text does not occur in the plain sidecar stops here with that text, rather
        // than letting replace throw on npos.
        ASSERT_NE(at, std::string::npos) << GetParam().from;
        text.replace(at, GetParam().from.size(), GetParam().to);
    }
    const pictures::SidecarReading reading = pictures::readSidecarText(text);
    EXPECT_FALSE(reading.sidecar);
    // Only a part of the message is compared, so a row may leave out the position or the list of
    // names allowed.
    EXPECT_NE(reading.error.find(GetParam().error), std::string::npos) << reading.error;
}

// Lines and columns count from 1, and an error stands where reading stopped: the 17 characters of
// {"program": "Tisk give column 18. In 080 and 0x50 the 0 is a whole number, so the complaint is
// about the missing comma. The NUL case gives its length, 12, because a plain literal would end at
// the NUL. The nearly zero orientation must report 1.4142136e-30 and not 0, though the squares of
// its parts are too small for a float.
const Malformed MALFORMED[] = {
    {"Empty", "", "", "line 1, column 1: the sidecar: expected an object"},
    {"Blank", "", " \n ", "line 2, column 2: the sidecar: expected an object"},
    {"NotJson", "", "program=Tiskavar", "line 1, column 1: the sidecar: expected an object"},
    {"AnArray", "", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[", "the sidecar: expected an object"},
    {"EmptyObject", "", "{}", "line 1, column 2: the sidecar: \"program\" is missing"},
    {"CutInAString", "", "{\"program\": \"Tisk", "line 1, column 18: program: the string is not closed"},
    {"CutAfterAMember", "", "{\"program\": \"Tiskavar\",",
     "line 1, column 24: the sidecar: a member's name: expected"},
    {"CutAtTheEnd", "\"\n}\n", "\"", "line 13, column 33: the sidecar: expected ',' or '}'"},
    {"MemberMissing", ",\n  \"time\": \"2024-05-01T09:30:00Z\"", "",
     "line 13, column 1: the sidecar: \"time\" is missing"},
    {"MemberUnknown", "\"filtering\"", "\"filtring\"",
     "line 8, column 3: the sidecar: \"filtring\" is not one of"},
    {"UnknownNameEscaped", "\"filtering\"", "\"filt\\u001bring\"", "\"filt\\x1bring\" is not one of"},
    {"MemberTwice", "\"engine\"", "\"program\"",
     "line 11, column 3: the sidecar: \"program\" is given twice"},
    {"NestedMemberMissing", ", \"z\": 80", "", "camera.position: \"z\" is missing"},
    {"NestedMemberUnknown", "\"w\": 1", "\"w\": 1, \"v\": 1", "camera.orientation: \"v\" is not one of"},
    {"StringAsNumber", "\"z\": 80", "\"z\": \"80\"",
     "line 5, column 39: camera.position.z: expected a number"},
    {"NumberAsString", "\"Tiskavar\"", "7", "line 2, column 14: program: expected a string"},
    {"ObjectAsString", "\"Demo/ToonRim\"", "{}", "material: expected a string"},
    {"TrueAsString", "\"Demo/ToonRim\"", "true", "material: expected a string"},
    {"NullAsNumber", "\"x\": 0, \"y\": 0, \"z\": 80", "\"x\": null, \"y\": 0, \"z\": 80",
     "camera.position.x: expected a number"},
    {"ObjectAsNumber", "\"z\": 80", "\"z\": {\"z\": 80}", "camera.position.z: expected a number"},
    {"LeadingZero", "\"z\": 80", "\"z\": 080", "camera.position: expected ',' or '}'"},
    {"PlusSign", "\"z\": 80", "\"z\": +80", "camera.position.z: expected a number"},
    {"PointFirst", "\"z\": 80", "\"z\": .5", "camera.position.z: expected a number"},
    {"PointLast", "\"z\": 80", "\"z\": 80.", "camera.position.z: expected digits after the decimal point"},
    {"ExponentEmpty", "\"z\": 80", "\"z\": 8e", "camera.position.z: expected the exponent's digits"},
    {"Hexadecimal", "\"z\": 80", "\"z\": 0x50", "camera.position: expected ',' or '}'"},
    {"Infinity", "\"z\": 80", "\"z\": Infinity", "camera.position.z: expected a number"},
    {"BeyondAFloat", "\"z\": 80", "\"z\": 1e39", "camera.position.z: 1e39 is out of range"},
    {"WidthZero", "1024", "0", "line 10, column 21: size.width: expected a whole number from 1 to 8192"},
    {"WidthTooLarge", "1024", "8193", "size.width: expected a whole number from 1 to 8192"},
    {"WidthBeyondAnInt", "1024", "99999999999999999999",
     "size.width: expected a whole number from 1 to 8192"},
    {"WidthNegative", "1024", "-1024", "size.width: expected a whole number from 1 to 8192"},
    {"WidthFraction", "1024", "1024.5", "size.width: expected a whole number from 1 to 8192"},
    {"WidthExponent", "1024", "1e3", "size.width: expected a whole number from 1 to 8192"},
    {"TrailingComma", "\"Solid\",", "\"Solid\",,", "the sidecar: a member's name: expected a string"},
    {"CommaMissing", "\"Solid\",", "\"Solid\"", "line 10, column 3: the sidecar: expected ',' or '}'"},
    {"ColonMissing", "\"program\": ", "\"program\" ", "the sidecar: expected ':' after \"program\""},
    {"TextAfterTheEnd", "Z\"\n}", "Z\"\n}}", "line 14, column 2: more text after the sidecar's end"},
    {"Comment", "{\n", "{\n  // made by hand\n",
     "line 2, column 3: the sidecar: a member's name: expected a string"},
    {"RawLineEnd", "Demo/ToonRim", "Demo/\nToonRim",
     "material: a control character in a string must be escaped"},
    {"UnknownEscape", "Demo/ToonRim", "Demo\\qToonRim", "line 3, column 20: material: \\q is not an escape"},
    {"ShortUnicodeEscape", "Demo/ToonRim\"", "Demo\\u12\"",
     "material: expected four hexadecimal digits after \\u"},
    {"HighSurrogateAlone", "Demo/ToonRim", "\\ud83d", "material: \\ud83d is half of a character"},
    {"HighSurrogateThenOther", "Demo/ToonRim", "\\ud83d\\u0041", "material: \\ud83d is half of a character"},
    {"LowSurrogateAlone", "Demo/ToonRim", "\\ude00", "material: \\ude00 is half of a character"},
    {"EscapeAtTheEnd", "", "{\"program\": \"\\", "program: the string is not closed"},
    {"NulInTheText", "Demo/ToonRim", std::string("Demo\0ToonRim", 12), "material: a control character"},
    {"OrientationZero", "\"w\": 1", "\"w\": 0",
     "camera.orientation: not a rotation: its length is 0, where a rotation's is 1"},
    {"OrientationNearlyZero", "\"w\": 1, \"x\": 0", "\"w\": 1e-30, \"x\": -1e-30",
     "camera.orientation: not a rotation: its length is 1.4142136e-30"},
    {"OrientationJustShortOfARotation", "\"w\": 1", "\"w\": 0.0009",
     "camera.orientation: not a rotation: its length is 9e-04"},
};
// The labels become test names, so they must differ and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, MalformedSidecar, ::testing::ValuesIn(MALFORMED),
                         [](const auto& info) { return std::string(info.param.label); });

// The file's own troubles, each named with the file.
TEST(SidecarFile, WhatIsNoSidecarFileSaysWhichAndWhy)
{
    TempFolder folder;
    const auto path = [&](const char* name) { return (folder.path() / name).string(); };
    // More than the 65536 bytes allowed; the error must be about the size, not about the blanks.
    std::ofstream(path("large.json")) << std::string(70000, ' ');
    std::ofstream(path("broken.json")) << "{";
    std::filesystem::create_directory(path("folder.json"));
    // Opening a FIFO to read normally waits for a writer, so a reader that did not look at the
    // kind of file first could hang here.
    ASSERT_EQ(::mkfifo(path("fifo.json").c_str(), 0644), 0);
    // The link is followed: the message names the device behind it, which would give bytes without
    // end.
    std::filesystem::create_symlink("/dev/zero", path("zero.json"));
    const struct
    {
        const char* file;
        // What follows the path in the message. The kinds that are no file read on as a sentence,
        // the others after a colon.
        std::string error;
    } cases[] = {
        {"missing.json", ": cannot read it: No such file or directory"},
        {"large.json", ": larger than a sidecar can be (64 KiB)"},
        {"broken.json", ": line 1, column 2: the sidecar: a member's name: expected a string"},
        {"folder.json", " is a directory, not a file"},
        {"fifo.json", " is a FIFO, not a file"},
        {"zero.json", " is a character device, not a file"},
    };
    for (const auto& c : cases)
    {
        const pictures::SidecarReading reading = pictures::readSidecar(path(c.file));
        EXPECT_FALSE(reading.sidecar) << c.file;
        EXPECT_EQ(reading.error, path(c.file) + c.error);
    }
}

// The limit is 64 KiB, not 64,000 bytes: a sidecar padded with blanks to just below it is read.
TEST(SidecarFile, OneJustBelow64KibIsRead)
{
    TempFolder folder;
    const std::string path = (folder.path() / "padded.json").string();
    std::string text = pictures::sidecarText(plain());
    // Brings the whole text to 65536 bytes. Blanks after the closing brace are allowed, so the
    // padding changes nothing that is read.
    text += std::string(64 * 1024 - text.size(), ' ');
    std::ofstream(path) << text;
    const pictures::SidecarReading reading = pictures::readSidecar(path);
    ASSERT_TRUE(reading.sidecar) << reading.error;
    expectSame(*reading.sidecar, plain());
}

// What JSON cannot hold, the reader never gives; a sidecar made otherwise is checked as well.
TEST(SidecarCamera, ANumberThatIsNoneOrAnOrientationOfNoLengthIsAProblem)
{
    const float infinite = std::numeric_limits<float>::infinity();
    const float none = std::numeric_limits<float>::quiet_NaN();
    // The first two must pass: a length of 0.01 is enough to give a direction, so the orientation
    // need not have length 1, and 1e38 is finite although its square is beyond a float. A part
    // that is not a number gets the same message as an infinite one.
    const struct
    {
        Ogre::Vector3 position;
        Ogre::Quaternion orientation;
        std::string problem;
    } cases[] = {
        {{0, 0, 0}, {0.01f, 0, 0, 0}, ""},
        {{1e38f, -1e38f, 0}, {0, 0, 0, 1}, ""},
        {{0, infinite, 0}, Ogre::Quaternion::IDENTITY, "camera.position: not a point"},
        {{0, 0, none}, Ogre::Quaternion::IDENTITY, "camera.position: not a point"},
        {{0, 0, 80}, {none, 0, 0, 0}, "camera.orientation: not a rotation: a part is infinite"},
        {{0, 0, 80}, {1, 0, -infinite, 0}, "camera.orientation: not a rotation: a part is infinite"},
        {{0, 0, 80}, {0, 0, 0, 0}, "camera.orientation: not a rotation: its length is 0"},
    };
    for (const auto& c : cases)
    {
        Sidecar s = plain();
        s.cameraPosition = c.position;
        s.cameraOrientation = c.orientation;
        const std::string problem = pictures::cameraProblem(s);
        // Compares only the start of the message, as the rest may hold more detail.
        EXPECT_EQ(problem.substr(0, c.problem.size()), c.problem) << problem;
        // Needed as well: an expected text that is empty matches the start of any message.
        EXPECT_EQ(problem.empty(), c.problem.empty()) << problem;
    }
}

TEST(SidecarFile, OneThatCannotBeWrittenSaysWhichAndWhy)
{
    TempFolder folder;
    // The folder "no" is not created, so the file cannot be opened for writing.
    const std::string path = (folder.path() / "no" / "shot.png.json").string();
    try
    {
        pictures::writeSidecar(plain(), path);
        // Marks the test as failed if writeSidecar returns; without it a silent failure to write
        // would pass.
        ADD_FAILURE() << "nothing was thrown";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos) << e.what();
    }
}

TEST(SidecarFile, NumbersThatJsonCannotHoldAreWrittenSoThatReadingRefusesThem)
{
    Sidecar s = plain();
    s.cameraPosition.y = std::numeric_limits<float>::quiet_NaN();
    const std::string text = pictures::sidecarText(s);
    // JSON has no word for a number that is none, so null is written; the text stays valid JSON,
    // and the reader refuses it because it wants a number there.
    EXPECT_NE(text.find("\"y\": null"), std::string::npos) << text;
    EXPECT_NE(pictures::readSidecarText(text).error.find("camera.position.y: expected a number"),
              std::string::npos);
}

TEST(SidecarTime, IsUtcToTheSecond)
{
    // The 900 milliseconds must be cut off, not rounded: rounding would give 09:30:01.
    const auto when = std::chrono::system_clock::from_time_t(1714555800) + std::chrono::milliseconds(900);
    EXPECT_EQ(pictures::utcTime(when), "2024-05-01T09:30:00Z");
}
} // namespace
