// The entry function of every program's companion, <Program>-render, which draws the program's scene
// into a picture from the command line; the build names the scene class and the program.
#include DEMO_APP_HEADER
#include "Render/PictureApplication.h"
#include "Render/RenderCommand.h"

int main(int argc, char** argv)
{
    const render::Command command = render::readCommand(argc, argv, DEMO_PROGRAM, DEMO_VERSION);
    if (!command.request)
        return command.status;
    return render::drawPicture<DEMO_APP_CLASS>(*command.request);
}
