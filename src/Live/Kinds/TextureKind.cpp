#include "Actions.h"

#include "Live/Problems.h"
#include "Live/ScriptReload.h"

#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

namespace live
{
namespace
{
// Texture units that gave up on `file` (it failed to load once) try it again.
void retryUnitsShowing(const DependencyIndex& index, const std::string& file)
{
    for (const Ogre::MaterialPtr& material : index.materialsShowing(file))
    {
        for (Ogre::Technique* technique : material->getTechniques())
        {
            for (Ogre::Pass* pass : technique->getPasses())
            {
                for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                {
                    if (unit->isTextureLoadFailing() && unit->getTextureName() == file)
                        unit->retryTextureLoad();
                }
            }
        }
    }
}
} // namespace

void reloadTextures(const SavedFile& file, ReloadContext& context)
{
    const std::string& name = file.name;
    // A script that named a texture no location held said so: read again as at start, it finds it now.
    reloadScriptSet(context.scripts.index().scriptsMissing(name), context);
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
        retryUnitsShowing(context.scripts.index(), name);
        context.problems.report(cause, {});
        Problems::logReloaded(name, "texture loaded");
    }
}
} // namespace live
