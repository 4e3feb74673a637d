// The stack cookie for builds without a Microsoft C runtime. Windows' and
// Wine's loaders give it a random value before the entry point runs when
// the load configuration names it; __security_init_cookie covers a loader
// that does not, from what needs no import: the time-stamp counter and
// where the image and the stack were placed.
#include "entry/windows/security_cookie.h"

extern "C" {
// The linker's symbol at the start of the image.
extern const char __ImageBase;
unsigned long long __rdtsc();
void __fastfail(unsigned int code);
}

SecurityCookie __security_cookie = kSecurityCookieOnDisk;

namespace {

// The code Windows reports for an overwritten stack cookie.
constexpr unsigned int kFastFailStackCookieCheckFailure = 2;
// As a C runtime does: the top 16 bits stay clear, so that a copied
// string's terminating zero cannot end a matching cookie.
constexpr SecurityCookie kCookieBits = 0x0000FFFFFFFFFFFF;

// Spreads every input bit over the whole word (SplitMix64's finaliser).
SecurityCookie Mix(SecurityCookie value)
{
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

}  // namespace

void __security_check_cookie(SecurityCookie frameCookie)
{
    if (frameCookie != __security_cookie) {
        __fastfail(kFastFailStackCookieCheckFailure);
    }
}

// Not itself checked: it changes the value a check would compare.
__attribute__((no_stack_protector)) void __security_init_cookie()
{
    if (__security_cookie != kSecurityCookieOnDisk) {
        return;
    }
    const char onStack = 0;
    SecurityCookie cookie = Mix(__rdtsc() ^ reinterpret_cast<SecurityCookie>(&onStack) ^
                                Mix(reinterpret_cast<SecurityCookie>(&__ImageBase))) &
                            kCookieBits;
    if (cookie == kSecurityCookieOnDisk || cookie == 0) {
        cookie = kSecurityCookieOnDisk + 1;
    }
    __security_cookie = cookie;
}
