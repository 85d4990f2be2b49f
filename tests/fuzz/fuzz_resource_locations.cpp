// The framework's resource step on any resource-location file: it declares what the file lists or stops
// with the engine's exception (an archive type it does not know, an archive it cannot open), and nothing
// else; any other exception, a crash or a leak is a fault. Each input starts from an engine without
// declared locations.
#include "BaseApplication.h"
#include "MemoryFile.h"

#include <memory>

namespace
{
class ResourceStep : public BaseApplication
{
public:
    explicit ResourceStep(const std::string& cfg) { mResourcesCfg = cfg; }
    void createScene() override {}
    using BaseApplication::setupResources;
};

// Takes back every location that an input declared, and every group that it made.
void forgetLocations()
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const Ogre::String& group : groups.getResourceGroups())
    {
        if (group == Ogre::RGN_DEFAULT || group == Ogre::RGN_INTERNAL || group == Ogre::RGN_AUTODETECT)
        {
            Ogre::StringVector names;
            for (const auto& location : groups.getResourceLocationList(group))
                names.push_back(location.archive->getName());
            for (const auto& name : names)
                groups.removeResourceLocation(name, group);
        }
        else
        {
            groups.destroyResourceGroup(group);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The engine's log, written nowhere: neither a file nor the console.
    static Ogre::LogManager logs;
    logs.createLog("fuzz.log", true, false, true);
    static Ogre::Root root("", "", "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzz::MemoryFile file;
    file.write(data, size);
    try
    {
        ResourceStep(file.path()).setupResources();
    }
    catch (const Ogre::Exception&)
    {
    }
    forgetLocations();
    return 0;
}
