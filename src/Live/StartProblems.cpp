#include "StartProblems.h"

#include "DependencyIndex.h"
#include "Engine/EngineWords.h"
#include "Kinds/Actions.h"
#include "Log/SafeText.h"
#include "ProgramCheck.h"
#include "ProgramLinks.h"
#include "ProgramTrial.h"
#include "ScriptReload.h"
#include "TextureFiles.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <algorithm>
#include <iostream>

namespace live
{
namespace
{
// The textures that the loaded materials' units failed to load, each frame's, and the files that they
// read, each once.
std::vector<std::string> failedTextures()
{
    std::vector<std::string> names;
    auto addOnce = [&](const std::string& name)
    {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    auto all = Ogre::MaterialManager::getSingleton().getResourceIterator();
    while (all.hasMoreElements())
    {
        auto material = Ogre::static_pointer_cast<Ogre::Material>(all.getNext());
        if (!material->isLoaded())
            continue;
        for (const Ogre::Technique* technique : material->getTechniques())
            for (const Ogre::Pass* pass : technique->getPasses())
                for (const Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                {
                    if (!unit->isTextureLoadFailing())
                        continue;
                    for (unsigned frame = 0; frame < unit->getNumFrames(); ++frame)
                        addOnce(unit->getFrameTextureName(frame));
                    for (const std::string& file : unitFiles(*unit))
                        addOnce(file);
                }
    }
    return names;
}

// The words of each engine line that the reports below say in their own words. The engine's lines about
// a program or a texture name it between single quotes; a program that failed also leaves its script's
// parameters unset, which the engine says for each of them (UNSET_PARAMETERS).
using Claims = std::vector<std::vector<std::string>>;

void claimFailedPrograms(const std::vector<Ogre::GpuProgramPtr>& programs, const Checked& checked,
                         Claims& claims)
{
    for (const Ogre::GpuProgramPtr& program : programs)
    {
        const std::string& name = program->getName();
        const bool compiled =
            std::find(checked.compiled.begin(), checked.compiled.end(), name) != checked.compiled.end();
        if (!canTry(*program) || compiled)
            continue;
        claims.push_back({engine::quoted(name)});
        claims.push_back({engine::unusableProgram(name)});
        claims.push_back({engine::UNSET_PARAMETERS, " in " + program->getOrigin() + "("});
    }
}

bool claimed(const std::string& line, const Claims& claims)
{
    return std::any_of(claims.begin(), claims.end(),
                       [&](const std::vector<std::string>& words)
                       {
                           return std::all_of(words.begin(), words.end(),
                                              [&](const std::string& word)
                                              { return line.find(word) != std::string::npos; });
                       });
}
} // namespace

StartProblems::StartProblems(EngineLog* log) : mHeld(std::make_unique<EngineMessages>(log)) {}

StartProblems::~StartProblems()
{
    if (mHeld)
        release({});
}

void StartProblems::handOver(ReloadContext& context)
{
    // The checks below hold the engine's words for their own while they run.
    // A unified program that has none to run is never built.
    std::vector<Ogre::GpuProgramPtr> programs = builtPrograms();
    for (const Ogre::GpuProgramPtr& unified : unifiedPrograms())
    {
        if (std::find(programs.begin(), programs.end(), unified) == programs.end())
            programs.push_back(unified);
    }
    Claims claims;
    claimFailedPrograms(
        programs,
        checkPrograms(programs, CheckFrom::Built, context.scripts.index(), context.problems, context.log),
        claims);
    for (const std::string& texture : failedTextures())
    {
        // A texture that no location holds is said by the scripts that name it, at their lines.
        if (context.scripts.index().scriptsMissing(texture).empty())
            reloadTextures({texture, false, {}}, context);
        claims.push_back({engine::quoted(texture)});
    }
    release(claims);
}

void StartProblems::release(const Claims& claims)
{
    const std::vector<std::string> lines = mHeld->lines();
    mHeld.reset();
    for (const std::string& line : lines)
    {
        if (!claimed(line, claims))
            std::cerr << safeText(line) << std::endl;
    }
}
} // namespace live
