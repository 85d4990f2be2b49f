#include "FreedMemory.h"

#include <malloc.h>

namespace live
{
namespace
{
// glibc's own starting threshold, kept from then on.
const int LARGE_BLOCK = 128 * 1024;
} // namespace

void mapLargeBlocksApart()
{
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

void returnFreedMemory()
{
    malloc_trim(0);
}
} // namespace live
