#pragma once

#include "ScriptReader.h"

#include <OgreTextureUnitState.h>

#include <string>
#include <vector>

namespace live
{
// The scripts whose materials hold one of `samplers` (by object: a sampler defined again is a new one) or
// pass one of the shared parameter sets named `shared` to their programs.
std::vector<ScriptFile> scriptsUsing(const std::vector<Ogre::SamplerPtr>& samplers,
                                     const std::vector<std::string>& shared);
} // namespace live
