// The check-info objects and their keys, written out in the order in which a
// check with every key present looks them up. The baselines walk these
// lists; the databases with every key present are filled from them.
#ifndef BENCH_REPORT_KEYS_H
#define BENCH_REPORT_KEYS_H

inline constexpr const char* kVarnoObject = "__initial_varno_report_check_info__";
inline constexpr const char* kRundoObject = "__initial_rundo_report_check_info__";
inline constexpr const char* kTesvanObject = "__initial_tesvan_report_check_info__";
inline constexpr const char* kDorvikObject = "__initial_dorvik_report_check_info__";

inline constexpr const char* kStreamsKey = "STREAMS";

inline constexpr const char* kVarnoKeysBeforeStreams[] = {
    "FLOWSHEET SECTION",
    "PHYSICAL PROPERTIES SECTION",
    "PHYSICAL PROPERTIES COMPONENTS",
    "BLOCK INFO",
};

inline constexpr const char* kVarnoKeysAfterStreams[] = {
    "TOTAL STREAM PROPERTIES",
    "TOTAL MWMX",
    "TEMP",
    "PRES",
    "MASSVFRA",
    "MASSSFRA",
    "TOTAL VOLFLMX",
    "MIXED SUBSTREAM PROPERTIES",
    "VAPOR PHASE",
    "VAPOR MWMX",
    "VAPOR CPMX",
    "VAPOR KMX",
    "VAPOR MUMX",
    "LIQUID PHASE",
    "LIQUID VOLFLMX",
    "LIQUID MWMX",
    "LIQUID CPMX",
    "LIQUID MUMX",
    "LIQUID KMX",
    "LIQUID SIGMAMX",
};

// "RUNDO VERSION" is only looked up when "RUNDO BUILD NUMBER" is absent.
inline constexpr const char* kRundoAlternateVersionKey = "RUNDO VERSION";

inline constexpr const char* kRundoKeysBeforeStreams[] = {
    "RUNDO BUILD NUMBER",
    "SPECIFICATION CHECK",
};

inline constexpr const char* kRundoKeysAfterStreams[] = {
    "FEED CHECK",
    "COMPONENT MASS FRAC",
    "VAPOR CHECK",
    "VAPOR VISCOSITY",
    "LIGHT LIQUID CHECK",
    "LIGHT LIQUID VISCOSITY",
    "LIGHT LIQUID SURFACE TENSION",
    "HEAVY LIQUID CHECK",
    "HEAVY LIQUID VISCOSITY",
    "HEAVY LIQUID SURFACE TENSION",
};

inline constexpr const char* kTesvanKeys[] = {
    "OUTPUT INDEX CHECK",
    "COMPONENT DATA",
    "WEIGHT RATES",
    "STREAM SUMMARY",
};

// The dorvik check reads none of them; its database holds them all the same.
inline constexpr const char* kDorvikKeys[] = {
    "OVERALL CHECK", "COMPONENT NAME", "EQUIPMENT NAME", "FLOW UNITS", "DISTIL PRESENT", "MASS PROFILE",
};

// Stream limits of the checks, the widest section each lets through.
inline constexpr unsigned int kVarnoStreamLimit = 5;
inline constexpr unsigned int kRundoStreamLimit = 4;
inline constexpr unsigned int kDorvikStreamLimit = 5;

#endif
