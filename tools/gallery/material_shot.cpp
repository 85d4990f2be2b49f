// Starts one program with one material under a virtual X server of its own, lets the picture settle and
// writes the window as a PNG:
//   material_shot <program> <material> <picture.png>
// The engine's warnings and errors (from its log) go to standard error; the exit status is 1 if there
// were any, so that a gallery run also shows which materials do not build on which scene.
#include "DemoRun.h"
#include "ImageFiles.h"
#include "MaterialLibrary.h"

#include <X11/keysym.h>

#include <iostream>

namespace
{
// Animated materials have moved by then, and the first frames' texture uploads are over.
const int FRAMES_BEFORE_SHOT = 10;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::cerr << "usage: " << argv[0] << " <program> <material> <picture.png>\n";
        return 2;
    }
    const std::string program = argv[1], material = argv[2], picture = argv[3];
    try
    {
        e2e::DemoRun run(std::filesystem::path(GALLERY_RUN_DIR) / program, program);
        run.folder().write("material.txt", material + "\n");
        run.startAccepted();
        run.waitFrames(FRAMES_BEFORE_SHOT);
        e2e::savePng(run.capture(), picture);
        run.pressKey(XK_Escape);
        run.waitForExit();
        std::filesystem::copy_file(run.folder().file("Ogre.log"), picture + ".log",
                                   std::filesystem::copy_options::overwrite_existing);
        const auto problems = materials::logProblems(run.folder().read("Ogre.log"));
        for (const std::string& line : problems)
            std::cerr << line << "\n";
        return problems.empty() ? 0 : 1;
    }
    catch (const std::exception& e)
    {
        std::cerr << program << " " << material << ": " << e.what() << "\n";
        return 1;
    }
}
