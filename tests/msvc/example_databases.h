// The example databases as constant data for the MSVC-ABI stand-in, by
// their paths from the examples' folder (written at build time by
// write_databases).
#ifndef TESTS_MSVC_EXAMPLE_DATABASES_H
#define TESTS_MSVC_EXAMPLE_DATABASES_H

#include "standin/msvc/database.h"

struct ExampleDatabase {
    const char* example;  // such as "varno/pass.json"
    const msvcstandin::DatabaseData* database;
};

extern const ExampleDatabase kExampleDatabases[];
extern const unsigned int kExampleDatabaseCount;

#endif
