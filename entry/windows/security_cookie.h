// The stack cookie of builds without a Microsoft C runtime: the names and
// calls that code compiled with /GS expects of the runtime.
#pragma once

using SecurityCookie = unsigned long long;

extern "C" {
// Holds the value below on disk, which a loader or __security_init_cookie
// replaces when the DLL is loaded.
extern SecurityCookie __security_cookie;
// Called by a /GS function before it returns; ends the process at once
// when the frame's cookie has been overwritten.
void __security_check_cookie(SecurityCookie frameCookie);
// Gives the cookie a random value, unless a loader already did.
void __security_init_cookie();
}

// The value that loaders and scanners recognise as "not yet set".
constexpr SecurityCookie kSecurityCookieOnDisk = 0x00002B992DDFA232;
