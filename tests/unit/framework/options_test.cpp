/*
 * Parses lists of command-line arguments and checks the choices or the refusal that comes out,
 * then the usage text and the form of an error line. One table drives the parsing: a row gives the
 * arguments and either a function that changes the default choices or the option refused with some
 * words of the reason. The test applies the function to fresh defaults and compares field by
 * field, so a row also fails when an option disturbs another one's field. The later tests cover
 * the argument count and array as `main` gets them, and the layout of the help.
 */
#include "CommandLine/Options.h"

#include <gtest/gtest.h>

#include <sstream>

using cli::Choices;

namespace
{
// The comparison is exact, percentage included; the rows that set one use 0, 0.5 or 100, which a
// binary number holds without rounding.
bool sameTolerance(const pictures::Tolerance& a, const pictures::Tolerance& b)
{
    return a.channel == b.channel && a.pixels == b.pixels && a.percent == b.percent && a.block == b.block;
}

// Fields are checked one at a time, so that a failure names the field that differs; a field added
// to the choices has to be added here to be noticed.
void expectSame(const Choices& got, const Choices& expected)
{
    EXPECT_EQ(got.help, expected.help);
    EXPECT_EQ(got.version, expected.version);
    EXPECT_EQ(got.render, expected.render);
    // Whether a size was given is compared first, and the value is read only where both have one,
    // as reading an empty optional is undefined.
    EXPECT_EQ(got.size.has_value(), expected.size.has_value());
    if (got.size && expected.size)
    {
        EXPECT_EQ(*got.size, *expected.size);
    }
    EXPECT_EQ(got.frames, expected.frames);
    EXPECT_EQ(got.overlay, expected.overlay);
    EXPECT_EQ(got.material, expected.material);
    EXPECT_EQ(got.compare, expected.compare);
    EXPECT_TRUE(sameTolerance(got.tolerance, expected.tolerance))
        << got.tolerance.channel << "," << got.tolerance.pixels << "," << got.tolerance.percent << "%,"
        << got.tolerance.block;
    EXPECT_EQ(got.fromSidecar, expected.fromSidecar);
}

// The arguments, and either the choices that they make (the defaults changed by `chosen`) or the option
// that is refused, with words of the reason.
struct OptionCase
{
    const char* label;
    std::vector<std::string> arguments;
    // Null marks a row that has to be refused; the two fields below are read only then.
    void (*chosen)(Choices&);
    // The option alone, without its value: "--colour=red" is refused as "--colour".
    std::string refused;
    std::string reason;
};

void PrintTo(const OptionCase& c, std::ostream* out)
{
    *out << c.label;
}

class Options : public ::testing::TestWithParam<OptionCase>
{
};

TEST_P(Options, MakeTheChoicesOrNameTheArgumentRefusedAndWhy)
{
    const cli::ParsedOptions parsed = cli::parseOptions(GetParam().arguments);
    if (!GetParam().chosen)
    {
        // This has to stop the test, as the lines below read through the error.
        ASSERT_TRUE(parsed.error) << "nothing refused";
        EXPECT_EQ(parsed.error->option, GetParam().refused);
        EXPECT_NE(parsed.error->reason.find(GetParam().reason), std::string::npos) << parsed.error->reason;
        return;
    }
    // The words after << are evaluated only when the assertion fails, which is when an error is
    // there to be read.
    ASSERT_FALSE(parsed.error) << parsed.error->option << ": " << parsed.error->reason;
    // A row names only what its arguments change; the other fields compared have to be left at
    // their defaults.
    Choices expected;
    GetParam().chosen(expected);
    expectSame(parsed.choices, expected);
}

// A function that does nothing, because a null pointer would mark the row as a refusal.
void noChange(Choices&) {}

// Numbers are read strictly: "+800x600", "1e1%", "1.%" and blanks around the x are refused, and so
// are values past the range of an int. An argument that begins with "--" is not taken as the value
// of the option before it, so "--render --size 8x8" lacks a value. Options that need --render or
// --compare are refused without it even when their own value is good. With two faults, the earlier
// one is named: "--frames 0 --bogus" is refused for --frames.
const OptionCase OPTION_CASES[] = {
    // What is chosen.
    {"NoneChoosesNothing", {}, noChange, "", ""},
    {"Help", {"--help"}, [](Choices& c) { c.help = true; }, "", ""},
    {"Version", {"--version"}, [](Choices& c) { c.version = true; }, "", ""},
    {"Material",
     {"--render", "a.png", "--material", "Demo/LitTiles"},
     [](Choices& c)
     {
         c.render = "a.png";
         c.material = "Demo/LitTiles";
     },
     "",
     ""},
    {"MaterialAfterEquals",
     {"--render", "a.png", "--material=--odd name"},
     [](Choices& c)
     {
         c.render = "a.png";
         // After an equals sign the rest is the value as it stands, so it may begin with dashes
         // and hold blanks.
         c.material = "--odd name";
     },
     "",
     ""},
    {"RenderWithItsDefaults", {"--render", "out.png"}, [](Choices& c) { c.render = "out.png"; }, "", ""},
    {"RenderAnyCaseOfJpeg",
     {"--render", "out/Shot.JPEG"},
     [](Choices& c) { c.render = "out/Shot.JPEG"; },
     "",
     ""},
    {"EveryRenderOption",
     {"--render=a.jpg", "--size", "800x600", "--frames", "12", "--overlay", "--material", "M", "--compare",
      "ref.png", "--tolerance", "8,0.5%,4", "--from-sidecar", "b.png.json"},
     [](Choices& c)
     {
         c.render = "a.jpg";
         c.size = pictures::PictureSize{800, 600};
         c.frames = 12;
         c.overlay = true;
         c.material = "M";
         c.compare = "ref.png";
         // "8,0.5%,4" is channel 8, percentage 0.5 and block 4. The percent sign decides where the
         // middle part goes, and the count of pixels stays 0.
         c.tolerance = {8, 0, 0.5, 4};
         c.fromSidecar = "b.png.json";
     },
     "",
     ""},
    {"FramesTheLargest",
     {"--render", "a.png", "--frames", "10000"},
     [](Choices& c)
     {
         c.render = "a.png";
         c.frames = 10000;
     },
     "",
     ""},
    {"OptionsInAnyOrder",
     {"--size", "1x8192", "--render", "a.png"},
     [](Choices& c)
     {
         // The size comes before --render here, so whether it goes with a render can be settled
         // only after the later arguments are read.
         c.render = "a.png";
         c.size = pictures::PictureSize{1, 8192};
     },
     "",
     ""},
    {"ToleranceChannelOnly",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", "0"},
     [](Choices& c)
     {
         c.render = "a.png";
         c.compare = "r.png";
         // A tolerance given in part does not keep the rest of the default 16,0.1%: the missing
         // parts become no differing pixels and blocks of 1.
         c.tolerance = {0, 0, 0, 1};
     },
     "",
     ""},
    {"ToleranceCount",
     {"--render", "a.png", "--compare", "r.png", "--tolerance=255,200"},
     [](Choices& c)
     {
         c.render = "a.png";
         c.compare = "r.png";
         c.tolerance = {255, 200, 0, 1};
     },
     "",
     ""},
    {"ToleranceWholePercentAndBlock",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", "24,100%,64"},
     [](Choices& c)
     {
         c.render = "a.png";
         c.compare = "r.png";
         // 100 and 64 are the largest percentage and block taken; 100.5 and 128 are refused.
         // Blocks are powers of two, so 12 is refused as well.
         c.tolerance = {24, 0, 100, 64};
     },
     "",
     ""},
    // What is not an option.
    {"Unknown", {"--rendr", "a.png"}, nullptr, "--rendr", "no such option"},
    {"UnknownAfterEquals", {"--colour=red"}, nullptr, "--colour", "no such option"},
    {"Short", {"-h"}, nullptr, "-h", "not an option"},
    {"Bare", {"out.png"}, nullptr, "out.png", "not an option"},
    {"ExtraAfterAValue", {"--render", "a.png", "b.png"}, nullptr, "b.png", "not an option"},
    {"GivenTwice", {"--render", "a.png", "--render", "b.png"}, nullptr, "--render", "given more than once"},
    {"FlagWithAValue", {"--overlay=yes", "--render", "a.png"}, nullptr, "--overlay", "takes no value"},
    // Values missing or bad.
    {"ValueMissingAtTheEnd", {"--material"}, nullptr, "--material", "needs a value, NAME"},
    {"ValueMissingBeforeAnOption", {"--render", "--size", "8x8"}, nullptr, "--render", "needs a value, FILE"},
    {"RenderEmpty", {"--render="}, nullptr, "--render", "empty"},
    {"RenderOtherFormat", {"--render", "a.bmp"}, nullptr, "--render", "\"a.bmp\" ends neither in .png"},
    {"RenderNoExtension", {"--render", "png"}, nullptr, "--render", "ends neither in .png"},
    {"MaterialEmpty", {"--material="}, nullptr, "--material", "empty"},
    {"CompareEmpty", {"--render", "a.png", "--compare="}, nullptr, "--compare", "empty"},
    {"SizeZero",
     {"--render", "a.png", "--size", "0x768"},
     nullptr,
     "--size",
     "width and height go from 1 to 8192"},
    {"SizeTooWide", {"--render", "a.png", "--size", "8193x768"}, nullptr, "--size", "go from 1 to 8192"},
    {"SizeTooTall",
     {"--render", "a.png", "--size", "1024x99999999999"},
     nullptr,
     "--size",
     "go from 1 to 8192"},
    {"SizeWithoutX",
     {"--render", "a.png", "--size", "1024"},
     nullptr,
     "--size",
     "\"1024\" is not a size WxH"},
    {"SizeUpperX", {"--render", "a.png", "--size", "1024X768"}, nullptr, "--size", "is not a size WxH"},
    {"SizeBlanks", {"--render", "a.png", "--size", "1024 x 768"}, nullptr, "--size", "is not a size WxH"},
    {"SizeHalf", {"--render", "a.png", "--size", "1024x"}, nullptr, "--size", "is not a size WxH"},
    {"SizeThree", {"--render", "a.png", "--size", "1x2x3"}, nullptr, "--size", "is not a size WxH"},
    {"SizeSigned", {"--render", "a.png", "--size", "+800x600"}, nullptr, "--size", "is not a size WxH"},
    {"SizeNegative", {"--render", "a.png", "--size=-800x600"}, nullptr, "--size", "is not a size WxH"},
    {"FramesZero",
     {"--render", "a.png", "--frames", "0"},
     nullptr,
     "--frames",
     "\"0\" is not a count of frames"},
    {"FramesNegative", {"--render", "a.png", "--frames=-3"}, nullptr, "--frames", "not a count of frames"},
    {"FramesFraction",
     {"--render", "a.png", "--frames", "2.5"},
     nullptr,
     "--frames",
     "not a count of frames"},
    {"FramesBeyondAnInt",
     {"--render", "a.png", "--frames", "9999999999"},
     nullptr,
     "--frames",
     "not a count"},
    {"FramesWord", {"--render", "a.png", "--frames", "ten"}, nullptr, "--frames", "not a count of frames"},
    {"FramesBeyondTheLargest",
     {"--render", "a.png", "--frames", "10001"},
     nullptr,
     "--frames",
     "\"10001\" is not a count of frames from 1 to 10000"},
    {"FramesLargestIntOfAll",
     {"--render", "a.png", "--frames", "2147483647"},
     nullptr,
     "--frames",
     "not a count of frames from 1 to 10000"},
    {"ToleranceChannelTooLarge",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", "256"},
     nullptr,
     "--tolerance",
     "\"256\" is not a difference in a channel from 0 to 255"},
    {"ToleranceChannelMissing",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", ",5"},
     nullptr,
     "--tolerance",
     "\"\" is not a difference in a channel"},
    {"TolerancePixelsWord",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", "16,many"},
     nullptr,
     "--tolerance",
     "\"many\" is neither a count of pixels nor a percentage"},
    {"TolerancePixelsEmpty",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", "16,"},
     nullptr,
     "--tolerance",
     "neither a count of pixels nor a percentage"},
    {"TolerancePercentTooLarge",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", "16,100.5%"},
     nullptr,
     "--tolerance",
     "\"100.5%\" is not a percentage from 0 to 100"},
    {"TolerancePercentExponent",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", "16,1e1%"},
     nullptr,
     "--tolerance",
     "is not a percentage"},
    {"TolerancePercentBare",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", "16,%"},
     nullptr,
     "--tolerance",
     "is not a percentage"},
    {"TolerancePercentPointLast",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", "16,1.%"},
     nullptr,
     "--tolerance",
     "is not a percentage"},
    {"ToleranceBlockNotAPower",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", "16,0,12"},
     nullptr,
     "--tolerance",
     "\"12\" is not a block size of 1, 2, 4"},
    {"ToleranceBlockTooLarge",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", "16,0,128"},
     nullptr,
     "--tolerance",
     "is not a block size"},
    {"ToleranceBlockZero",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", "16,0,0"},
     nullptr,
     "--tolerance",
     "is not a block size"},
    {"ToleranceFourParts",
     {"--render", "a.png", "--compare", "r.png", "--tolerance", "1,2,4,8"},
     nullptr,
     "--tolerance",
     "has more than three parts"},
    // Options without the one they go with.
    {"SizeWithoutRender", {"--size", "800x600"}, nullptr, "--size", "goes only with --render"},
    {"FramesWithoutRender", {"--frames", "3"}, nullptr, "--frames", "goes only with --render"},
    {"OverlayWithoutRender", {"--overlay"}, nullptr, "--overlay", "goes only with --render"},
    {"MaterialWithoutRender", {"--material", "M"}, nullptr, "--material", "goes only with --render"},
    {"CompareWithoutRender", {"--compare", "r.png"}, nullptr, "--compare", "goes only with --render"},
    {"SidecarWithoutRender",
     {"--from-sidecar", "s.json"},
     nullptr,
     "--from-sidecar",
     "goes only with --render"},
    {"ToleranceWithoutCompare",
     {"--render", "a.png", "--tolerance", "16"},
     nullptr,
     "--tolerance",
     "goes only with --compare"},
    // The first refused is the one named.
    {"FirstRefusedIsNamed", {"--frames", "0", "--bogus"}, nullptr, "--frames", "not a count of frames"},
};
// gtest builds the test's name from the label, so labels have to be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Options, ::testing::ValuesIn(OPTION_CASES),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(OptionArguments, TheProgramsNameIsLeftOut)
{
    const char* const argv[] = {"Tiskavar", "--render", "a.png"};
    EXPECT_EQ(cli::parseOptions(3, argv).choices.render, "a.png");
    // A count of 1 leaves only the program's name, so nothing is parsed, and the name itself is
    // not refused as a stray argument.
    EXPECT_FALSE(cli::parseOptions(1, argv).error);
}

TEST(Usage, ListsEveryOptionWithItsValueAndDefault)
{
    const std::string text = cli::usage("Halvexa");
    // A search from the end that may start only at 0 succeeds just when the text begins with these
    // words.
    EXPECT_EQ(text.rfind("Usage: Halvexa --render FILE [OPTION]...\n"
                         "The program's companion: ",
                         0),
              0u)
        << text;
    for (const char* option : {"--help\n", "--version\n", "--render FILE\n", "--size WxH\n", "--frames N\n",
                               "--overlay\n", "--material NAME\n", "--compare REFERENCE\n",
                               "--tolerance C[,P[%][,B]]\n", "--from-sidecar SIDE.json\n"})
    {
        // The line end that closes each entry is cut off. The search then asks for a line start,
        // two blanks, the name and a blank, so a mention of the option within another one's help
        // does not count.
        const std::string name(option, std::string(option).size() - 1);
        EXPECT_NE(text.find("\n  " + name + " "), std::string::npos) << name << " is not listed:\n" << text;
    }
    for (const char* byDefault : {"(1024x768)", "(5)", "(16,0.1%)"})
        EXPECT_NE(text.find(byDefault), std::string::npos) << byDefault << " is not said:\n" << text;
}

// Each help starts in one column, its continued lines too, so that the list reads as a table, and the lines
// fit a terminal of 80 columns.
TEST(Usage, HelpStartsInOneColumnAndFitsATerminal)
{
    std::istringstream text(cli::usage("Halvexa"));
    std::string line;
    int rows = 0;
    while (std::getline(text, line))
        if (line.rfind("  ", 0) == 0)
        {
            ++rows;
            // The length is tested first, so that positions 27 and 28 exist. A blank and then a
            // non-blank there put the start of the help in column 29, counted from 1.
            EXPECT_TRUE(line.size() > 28 && line[27] == ' ' && line[28] != ' ') << line;
            EXPECT_LE(line.size(), 80u) << line;
        }
    // Keeps the test from passing on a text without indented lines, where the loop would check
    // nothing.
    EXPECT_GT(rows, 10);
}

TEST(ErrorLine, NamesTheProgramTheOptionAndWhyWithControlBytesEscaped)
{
    EXPECT_EQ(cli::errorLine("Brelloq", {"--size", "\"0x768\": width and height go from 1 to 8192"}),
              "Brelloq: --size: \"0x768\": width and height go from 1 to 8192");
    // The escape byte comes out as the four characters \x1b, and the printable bytes after it
    // stay.
    EXPECT_EQ(cli::errorLine("Brelloq", {"--\x1b[2J", "no such option"}),
              "Brelloq: --\\x1b[2J: no such option");
}
} // namespace
