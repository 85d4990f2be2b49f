#include "Actions.h"

#include "Live/Dependents.h"
#include "Live/Problems.h"
#include "Live/ScriptReload.h"

namespace live
{
void reloadTextures(const SavedFile& file, ReloadContext& context)
{
    const std::string& name = file.name;
    // A script that named a texture no location held said so: read again as at start, it finds it now.
    reloadScriptSet(context.scripts.missing(name), context);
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
