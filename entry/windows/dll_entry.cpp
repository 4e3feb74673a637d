// The DLL's entry point for builds that link no C runtime start-up
// (SIMREPORTCHECK_OWN_DLL_ENTRY). The library itself has nothing to set up
// or tear down; the one thing a C runtime's start-up would do for it is to
// give the stack cookie its random value before any checked function runs.
#include "entry/windows/security_cookie.h"

namespace {

constexpr unsigned long kProcessAttach = 1;

}  // namespace

extern "C" int _DllMainCRTStartup(void*, unsigned long reason, void*)
{
    if (reason == kProcessAttach) {
        __security_init_cookie();
    }
    return 1;
}
