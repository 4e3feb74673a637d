// The MSVC-ABI test program's cases: every example database, as constant
// data, with what the native library answered for it, by simulator type
// (written at build time by write_cases).
#ifndef TESTS_MSVC_EXAMPLE_CASES_H
#define TESTS_MSVC_EXAMPLE_CASES_H

#include "standin/msvc/database.h"

struct ExampleCase {
    const char* example;  // such as "varno/pass.json"
    const msvcstandin::DatabaseData* database;
    int type;
    int result;
    int warnings;
    int checkedType;  // kUnwrittenType when the call left it alone
    const char* messages;
};

extern const ExampleCase kExampleCases[];
extern const unsigned int kExampleCaseCount;
// What checkedType holds before each call.
extern const int kUnwrittenType;

#endif
