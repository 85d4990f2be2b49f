#include "Actions.h"

#include "Live/Problems.h"

namespace live
{
// Problems are said once: saving the file again has nothing new to say.
void noteRestartNeeded(const SavedFile& file, ReloadContext& context)
{
    context.problems.report("locations " + file.name,
                            {{file.name, 0, "the resource locations take effect at the next start"}});
}
} // namespace live
