// The MSVC-ABI stand-in's databases: constant data registered under a
// database id, written from the main stand-in's stored documents
// (tests/msvc/write_databases.cpp).
#ifndef STANDIN_MSVC_DATABASE_H
#define STANDIN_MSVC_DATABASE_H

#include "host/odb.h"

namespace msvcstandin {

enum class ValueKind { Text, Number, List, Other };

struct ValueData {
    ValueKind kind;
    // A text; for a list its entries back to back, each ending in a NUL,
    // `listBytes` in all.
    const char* text;
    unsigned int listBytes;
    unsigned int entryCount;
    // What GetLength answers for a list, at least entryCount.
    unsigned int reportedLength;
};

struct KeyData {
    const char* key;
    ValueData value;
};

struct ObjectData {
    const char* name;
    const KeyData* keys;
    unsigned int keyCount;
    bool invalid;      // its copy answers IsValid 0
    bool unavailable;  // ObjectExists reports it, InstantiateObject yields nothing
};

struct DatabaseData {
    bool valid;
    bool open;
    bool opens;
    bool ready;
    const ObjectData* objects;
    unsigned int objectCount;
};

// A CkxODB constructed with `databaseId` and no databaseName answers from
// `data`, which must outlive it; any other is not valid. Answers false when
// the registry is full.
KXODB_API bool RegisterDatabase(unsigned int databaseId, const DatabaseData* data);
// Objects handed out by InstantiateObject belong to their database; this
// counts those destroyed by anyone else since load.
KXODB_API unsigned long long ForeignReleases();

}  // namespace msvcstandin

#endif
