// Loads a DLL and prints its stack protector guard as loaded, which the DLL
// sets when it is loaded (entry/windows/stack_guard.cpp): a run that prints
// the value on disk, or the same value as another run, finds it unset.
// Usage: loaded_guard DLL OFFSET   (OFFSET: the guard's, from the image base, in hex)
#include <windows.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: loaded_guard DLL OFFSET\n");
        return 2;
    }
    // Its own folder first, where the DLLs it imports may be.
    HMODULE module = LoadLibraryExA(argv[1], nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (module == nullptr) {
        std::fprintf(stderr, "loaded_guard: %s does not load (error %lu)\n", argv[1], GetLastError());
        return 1;
    }
    const std::uintptr_t offset = std::strtoull(argv[2], nullptr, 16);
    std::uintptr_t guard = 0;
    std::memcpy(&guard, reinterpret_cast<const char*>(module) + offset, sizeof guard);
    std::printf("%016" PRIxPTR "\n", guard);
    return 0;
}
