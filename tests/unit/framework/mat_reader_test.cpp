#include "Utils/MatReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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
        path = ::testing::TempDir() + "material_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + GetParam().label + ".txt";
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
    {"LoneCarriageReturnInsideIsKept", "Demo/\rWater", "Demo/\rWater", "Demo/\\x0dWater"},
    {"ControlBytesAreShownEscaped", std::string("Demo/\x1b[2J\0Water\n", 16),
     std::string("Demo/\x1b[2J\0Water", 15), "Demo/\\x1b[2J\\0Water"},
    {"EmptyFile", "", ""},
    {"OnlyLineEndings", "\n\r\n\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, MatReaderFile, ::testing::ValuesIn(MAT_FILE_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(MatReader, MissingFileGivesTheEmptyNameAndBothMessages)
{
    ::testing::internal::CaptureStdout();
    const std::string name = utils::MatReader::Read(::testing::TempDir() + "no_such_material_file.txt");
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(name, "");
    EXPECT_EQ(out, "Imposible abrir el archivo!\nEl material a usar es: \n");
}

TEST(MatReader, DirectoryOfThatNameIsAFileThatCannotBeOpened)
{
    const std::string directory = ::testing::TempDir() + "material_directory.txt";
    std::filesystem::create_directory(directory);
    ::testing::internal::CaptureStdout();
    const std::string name = utils::MatReader::Read(directory);
    const std::string out = ::testing::internal::GetCapturedStdout();
    std::filesystem::remove(directory);

    EXPECT_EQ(name, "");
    EXPECT_EQ(out, "Imposible abrir el archivo!\nEl material a usar es: \n");
}
} // namespace
