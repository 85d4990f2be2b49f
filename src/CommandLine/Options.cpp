/*
 * Reads the command line into Choices, or into the first error met, and writes the usage text from
 * the same table of options. The parser walks the arguments from left to right, finds each one's
 * row, fetches its value and lets the row's function check and store it. The first refusal ends
 * the walk. Which options go together is checked only after the walk, so they may come in any
 * order.
 */
#include "CommandLine/Options.h"

#include "CommandLine/OptionValues.h"
#include "Log/SafeText.h"

#include <algorithm>
#include <sstream>

namespace cli
{

namespace
{
// Stores the value in the choices; why it is refused, or empty when it is taken.
using Apply = std::string (*)(Choices& choices, const std::string& value);

// One row drives both parsing and usage, so a new option needs nothing more than its row. The name
// in needs must itself be in the table: otherwise the lookup gives null, which is never among the
// given options, and the option would always be refused.
struct Option
{
    const char* name;
    const char* value; // the value's name in the usage; null for an option without one
    const char* needs; // the option that this one goes with; null for none
    const char* help;  // a line end goes on in the next line of the usage
    Apply apply;
};

// On refusal the field keeps what it held before. Field is a type of its own, so it need only be
// assignable from a T.
template <class T, class Field> std::string store(const Parsed<T>& parsed, Field& field)
{
    if (parsed.value)
        field = *parsed.value;
    return parsed.why;
}

// Stores even an empty name; the reason returned with it is what marks the value as refused.
std::string storeFile(const std::string& value, std::string& field)
{
    field = value;
    return value.empty() ? "the file's name is empty" : "";
}

const char* const RENDER = "--render";
const char* const COMPARE = "--compare";

// The usage lists the rows in this order. The limits in the help are plain text: whoever changes
// MAX_FRAMES or the largest picture side must change them here too. The functions capture nothing,
// since Apply is a plain function pointer.
const Option OPTIONS[] = {
    {"--help", nullptr, nullptr, "print this help and exit",
     [](Choices& c, const std::string&)
     {
         c.help = true;
         return std::string();
     }},
    {"--version", nullptr, nullptr,
     "print the program's and the engine's versions and\n"
     "exit",
     [](Choices& c, const std::string&)
     {
         c.version = true;
         return std::string();
     }},
    {RENDER, "FILE", nullptr,
     "draw the scene into FILE (.png, .jpg or .jpeg) and\n"
     "exit: no dialog, the settings of ogre.cfg, never\n"
     "full screen, no window on the desktop",
     [](Choices& c, const std::string& v)
     {
         // An empty name gets its own reason; only a name that is there has its extension checked.
         const std::string why = storeFile(v, c.render);
         return why.empty() ? pictureFormatProblem(v) : why;
     }},
    {"--size", "WxH", RENDER,
     "the picture's width and height, 1 to 8192 each\n"
     "(1024x768)",
     [](Choices& c, const std::string& v) { return store(parseSize(v), c.size); }},
    {"--frames", "N", RENDER,
     "draw N frames (1 to 10000), the last into the\n"
     "picture (5)",
     [](Choices& c, const std::string& v) { return store(parseFrames(v), c.frames); }},
    {"--overlay", nullptr, RENDER, "draw the overlay into the picture too",
     [](Choices& c, const std::string&)
     {
         c.overlay = true;
         return std::string();
     }},
    {"--material", "NAME", RENDER,
     "show the material NAME, not the one that\n"
     "material.txt names",
     [](Choices& c, const std::string& v)
     {
         c.material = v;
         return v.empty() ? std::string("the material's name is empty") : std::string();
     }},
    {COMPARE, "REFERENCE", RENDER,
     "compare the picture with REFERENCE, of its size:\n"
     "exit status 0 if they match, 1 if not, with the\n"
     "difference beside FILE as <name>-difference.png",
     [](Choices& c, const std::string& v) { return storeFile(v, c.compare); }},
    {"--tolerance", "C[,P[%][,B]]", COMPARE,
     "how far the picture may differ: by C in a channel\n"
     "(0 to 255), and by more in P pixels or P% of them,\n"
     "in blocks of B by B pixels (1, 2, 4 ... 64)\n"
     "(16,0.1%)",
     [](Choices& c, const std::string& v) { return store(parseTolerance(v), c.tolerance); }},
    {"--from-sidecar", "SIDE.json", RENDER,
     "draw what SIDE.json says a picture showed: its\n"
     "material, camera, filtering, polygon mode and size,\n"
     "where no option gives them",
     [](Choices& c, const std::string& v) { return storeFile(v, c.fromSidecar); }},
};

// The pointer leads into the table itself, so two lookups of one name give the same address. The
// parser relies on that to spot repeats and companions.
const Option* optionNamed(const std::string& name)
{
    const auto option =
        std::find_if(std::begin(OPTIONS), std::end(OPTIONS), [&](const Option& o) { return name == o.name; });
    return option == std::end(OPTIONS) ? nullptr : option;
}

bool startsOption(const std::string& argument)
{
    // Searching backwards from position 0 tests the start alone. A single dash does not count, so
    // "-5" can be an option's value.
    return argument.rfind("--", 0) == 0;
}

// Good for one parse() only, as the position and the given options are not reset. It refers to the
// caller's arguments, which must outlive it.
class Parser
{
public:
    explicit Parser(const std::vector<std::string>& arguments) : mArguments(arguments) {}

    ParsedOptions parse()
    {
        // The position moves on before take() runs, so valueOf() finds the argument after the
        // option there.
        while (!mError && mNext < mArguments.size())
            take(mArguments[mNext++]);
        if (!mError)
            checkCompanions();
        // After an error the choices hold whatever was stored before it, so the error has to be
        // looked at first.
        return {mChoices, mError};
    }

private:
    void take(const std::string& argument)
    {
        if (!startsOption(argument))
            return refuse(argument, "not an option: options start with --");
        // Only the first equals sign divides: "--render=a=b.png" gives the value "a=b.png".
        // Without one, the name is the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const Option* option = optionNamed(name);
        if (!option)
            return refuse(name, "no such option");
        if (std::find(mGiven.begin(), mGiven.end(), option) != mGiven.end())
            return refuse(name, "given more than once");
        mGiven.push_back(option);
        // Even "--help=" is refused, though nothing follows the sign.
        if (!option->value && equals != std::string::npos)
            return refuse(name, "takes no value");
        const std::optional<std::string> value = valueOf(*option, argument, equals);
        // An option without a value gets an empty text from valueOf(), not nullopt, so
        // option->value is never null when it is added to the message.
        if (!value)
            return refuse(name, std::string("needs a value, ") + option->value);
        if (const std::string why = option->apply(mChoices, *value); !why.empty())
            refuse(name, why);
    }

    std::optional<std::string> valueOf(const Option& option, const std::string& argument, std::size_t equals)
    {
        if (!option.value)
            return "";
        if (equals != std::string::npos)
            return argument.substr(equals + 1);
        // A following argument that starts with -- is left alone, so "--render --size 8x8" reports
        // a missing value instead of drawing into a file named "--size". Such a value can still be
        // given after an equals sign. Taking the argument moves the position on, so parse() does
        // not read it as an option.
        if (mNext < mArguments.size() && !startsOption(mArguments[mNext]))
            return mArguments[mNext++];
        return std::nullopt;
    }

    void checkCompanions()
    {
        // Each option checks only its direct companion, and that is enough: --tolerance asks for
        // --compare, which being given asks for --render.
        for (const Option* option : mGiven)
            if (option->needs &&
                std::find(mGiven.begin(), mGiven.end(), optionNamed(option->needs)) == mGiven.end())
                return refuse(option->name, std::string("goes only with ") + option->needs);
    }

    void refuse(const std::string& option, const std::string& reason)
    {
        mError = OptionError{option, reason};
    }

    const std::vector<std::string>& mArguments;
    std::size_t mNext = 0;
    Choices mChoices;
    std::vector<const Option*> mGiven;
    std::optional<OptionError> mError;
};

// The column where the options' help starts: past the longest option with its value. The help's lines
// end before column 80.
const std::size_t HELP_COLUMN = 28;
} // namespace

ParsedOptions parseOptions(const std::vector<std::string>& arguments)
{
    return Parser(arguments).parse();
}

ParsedOptions parseOptions(int argc, const char* const argv[])
{
    // Skips the program's name. With argc 0 the minimum keeps the start from passing the end, and
    // the list is empty.
    return parseOptions(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
}

std::string usage(const std::string& program)
{
    std::ostringstream text;
    text << "Usage: " << program << " --render FILE [OPTION]...\n"
         << "The program's companion: draws its scene into a picture, with no dialog and no\n"
         << "window on the screen, from the settings of its run folder, the folder that\n"
         << "holds it.\n\n";
    for (const Option& option : OPTIONS)
    {
        std::string head =
            std::string("  ") + option.name + (option.value ? std::string(" ") + option.value : "");
        // Pads to the help column: "  --size WxH" has 12 characters and gets 16 blanks. A longer
        // head would get one blank and never be cut.
        head.resize(std::max(HELP_COLUMN, head.size() + 1), ' ');
        std::string help = option.help;
        // Indents each further line of the help by inserting blanks after its line end; the search
        // goes on behind that line end, so none is indented twice.
        for (std::size_t end = help.find('\n'); end != std::string::npos; end = help.find('\n', end + 1))
            help.insert(end + 1, HELP_COLUMN, ' ');
        text << head << help << "\n";
    }
    return text.str();
}

std::string errorLine(const std::string& program, const OptionError& error)
{
    // Both texts can repeat what was typed on the command line, such as an unknown option or a
    // quoted value, so both go through safeText.
    return program + ": " + safeText(error.option) + ": " + safeText(error.reason);
}

} // namespace cli
