// Types shared by the host libraries of this test SDK: its export macro and
// its own declaration of KX_SIMULATOR_TYPE, with other enumerator names and
// no fixed underlying type, as an SDK may declare it.
#ifndef KXSDK_KXTYPES_H
#define KXSDK_KXTYPES_H

#if defined(_WIN32)
#  define KXSDK_API __declspec(dllimport)
#else
#  define KXSDK_API __attribute__((visibility("default")))
#endif

enum KX_SIMULATOR_TYPE {
    KX_SIM_NONE,
    KX_SIM_VARNO,
    KX_SIM_RESERVED_2,
    KX_SIM_DORVIK,
    KX_SIM_RUNDO,
    KX_SIM_TESVAN,
    KX_SIM_RESERVED_6,
    KX_SIM_RESERVED_7
};

// An inline helper that ignores its parameter, as SDK headers have: a warning
// under -Wextra or /W4 that is the host's own and must not fail the library's
// build with warnings as errors.
inline int KxSdkVersion(int reserved)
{
    return 3;
}

// The private part of every class of this SDK: opaque storage at least as
// large as the objects of the libraries behind it (in the tests, the
// stand-ins), whose private members are their own business.
struct KxOpaque {
    void* words[4];
};

#endif
