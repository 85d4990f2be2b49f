// A bare engine loop that shows one program's scene; the build names the scene.
#include "BareEngine.h"
#include "BareScenes.h"
#include "FrameMeter.h"
#include "Utils/MatReader.h"

#include <iostream>

namespace
{
class MeterListener : public Ogre::FrameListener
{
    bool frameEnded(const Ogre::FrameEvent&) override
    {
        return mMeter.frameEnded() != FrameMeter::Step::Stop;
    }

    FrameMeter mMeter;
};
} // namespace

int main(int, char**)
{
    try
    {
        BareEngine engine;
        BARE_SCENE(engine.sceneManager(), engine.camera(), utils::MatReader::Read("material.txt"));
        MeterListener listener;
        engine.run(listener);
    }
    catch (const Ogre::Exception& e)
    {
        std::cerr << "An exception has occured: " << e.getFullDescription() << std::endl;
        return 1;
    }
    return 0;
}
