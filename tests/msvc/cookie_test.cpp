// The stack cookie of builds without a Microsoft C runtime, linked into
// this program as into the library (whose cookie a loader sets first):
// __security_init_cookie gives it a value that is neither the one on disk
// nor zero, with the top 16 bits clear, and keeps it when called again; a
// matching frame cookie passes. With the argument "overwritten" the check
// gets a wrong frame cookie and must end the process on the spot.
#include "entry/windows/security_cookie.h"
#include "tests/msvc/print.h"

#include "standin/msvc/c_runtime.h"

int main(int argc, char** argv)
{
    if (__security_cookie != kSecurityCookieOnDisk) {
        Print("the cookie is 0x%llx before it was set, not 0x%llx\n", __security_cookie, kSecurityCookieOnDisk);
        return 1;
    }
    __security_init_cookie();
    const SecurityCookie cookie = __security_cookie;
    int failed = 0;
    if (cookie == kSecurityCookieOnDisk || cookie == 0 || (cookie >> 48) != 0) {
        Print("__security_init_cookie set 0x%llx\n", cookie);
        failed = 1;
    }
    __security_init_cookie();
    if (__security_cookie != cookie) {
        Print("a second __security_init_cookie changed the cookie to 0x%llx\n", __security_cookie);
        failed = 1;
    }
    __security_check_cookie(cookie);
    if (argc == 2 && strcmp(argv[1], "overwritten") == 0) {
        __security_check_cookie(cookie ^ 1);
        Print("__security_check_cookie returned for an overwritten cookie\n");
        return 0;
    }
    if (failed == 0) {
        Print("cookie set to 0x%llx, kept, and checked\n", cookie);
    }
    return failed;
}
