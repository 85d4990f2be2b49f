/*
 * Runs the material reader on real files in the temporary folder and checks the name it returns
 * along with what it prints. One fixture writes plain content and tests how the last non-empty
 * line is found across kinds of line ending. The other hands a fresh path to a function of the
 * table row, which may leave it missing or put a link, a directory, a FIFO or a very long file
 * there, and it also checks standard error. Both remove what they made after each case.
 */
#include "Utils/MatReader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace
{
struct MatFileCase
{
    const char* label;
    std::string content;
    std::string expected;
    std::string shown = {}; // on standard output, where it differs from the name: control bytes escaped
};

// Names the case in test listings (gtest would otherwise print its bytes, padding included).
void PrintTo(const MatFileCase& c, std::ostream* out)
{
    *out << c.label;
}

class MatReaderFile : public ::testing::TestWithParam<MatFileCase>
{
protected:
    void SetUp() override
    {
        // The label sets the cases' files apart, so that cases running at the same time do not
        // write or remove each other's file.
        path = ::testing::TempDir() + "material_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + GetParam().label + ".txt";
        // The unnamed stream closes at the end of the statement, so the bytes are in the file
        // before the test reads it. Binary mode keeps line endings as the row gives them.
        std::ofstream(path, std::ios::binary) << GetParam().content;
    }
    void TearDown() override { std::remove(path.c_str()); }

    std::string path;
};

TEST_P(MatReaderFile, SelectsTheLastNonEmptyLineAndAnnouncesIt)
{
    ::testing::internal::CaptureStdout();
    const std::string name = utils::MatReader::Read(path);
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(name, GetParam().expected);
    const MatFileCase& c = GetParam();
    EXPECT_EQ(out, "El material a usar es: " + (c.shown.empty() ? c.expected : c.shown) + "\n");
}

// The row with a zero byte needs explicit lengths, because a string made from a plain literal
// would end at that byte: 16 counts 5 for "Demo/", 4 for the escape sequence, 1 for the zero, 5
// for "Water" and 1 for the line end. The expected name is 15, without the line end.
const MatFileCase MAT_FILE_CASES[] = {
    {"OneLineNoEnding", "Demo/Rock", "Demo/Rock"},
    {"OneLineWithEnding", "Demo/Rock\n", "Demo/Rock"},
    {"TwoLinesLastWins", "Demo/Rock\nDemo/Water", "Demo/Water"},
    {"TwoLinesWithEnding", "Demo/Rock\nDemo/Water\n", "Demo/Water"},
    {"CrLfEndings", "Demo/Rock\r\nDemo/Water\r\n", "Demo/Water"},
    {"CrLfNoFinalEnding", "Demo/Rock\r\nDemo/Water", "Demo/Water"},
    {"TrailingBlankLines", "Demo/Water\n\n\n", "Demo/Water"},
    {"TrailingCrLfBlankLines", "Demo/Water\r\n\r\n", "Demo/Water"},
    {"BlanksAreKept", "  Demo/Water\t \n", "  Demo/Water\t "},
    {"LoneCarriageReturnInsideIsKept", "Demo/\rWater", "Demo/\rWater", "Demo/\\rWater"},
    {"ControlBytesAreShownEscaped", std::string("Demo/\x1b[2J\0Water\n", 16),
     std::string("Demo/\x1b[2J\0Water", 15), "Demo/\\x1b[2J\\0Water"},
    {"EmptyFile", "", ""},
    {"OnlyLineEndings", "\n\r\n\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, MatReaderFile, ::testing::ValuesIn(MAT_FILE_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

// A file that does not open still gets the announcement, with an empty name after it.
const char* const CANNOT_OPEN = "Imposible abrir el archivo!\nEl material a usar es: \n";

// Files that are not what the reader takes: what it selects and says on standard output and error.
struct UnusualFile
{
    const char* label;
    std::function<void(const fs::path&)> make;
    std::string expected;
    std::string out;
    std::string err; // "%F" stands for the file's path
};

void PrintTo(const UnusualFile& c, std::ostream* out)
{
    *out << c.label;
}

void writeFile(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

std::string manyLines(std::size_t bytes)
{
    // Whole lines of 18 bytes are added until the size is reached, so 1 << 20 gives 58,255 lines,
    // or 1,048,590 bytes.
    std::string lines;
    while (lines.size() < bytes)
        lines += "Not/The/Last/Line\n";
    return lines;
}

class MatReaderUnusualFile : public ::testing::TestWithParam<UnusualFile>
{
protected:
    // Links are removed themselves, not what they point to, so /dev/zero is left alone.
    void TearDown() override { fs::remove_all(folder); }

    const fs::path folder =
        fs::path(::testing::TempDir()) /
        ("mat_reader_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         GetParam().label);
};

TEST_P(MatReaderUnusualFile, IsReadWithoutWaitingOrSwampingAndSaysWhy)
{
    // Only the folder is made here; whether anything stands at the path is up to the row.
    fs::create_directories(folder);
    const fs::path path = folder / "material.txt";
    GetParam().make(path);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const std::string name = utils::MatReader::Read(path.string());
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();

    std::string expectedErr = GetParam().err;
    if (const auto at = expectedErr.find("%F"); at != std::string::npos)
        expectedErr.replace(at, 2, path.string());
    EXPECT_EQ(name, GetParam().expected);
    EXPECT_EQ(out, GetParam().out);
    EXPECT_EQ(err, expectedErr);
}

const std::string SIXTY_KIB_NAME = "Long/" + std::string(60 * 1024, 'n');
// With the line end before and after it, the last 64 KiB of the file less one byte.
const std::string JUST_BELOW_64_KIB_NAME = "Long/" + std::string(64 * 1024 - 3 - 5, 'n');

// A blocking open of a FIFO without a writer, or a read of /dev/zero to its end, would hang the
// test instead of failing it. The last row's 100 KiB line gives an empty name: the reader does not
// fall back to the "Demo/Rock" before it.
const UnusualFile UNUSUAL_FILES[] = {
    {"Missing", [](const fs::path&) {}, "", CANNOT_OPEN, ""},
    {"DanglingLink", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); }, "",
     CANNOT_OPEN, ""},
    {"Directory", [](const fs::path& p) { fs::create_directory(p); }, "", CANNOT_OPEN,
     "%F is a directory, not a file: ignored\n"},
    {"Fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "", CANNOT_OPEN,
     "%F is a FIFO, not a file: ignored\n"},
    {"LinkToADevice", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "", CANNOT_OPEN,
     "%F is a character device, not a file: ignored\n"},
    {"LinkToAFile",
     [](const fs::path& p)
     {
         writeFile(p.parent_path() / "chosen", "Demo/Rock\n");
         // The link's target is a bare name, which resolves in the link's own folder.
         fs::create_symlink("chosen", p);
     },
     "Demo/Rock", "El material a usar es: Demo/Rock\n", ""},
    {"NameAtTheEndOfAFileOfMegabytes",
     [](const fs::path& p) { writeFile(p, manyLines(1 << 20) + "Demo/Rock\n\n"); }, "Demo/Rock",
     "El material a usar es: Demo/Rock\n", ""},
    {"NameOfSixtyKibAfterMegabytes",
     [](const fs::path& p) { writeFile(p, manyLines(1 << 20) + SIXTY_KIB_NAME); }, SIXTY_KIB_NAME,
     "El material a usar es: " + SIXTY_KIB_NAME + "\n", ""},
    // The limit is 64 KiB, not 64,000 bytes.
    {"NameJustBelow64KibAfterMegabytes",
     [](const fs::path& p) { writeFile(p, manyLines(1 << 20) + JUST_BELOW_64_KIB_NAME + "\n"); },
     JUST_BELOW_64_KIB_NAME, "El material a usar es: " + JUST_BELOW_64_KIB_NAME + "\n", ""},
    {"LastLineLongerThanWhatIsRead",
     [](const fs::path& p) { writeFile(p, "Demo/Rock\n" + std::string(100 * 1024, 'x') + "\n"); }, "",
     "El material a usar es: \n", "%F: its last line is longer than 64 KiB: ignored\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MatReaderUnusualFile, ::testing::ValuesIn(UNUSUAL_FILES),
                         [](const auto& info) { return std::string(info.param.label); });
} // namespace
