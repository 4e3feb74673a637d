// The vocabulary in which every checker's table is written, and the frame
// that runs a table. A checker is a ReportCheck and nothing else.
#ifndef CHECKERS_REPORT_ITEM_H
#define CHECKERS_REPORT_ITEM_H

#include <span>

class CkxODB;
class CkxString;

// What a finding does besides writing its message.
enum Effect : unsigned int {
    kNoEffect = 0,
    kFatal = 1u << 0,      // the checker answers 1
    kWarn = 1u << 1,       // *warnings := 1
    kWrongType = 1u << 2,  // *wrongType := 1
    kReplace = 1u << 3,    // the message replaces the text instead of extending it
    kStop = 1u << 4,       // the checker returns at once
};

struct Finding {
    const char* message = nullptr;  // null: nothing is written
    unsigned int effects = kNoEffect;
};

enum class Probe {
    // `key` present, or failing that `alternateKey` (looked up without a
    // Clear between the two). Absent: `whenAbsent`. Present: `nested` rows.
    Key,
    // CheckStreamWidth with `streamLimit`; it writes its own messages, and a
    // failure does `whenAbsent`.
    StreamWidth,
    // `key` absent: `whenAbsent`. Present but not a text: `whenNotText`. A
    // text holding one of `needles` (tried in order, first hit wins):
    // `whenTextHasNeedle`.
    UnitsText,
    // `key` and `alternateKey` looked up in turn, each after a Clear; the
    // finding is `whenPair[2 * firstPresent + secondPresent]`.
    KeyPair,
    // No lookup: the `nested` rows are always walked. Lets checkers share rows.
    Group,
};

struct ReportItem {
    Probe probe = Probe::Key;
    const char* key = nullptr;
    const char* alternateKey = nullptr;
    Finding whenAbsent;
    std::span<const ReportItem> nested;
    int streamLimit = 0;
    Finding whenNotText;
    std::span<const char* const> needles;
    Finding whenTextHasNeedle;
    Finding whenPair[4];
};

struct ReportCheck {
    // Null for a checker that stops once the database proves ready.
    const char* objectName;
    // The text is required before anything else and emptied at once.
    bool emptiesText;
    std::span<const ReportItem> items;
};

// Every checker's table, for the catalogue and the tests.
extern const ReportCheck kVarnoReportCheck;
extern const ReportCheck kRundoReportCheck;
extern const ReportCheck kPelgoReportCheck;
extern const ReportCheck kTesvanReportCheck;
extern const ReportCheck kDorvikReportCheck;
extern const ReportCheck kDorvikItemsReportCheck;

// Runs `check` against the database: readiness, the check-info object, its
// copy and the walk over the items. `wrongType` may be null when no item has
// the kWrongType effect.
int RunReportCheck(const ReportCheck& check, CkxODB* database, CkxString* messages, int* warnings, int* wrongType);

#endif
