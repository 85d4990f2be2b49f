#include "Actions.h"

#include "Live/MaterialSelection.h"

namespace live
{
void reloadSelection(const SavedFile&, ReloadContext& context)
{
    context.selection.reload(context.problems);
}
} // namespace live
