// Which checker answers for which simulator type.
#ifndef ENTRY_DISPATCH_TABLE_H
#define ENTRY_DISPATCH_TABLE_H

class CkxODB;
class CkxString;

// Every checker seen through one signature; only the rundo checker uses
// `wrongType`.
using ReportChecker = int (*)(CkxODB* database, CkxString* messages, int* warnings, int* wrongType);

// The known types are 0 to kTypeCount - 1.
inline constexpr unsigned int kTypeCount = 8;

// Indexed by type; null for a known type that passes unchecked.
extern const ReportChecker kReportCheckers[kTypeCount];

struct DispatchEntry {
    bool known;
    ReportChecker checker;  // null: a known type that passes unchecked
};

// The entry for a simulator type taken as an unsigned number; every value
// from kTypeCount up is unknown. Inline: it is on every call's path.
inline DispatchEntry DispatchFor(unsigned int simulatorType)
{
    if (simulatorType >= kTypeCount) {
        return DispatchEntry{false, nullptr};
    }
    return DispatchEntry{true, kReportCheckers[simulatorType]};
}

#endif
