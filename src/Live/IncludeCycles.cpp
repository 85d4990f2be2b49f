#include "IncludeCycles.h"

#include "Includes.h"

#include <OgreException.h>
#include <OgreGpuProgram.h>

namespace live
{
void refuseIncludeCycle(const std::string& file, const Ogre::Resource* resource)
{
    const auto* program = dynamic_cast<const Ogre::GpuProgram*>(resource);
    if (!program || program->getSourceFile() != file)
        return;
    const SplicedSource source = splice(file, sourceReader(program->getGroup()));
    if (source.cycle)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, source.cycle->said(), "live::refuseIncludeCycle");
}
} // namespace live
