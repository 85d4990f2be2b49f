#pragma once

#include "Pictures/Comparison.h"
#include "Pictures/Picture.h"

#include <optional>
#include <string>
#include <vector>

// The command-line options of each program's companion, <Program>-render, which draws the program's scene
// into a picture; the programs themselves take none. An option's value follows it as the next argument or
// after an equals sign (--size 800x600, --size=800x600); a value that starts with "--" only in the second
// form.
namespace cli
{

const pictures::PictureSize DEFAULT_RENDER_SIZE{1024, 768};
// The first frames may still be uploading textures; a few more cost little at any size.
const int DEFAULT_FRAMES = 5;
// Mesa's software rasterizer draws the same scene alike from run to run up to a few pixels along edges,
// which differ by up to 16 in a channel: the reference pictures' tests allow the same share.
const pictures::Tolerance DEFAULT_TOLERANCE{16, 0, 0.1, 1};

// What the options ask for, each as the command line gave it or its default.
struct Choices
{
    bool help = false;
    bool version = false;
    // --render's file; empty when not given.
    std::string render;
    // Unset when not given: the sidecar's size with --from-sidecar, DEFAULT_RENDER_SIZE otherwise.
    std::optional<pictures::PictureSize> size;
    int frames = DEFAULT_FRAMES;
    bool overlay = false;
    // In place of material.txt's; unset when not given.
    std::optional<std::string> material;
    // --compare's reference picture; empty for none.
    std::string compare;
    pictures::Tolerance tolerance = DEFAULT_TOLERANCE;
    // --from-sidecar's file; empty for none.
    std::string fromSidecar;
};

// Which argument is refused, and why.
struct OptionError
{
    std::string option; // the option's name ("--size"), or the argument as given where it is none
    std::string reason;
};

struct ParsedOptions
{
    Choices choices;
    std::optional<OptionError> error; // the first argument refused; the choices are then of no use
};

// `arguments` without the program's name. Refused: an unknown option or an argument that is none, an
// option given twice, a value missing, bad or given to an option without one, and an option given without
// the one it goes with (--size, --frames, --overlay, --material, --compare and --from-sidecar go with
// --render, --tolerance with --compare).
ParsedOptions parseOptions(const std::vector<std::string>& arguments);
ParsedOptions parseOptions(int argc, const char* const argv[]);

// "Usage: <program> --render FILE [OPTION]...", then each option with its value and what it does.
std::string usage(const std::string& program);

// "<program>: <option>: <reason>", control bytes escaped: the line before the usage.
std::string errorLine(const std::string& program, const OptionError& error);

} // namespace cli
