// The executable's own malloc family takes the place of the C library's for everything loaded into the
// process: the engine allocates with malloc directly, the C++ library's operator new calls malloc, and
// the GL driver's threads do too. Each call is counted and handed on to the C library's allocator, so
// memory use and speed stay those of the real allocator.
#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

extern "C"
{
    void* __libc_malloc(size_t size);
    void* __libc_calloc(size_t count, size_t size);
    void* __libc_realloc(void* pointer, size_t size);
    void* __libc_memalign(size_t alignment, size_t size);
    void __libc_free(void* pointer);
}

namespace
{
std::atomic<unsigned long long> allocations{0};

void countOne()
{
    allocations.fetch_add(1, std::memory_order_relaxed);
}

bool isPowerOfTwo(size_t value)
{
    return value != 0 && (value & (value - 1)) == 0;
}
} // namespace

unsigned long long allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

extern "C"
{
    void* malloc(size_t size) noexcept
    {
        countOne();
        return __libc_malloc(size);
    }

    void* calloc(size_t count, size_t size) noexcept
    {
        countOne();
        return __libc_calloc(count, size);
    }

    // A realloc to size 0 only frees.
    void* realloc(void* pointer, size_t size) noexcept
    {
        if (size != 0)
            countOne();
        return __libc_realloc(pointer, size);
    }

    void free(void* pointer) noexcept
    {
        __libc_free(pointer);
    }

    void* memalign(size_t alignment, size_t size) noexcept
    {
        countOne();
        return __libc_memalign(alignment, size);
    }

    void* aligned_alloc(size_t alignment, size_t size) noexcept
    {
        return memalign(alignment, size);
    }

    int posix_memalign(void** result, size_t alignment, size_t size) noexcept
    {
        if (!isPowerOfTwo(alignment) || alignment % sizeof(void*) != 0)
            return EINVAL;
        void* pointer = memalign(alignment, size);
        if (!pointer)
            return ENOMEM;
        *result = pointer;
        return 0;
    }

    void* valloc(size_t size) noexcept
    {
        return memalign(static_cast<size_t>(sysconf(_SC_PAGESIZE)), size);
    }
}
