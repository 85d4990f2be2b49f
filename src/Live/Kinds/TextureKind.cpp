#include "Actions.h"

#include "Live/Dependents.h"
#include "Live/Problems.h"

namespace live
{
void reloadTextures(const SavedFile& file, ReloadContext& context)
{
    const std::string& name = file.name;
    const std::string cause = "texture " + name;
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
            context.problems.report(cause, {{name, 0, e.getDescription()}});
            continue;
        }
        if (!texture->isLoaded())
        {
            const std::string why = messages.lines().empty() ? "cannot be loaded" : messages.lines().front();
            context.problems.report(cause, {{name, 0, why}});
            continue;
        }
        retryUnitsShowing(name);
        context.problems.report(cause, {});
        Problems::logReloaded(name, "texture loaded");
    }
}
} // namespace live
