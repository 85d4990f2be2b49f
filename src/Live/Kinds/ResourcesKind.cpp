#include "Actions.h"

#include "Live/Problems.h"
#include "Overlay/Notices.h"

namespace live
{
// Said once: the window keeps the message, and the next save has nothing new to say.
void noteRestartNeeded(const SavedFile& file, ReloadContext& context)
{
    if (context.notices.message(file.name).empty())
        context.problems.failed(file.name, "the resource locations take effect at the next start");
}
} // namespace live
