/*
 * Reads and shows the selection first, then hands the parts concerned to the script reloader.
 */
#include "Actions.h"

#include "Live/MaterialSelection.h"
#include "Live/ScriptReload.h"

namespace live
{
void reloadSelection(const SavedFile&, ReloadContext& context)
{
    context.selection.reload(context.problems);
    context.scripts.givenAnother(context.selection.parts());
}
} // namespace live
