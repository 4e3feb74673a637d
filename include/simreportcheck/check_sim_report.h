// The one function of simreportcheck: may a simulator report be imported?
#ifndef SIMREPORTCHECK_CHECK_SIM_REPORT_H
#define SIMREPORTCHECK_CHECK_SIM_REPORT_H

#if defined(_WIN32)
#  if defined(SIMREPORTCHECK_BUILDING)
#    define SIMREPORTCHECK_API __declspec(dllexport)
#  else
#    define SIMREPORTCHECK_API __declspec(dllimport)
#  endif
#else
#  define SIMREPORTCHECK_API __attribute__((visibility("default")))
#endif

class CkxString;

// Simulator kinds; values outside 0 to 7 are unrecognised and fail the
// check. Declared here with a fixed 32-bit type, so that every 32-bit value
// is a valid value of the type.
//
// SIMREPORTCHECK_HOST_DECLARES_SIMULATOR_TYPE: the host's own headers declare
// KX_SIMULATOR_TYPE (it is the host's enumeration), so this header does not;
// include the host header that declares it first. The CMake package of a
// library built against such an SDK defines the macro for its users.
#if !defined(SIMREPORTCHECK_HOST_DECLARES_SIMULATOR_TYPE)
enum KX_SIMULATOR_TYPE : int {
    KX_SIMULATOR_UNCHECKED_0 = 0,
    KX_SIMULATOR_VARNO = 1,
    KX_SIMULATOR_UNCHECKED_2 = 2,
    KX_SIMULATOR_DORVIK = 3,
    KX_SIMULATOR_RUNDO = 4,
    KX_SIMULATOR_TESVAN = 5,
    KX_SIMULATOR_UNCHECKED_6 = 6,
    KX_SIMULATOR_UNCHECKED_7 = 7
};
#endif

// Checks the report whose check-info object is in the database named by
// `databaseId` and `databaseName`. Returns 1 when the report may be imported
// and 0 when it may not or cannot be checked. A checker that runs sets
// `warnings` (1: shortcomings the import can live with) and writes one line
// per shortcoming into `messages`. `checkedType` receives `simulatorType`
// for the values 0 to 7 and is left alone otherwise. Returns 0 at once, with
// nothing written, when `databaseName` and `messages` are both null.
SIMREPORTCHECK_API int CheckSimReport(unsigned int databaseId, char* databaseName, KX_SIMULATOR_TYPE simulatorType,
                                      CkxString* messages, int& warnings, KX_SIMULATOR_TYPE& checkedType);

#endif
