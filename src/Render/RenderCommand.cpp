/*
 * Takes the companion's command line through a row of checks, each of which ends the run with a
 * status when it fails, and hands back a request when all pass. The order matters: paths are made
 * absolute and the files checked while the working folder is still the one where the command was
 * typed, and only then does the process move to its run folder. The material is overridden last,
 * so a refused run leaves it alone.
 */
#include "Render/RenderCommand.h"

#include "App/ViewDescription.h"
#include "CommandLine/Options.h"
#include "Log/SafeText.h"
#include "Render/PictureOutput.h"
#include "Utils/MatReader.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace render
{

namespace
{
const int USAGE_STATUS = 2;
const int FAILURE_STATUS = 1;

Command ended(int status)
{
    return {std::nullopt, status};
}

// The engine draws through an X server's OpenGL even when nothing shows on the screen.
bool displayReached(const std::string& command, const std::string& invoked)
{
    if (Display* display = XOpenDisplay(nullptr))
    {
        // The connection only shows that the server answers, so it is closed at once.
        XCloseDisplay(display);
        return true;
    }
    const char* named = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset; a name that does not answer is quoted in the message.
    const std::string which = named && *named ? std::string("cannot open the X display \"") + named + "\""
                                              : std::string("no X display: DISPLAY is not set");
    std::cerr << safeText(command + ": " + which +
                          "; it draws through an X server even with no window on the screen: without "
                          "one, run it under a virtual X server, as xvfb-run -a " +
                          invoked + " --render FILE")
              << std::endl;
    return false;
}

// The request, or why there is none: a sidecar that cannot be read, or that names what the framework
// does not show.
RequestReading readRequest(const cli::Choices& choices, const std::string& program)
{
    // Must be read before enterRunFolder changes the working folder, or relative paths would start
    // from the wrong place.
    const fs::path typedIn = fs::current_path();
    if (choices.fromSidecar.empty())
        return requestOf(choices, program, typedIn, std::nullopt);
    const pictures::SidecarReading sidecar = pictures::readSidecar((typedIn / choices.fromSidecar).string());
    if (!sidecar.sidecar)
        return {std::nullopt, sidecar.error};
    RequestReading reading = requestOf(choices, program, typedIn, sidecar.sidecar);
    // requestOf knows only the label, so the sidecar's name, as typed, is put in front.
    if (!reading.request)
        reading.error = choices.fromSidecar + ": " + reading.error;
    return reading;
}

// The folder of the command as it was called; the working folder where it was found by the PATH.
bool enterRunFolder(const std::string& invoked, const std::string& command)
{
    const fs::path folder = fs::path(invoked).parent_path();
    std::error_code failed;
    // Only a name with a slash tells a folder: "build/tool" enters build, while plain "tool"
    // changes nothing and leaves the error code clear, which counts as success.
    if (invoked.find('/') != std::string::npos)
        fs::current_path(folder.empty() ? fs::path("/") : folder, failed);
    if (failed)
        std::cerr << safeText(command + ": cannot work in its run folder " + folder.string() + ": " +
                              failed.message())
                  << std::endl;
    return !failed;
}
} // namespace

Command readCommand(int argc, const char* const argv[], const std::string& program,
                    const std::string& version)
{
    const std::string command = commandName(program);
    const cli::ParsedOptions parsed = cli::parseOptions(argc, argv);
    if (argc <= 1)
    {
        std::cerr << cli::usage(command);
        return ended(USAGE_STATUS);
    }
    if (parsed.error)
    {
        std::cerr << cli::errorLine(command, *parsed.error) << "\n" << cli::usage(command);
        return ended(USAGE_STATUS);
    }
    const cli::Choices& choices = parsed.choices;
    // Answered before the display is tried, so both work without an X server. Help wins when both
    // are given.
    if (choices.help || choices.version)
    {
        std::cout << (choices.help ? cli::usage(command)
                                   : command + " " + version + "\n" + engineVersion() + "\n");
        return ended(0);
    }
    if (!displayReached(command, argv[0]))
        return ended(FAILURE_STATUS);
    const RequestReading reading = readRequest(choices, program);
    // An empty problem has to mean that there is a request, since the lines below dereference it;
    // a reading without one must therefore carry an error text.
    const std::string problem = reading.request ? filesProblem(*reading.request) : reading.error;
    if (!problem.empty())
    {
        std::cerr << safeText(command + ": " + problem) << std::endl;
        return ended(FAILURE_STATUS);
    }
    if (!enterRunFolder(argv[0], command))
        return ended(FAILURE_STATUS);
    // The second argument names the material's source by the same precedence as requestOf: the
    // option if given, the sidecar otherwise.
    if (reading.request->material)
        utils::MatReader::Override(*reading.request->material,
                                   choices.material ? "--material" : choices.fromSidecar);
    return {reading.request, 0};
}

} // namespace render
