#pragma once

#include "Render/PictureRequest.h"

#include <optional>
#include <string>

namespace render
{

// What the companion's command line asks: a picture to draw, or the exit status of a run that ends here.
struct Command
{
    std::optional<PictureRequest> request;
    int status = 0;
};

// Reads the companion's command line (`argv[0]` its own path) for `program`:
//   no options                    the usage on standard error, status 2
//   an option refused             "<command>: <option>: <why>" and the usage on standard error, status 2
//   --help, --version             the usage, or the versions, on standard output, status 0
//   no X display                  a line that says so and how to run it without one, status 1
//   a sidecar that cannot be read a line that says where and why, status 1
//   files that cannot be used     a line that says which and why (see filesProblem), status 1
// Otherwise the request, its paths taken from the folder where the command was typed; the working folder
// is then the command's own folder, its run folder (for "./<command>", the same), and material.txt
// gives way to the material that the request names.
Command readCommand(int argc, const char* const argv[], const std::string& program,
                    const std::string& version);

} // namespace render
