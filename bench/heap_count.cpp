// Counts heap allocations at the C allocator rather than at operator new:
// the stand-in's texts and lists allocate with malloc and realloc, and
// operator new allocates through malloc too, so one count catches both, in
// the shared libraries as well. glibc only: the blocks come from its own
// allocator, so glibc's free releases them.
#include "bench/heap_count.h"

#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {

unsigned long long allocations = 0;

}  // namespace

extern "C" void* malloc(std::size_t size) noexcept
{
    ++allocations;
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept
{
    ++allocations;
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) noexcept
{
    ++allocations;
    return __libc_realloc(block, size);
}

unsigned long long HeapAllocations()
{
    return allocations;
}
