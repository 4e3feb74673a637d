// The stack protector's guard and its failure, for the mingw-w64 DLL: in
// place of libssp's, whose random guard imports ADVAPI32. The guard is set
// when the DLL is loaded, before any of its functions runs, from what needs
// no import: the time-stamp counter and where the image and the stack were
// placed. Compiled without the stack protector: it changes the value a
// check would compare.
#include <windows.h>

#include <cstdint>

extern "C" {
// The linker's symbol at the start of the image.
extern const char __ImageBase;
}

namespace {

// As a C runtime does: the top 16 bits stay clear, so that a copied string's
// terminating zero cannot end a matching guard.
constexpr std::uintptr_t kGuardBits = 0x0000FFFFFFFFFFFF;
constexpr std::uintptr_t kGuardOnDisk = 0x00002B992DDFA232;

// Spreads every input bit over the whole word (SplitMix64's finaliser).
std::uintptr_t Mix(std::uintptr_t value)
{
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

}  // namespace

extern "C" {

std::uintptr_t __stack_chk_guard = kGuardOnDisk;

[[noreturn]] void __stack_chk_fail()
{
    // __fastfail, which this runtime's headers lack: the process ends with
    // STATUS_STACK_BUFFER_OVERRUN, no handler runs.
    asm volatile("int $0x29" : : "c"(FAST_FAIL_STACK_COOKIE_CHECK_FAILURE));
    __builtin_unreachable();
}

BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) {
        const char onStack = 0;
        std::uintptr_t guard = Mix(__builtin_ia32_rdtsc() ^ reinterpret_cast<std::uintptr_t>(&onStack) ^
                                   Mix(reinterpret_cast<std::uintptr_t>(&__ImageBase))) &
                               kGuardBits;
        __stack_chk_guard = guard == 0 ? kGuardOnDisk : guard;
    }
    return TRUE;
}
}
