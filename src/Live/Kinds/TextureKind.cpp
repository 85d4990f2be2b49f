#include "Actions.h"

#include "Live/Problems.h"
#include "Live/ScriptReload.h"
#include "Live/StagedTexture.h"
#include "Live/TextureFiles.h"

namespace live
{
void reloadTextures(const SavedFile& file, ReloadContext& context)
{
    const std::string& name = file.name;
    // A script that named a texture no location held said so: read again as at start, it finds it now.
    reloadScriptSet(context.scripts.index().scriptsMissing(name), context);
    for (const Ogre::TexturePtr& texture : texturesReading(name))
    {
        const std::string cause = "texture " + texture->getName();
        // The engine's words on a texture that fails are said here, once, in the report's.
        const EngineMessages held(context.log);
        std::optional<Problem> problem;
        try
        {
            problem = reloadStaged(*texture);
        }
        catch (const Ogre::Exception& e)
        {
            problem = Problem{name, 0, e.getDescription()};
        }
        context.problems.report(cause, problem ? std::vector<Problem>{*problem} : std::vector<Problem>{});
        if (problem)
            continue;
        retryUnitsReading(*texture);
        Problems::logReloaded(name, "texture loaded");
    }
}
} // namespace live
