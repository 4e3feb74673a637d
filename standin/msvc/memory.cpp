// Every module of the MSVC-ABI edition's tests brings its own operator new
// and delete: Wine's vcruntime140 and ucrtbase export none. Out of memory
// in a test stand-in ends the program.
#include "standin/msvc/c_runtime.h"

namespace {

void* Allocate(size_t size)
{
    void* block = malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        abort();
    }
    return block;
}

}  // namespace

void* operator new(size_t size)
{
    return Allocate(size);
}

void* operator new[](size_t size)
{
    return Allocate(size);
}

void operator delete(void* block) noexcept
{
    free(block);
}

void operator delete[](void* block) noexcept
{
    free(block);
}

void operator delete(void* block, size_t) noexcept
{
    free(block);
}

void operator delete[](void* block, size_t) noexcept
{
    free(block);
}
