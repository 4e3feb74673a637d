// The simulator kinds of the test SDK: the host's own declaration of
// KX_SIMULATOR_TYPE, with names of its own and the range of an int.
#ifndef KXODB_KXSIMULATOR_H
#define KXODB_KXSIMULATOR_H

enum KX_SIMULATOR_TYPE {
    KX_SIM_UNKNOWN = -1,
    KX_SIM_GENERIC = 0,
    KX_SIM_VARNO = 1,
    KX_SIM_RESERVED_2 = 2,
    KX_SIM_DORVIK = 3,
    KX_SIM_RUNDO = 4,
    KX_SIM_TESVAN = 5,
    KX_SIM_RESERVED_6 = 6,
    KX_SIM_RESERVED_7 = 7,
    KX_SIM_FORCE_INT = 0x7fffffff
};

// An inline helper that ignores its parameter, as SDK headers have: a
// warning under -Wextra or /W4 that is the host's, and must not fail the
// library's build with warnings as errors.
inline int KxSimulatorRevision(int reserved)
{
    return 3;
}

#endif
