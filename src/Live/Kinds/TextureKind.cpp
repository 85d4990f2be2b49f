#include "Actions.h"

#include "Live/Dependents.h"
#include "Live/Problems.h"

namespace live
{
void reloadTextures(const SavedFile& file, ReloadContext& context)
{
    const std::string& name = file.name;
    for (const Ogre::TexturePtr& texture : texturesFrom(name))
    {
        EngineMessages messages(context.log);
        try
        {
            if (texture->isLoaded())
                texture->reload();
            else
                texture->load();
        }
        catch (const Ogre::Exception& e)
        {
            context.problems.failed(name, e.getDescription());
            continue;
        }
        if (!texture->isLoaded())
        {
            context.problems.failed(name,
                                    messages.lines().empty() ? "cannot be loaded" : messages.lines().front());
            continue;
        }
        retryUnitsShowing(name);
        context.problems.succeeded(name, "texture loaded");
    }
}
} // namespace live
