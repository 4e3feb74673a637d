// The library's stack cookie as loaded: by the time a host calls, the
// cookie that the DLL's load configuration names holds a value of its own,
// not the one on disk, whether the loader (Wine's does) or the DLL's entry
// point set it; and the guard dispatch pointer leads somewhere.
// Usage: loaded_cookie DLL_NAME
#include "entry/windows/security_cookie.h"
#include "simreportcheck/check_sim_report.h"
#include "tests/msvc/print.h"

extern "C" const unsigned char* __stdcall GetModuleHandleA(const char* name);

namespace {

// Offsets in the PE headers and in IMAGE_LOAD_CONFIG_DIRECTORY64.
constexpr unsigned int kNewHeaderOffset = 0x3C;
constexpr unsigned int kOptionalHeaderOffset = 4 + 20;
constexpr unsigned int kLoadConfigEntryOffset = kOptionalHeaderOffset + 112 + 10 * 8;
constexpr unsigned int kSecurityCookieOffset = 0x58;
constexpr unsigned int kGuardDispatchOffset = 0x78;

template <class T>
T At(const unsigned char* address)
{
    T value;
    __builtin_memcpy(&value, address, sizeof value);
    return value;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        Print("usage: loaded_cookie DLL_NAME\n");
        return 2;
    }
    // As a host calls it, here with nothing to check (answered at once).
    int warnings = 0;
    auto checkedType = static_cast<KX_SIMULATOR_TYPE>(0);
    if (CheckSimReport(0, nullptr, checkedType, nullptr, warnings, checkedType) != 0) {
        Print("a call without a database name and a text answered 1\n");
        return 1;
    }
    const unsigned char* image = GetModuleHandleA(argv[1]);
    if (image == nullptr) {
        Print("%s is not loaded\n", argv[1]);
        return 1;
    }
    const unsigned char* headers = image + At<unsigned int>(image + kNewHeaderOffset);
    const unsigned int loadConfig = At<unsigned int>(headers + kLoadConfigEntryOffset);
    if (loadConfig == 0) {
        Print("%s has no load configuration\n", argv[1]);
        return 1;
    }
    const auto* cookie = At<const SecurityCookie*>(image + loadConfig + kSecurityCookieOffset);
    const auto* dispatch = At<void* const*>(image + loadConfig + kGuardDispatchOffset);
    int failed = 0;
    if (*cookie == kSecurityCookieOnDisk || *cookie == 0) {
        Print("%s: its stack cookie still holds 0x%llx\n", argv[1], *cookie);
        failed = 1;
    }
    if (dispatch == nullptr || *dispatch == nullptr) {
        Print("%s: no guard dispatch routine\n", argv[1]);
        failed = 1;
    }
    if (failed == 0) {
        Print("%s: stack cookie 0x%llx, guard dispatch at %p\n", argv[1], *cookie, *dispatch);
    }
    return failed;
}
