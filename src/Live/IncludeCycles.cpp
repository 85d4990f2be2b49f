/*
 * Splices a program's source afresh through its own group and throws the first refusal, a cycle
 * ahead of an unnamed include; a missing included file is not refused here.
 */
#include "IncludeCycles.h"

#include "Includes.h"

#include <OgreException.h>
#include <OgreGpuProgram.h>

namespace live
{
void refuseBrokenIncludes(const std::string& file, const Ogre::Resource* resource)
{
    // A null resource fails the cast too, and returns before anything is read.
    const auto* program = dynamic_cast<const Ogre::GpuProgram*>(resource);
    if (!program || program->getSourceFile() != file)
        return;
    const SplicedSource source = splice(file, sourceReader(program->getGroup()));
    const std::optional<Problem> refused = source.cycle     ? source.cycle
                                           : source.unnamed ? source.unnamed
                                                            : versionNamedNone(source);
    if (refused)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, refused->diagnostic(), "live::refuseBrokenIncludes");
}
} // namespace live
