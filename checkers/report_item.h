// The vocabulary in which every checker's table is written. A checker is a
// ReportCheck and nothing else; checkers/check_frame.h runs one.
#ifndef CHECKERS_REPORT_ITEM_H
#define CHECKERS_REPORT_ITEM_H

#include <span>

// What a finding does besides writing its message.
enum Effect : unsigned int {
    kNoEffect = 0,
    kFatal = 1u << 0,      // the checker answers 1
    kWarn = 1u << 1,       // *warnings := 1
    kWrongType = 1u << 2,  // *wrongType := 1
    kReplace = 1u << 3,    // the message replaces the text instead of extending it
    kStop = 1u << 4,       // the checker returns at once; only with kFatal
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
    // failure does `whenStreamTestFails`.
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
    // Only on Key and Group rows.
    std::span<const ReportItem> nested;
    int streamLimit = 0;
    Finding whenStreamTestFails;
    Finding whenNotText;
    std::span<const char* const> needles;
    Finding whenTextHasNeedle;
    Finding whenPair[4];
};

struct ReportCheck {
    const char* objectName = nullptr;
    // The text is required before anything else and emptied at once.
    bool emptiesText = false;
    // Reads no check-info object: the answer is known once the database
    // proves ready. Such a check has neither object name nor items.
    bool stopsWhenReady = false;
    std::span<const ReportItem> items;
};

// Every checker's table, for the catalogue and the tests.
extern const ReportCheck kVarnoReportCheck;
extern const ReportCheck kRundoReportCheck;
extern const ReportCheck kPelgoReportCheck;
extern const ReportCheck kTesvanReportCheck;
extern const ReportCheck kDorvikReportCheck;
extern const ReportCheck kDorvikItemsReportCheck;

// Every finding a row holds, whatever its probe.
struct RowFindings {
    Finding all[8];
};

constexpr RowFindings FindingsOf(const ReportItem& item)
{
    return {{item.whenAbsent, item.whenStreamTestFails, item.whenNotText, item.whenTextHasNeedle, item.whenPair[0],
             item.whenPair[1], item.whenPair[2], item.whenPair[3]}};
}

// Every effect that some finding of the table has.
constexpr unsigned int EffectsIn(std::span<const ReportItem> items)
{
    unsigned int effects = kNoEffect;
    for (const ReportItem& item : items) {
        for (const Finding& finding : FindingsOf(item).all) {
            effects |= finding.effects;
        }
        effects |= EffectsIn(item.nested);
    }
    return effects;
}

// What the walk gives no meaning to. The frame refuses such a table when it
// is compiled, so that no test has to show what the walk would do with it.

consteval bool EveryStopIsFatal(std::span<const ReportItem> items)
{
    for (const ReportItem& item : items) {
        for (const Finding& finding : FindingsOf(item).all) {
            if ((finding.effects & kStop) != 0 && (finding.effects & kFatal) == 0) {
                return false;
            }
        }
        if (!EveryStopIsFatal(item.nested)) {
            return false;
        }
    }
    return true;
}

consteval bool OnlyKeyAndGroupRowsNest(std::span<const ReportItem> items)
{
    for (const ReportItem& item : items) {
        if (!item.nested.empty() && item.probe != Probe::Key && item.probe != Probe::Group) {
            return false;
        }
        if (!OnlyKeyAndGroupRowsNest(item.nested)) {
            return false;
        }
    }
    return true;
}

consteval bool StopsWhenReadyAlone(const ReportCheck& check)
{
    return check.stopsWhenReady ? check.objectName == nullptr && check.items.empty() : check.objectName != nullptr;
}

#endif
