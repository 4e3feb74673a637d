// Which checker answers for which simulator type.
#ifndef ENTRY_DISPATCH_TABLE_H
#define ENTRY_DISPATCH_TABLE_H

class CkxODB;
class CkxString;

// Every checker seen through one signature; only the rundo checker uses
// `wrongType`.
using ReportChecker = int (*)(CkxODB* database, CkxString* messages, int* warnings, int* wrongType);

struct DispatchEntry {
    bool known;
    ReportChecker checker;  // null: a known type that passes unchecked
};

// The entry for a simulator type taken as an unsigned number; every value
// above 7 is unknown.
DispatchEntry DispatchFor(unsigned int simulatorType);

#endif
