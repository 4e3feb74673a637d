// The registry of the checked reports. Each report is written here once: the
// simulator type value that reaches it, its simulator word (which names its
// check-info object), its checker function and its table. The entry point's
// switch, the catalogue, simcheck's words, the fuzz seeds, the benchmark and
// the tests take their lists of reports from here.
//
// A checker answers 0 when nothing fatal was found and 1 when something
// fatal was found or the report could not be checked. It sets *warnings to 0
// first and, where its table says so, to 1 for shortcomings that the import
// can live with.
#ifndef CHECKERS_REPORT_CHECKERS_H
#define CHECKERS_REPORT_CHECKERS_H

#include "checkers/dorvik_report.h"
#include "checkers/report_rows.h"
#include "checkers/rundo_report.h"
#include "checkers/tesvan_report.h"
#include "checkers/varno_report.h"

#include <span>

class CkxODB;
class CkxString;
class CkxGenericObject;

// "__initial_" + word + "_report_check_info__", spelt out when the registry
// is compiled. A word too long for it does not compile.
class ObjectName {
public:
    constexpr explicit ObjectName(const char* word) : text_{}
    {
        Append("__initial_");
        Append(word);
        Append("_report_check_info__");
    }
    constexpr const char* Text() const { return text_; }

private:
    constexpr void Append(const char* part)
    {
        for (; *part != '\0'; ++part) {
            text_[length_++] = *part;
        }
    }

    char text_[64];
    unsigned int length_ = 0;
};

// Whether the checker empties the caller's text before it asks the database
// anything (and so requires a text first).
enum class Text { Extended, EmptiedFirst };

// The simulator type of a report that no type value reaches.
inline constexpr int kNoType = -1;

struct Report {
    constexpr Report(int reachedBy, const char* simulatorWord, const char* function, std::span<const Row> table = {},
                     Text textFirst = Text::Extended)
        : type(reachedBy), word(simulatorWord), objectName(simulatorWord), checker(function), rows(table),
          emptiesText(textFirst == Text::EmptiedFirst)
    {
    }

    int type;
    const char* word;
    ObjectName objectName;
    const char* checker;  // the checker function's name
    // Empty: the checker only proves that the database is ready.
    std::span<const Row> rows;
    bool emptiesText;
};

// Types 0 to kTypeCount - 1 are known; those no report below names pass
// without a check, and every other value fails.
inline constexpr int kTypeCount = 8;

int CheckVarnoReport(CkxODB* database, CkxString* messages, int* warnings);
int CheckDorvikReport(CkxODB* database, CkxString* messages, int* warnings);
int CheckRundoReport(CkxODB* database, CkxString* messages, int* warnings, int* wrongType);
int CheckTesvanReport(CkxODB* database, CkxString* messages, int* warnings);
int CheckPelgoReport(CkxODB* database, CkxString* messages, int* warnings, int* wrongType);
int CheckDorvikReportItems(CkxODB* database, CkxString* messages, int* warnings);

inline constexpr Report kVarnoReport{1, "varno", "CheckVarnoReport", kVarnoRows, Text::EmptiedFirst};
inline constexpr Report kDorvikReport{3, "dorvik", "CheckDorvikReport"};
inline constexpr Report kRundoReport{4, "rundo", "CheckRundoReport", kRundoRows};
inline constexpr Report kTesvanReport{5, "tesvan", "CheckTesvanReport", kTesvanRows};
inline constexpr Report kPelgoReport{kNoType, "pelgo", "CheckPelgoReport", kPelgoRows};
inline constexpr Report kDorvikItemsReport{kNoType, "dorvik", "CheckDorvikReportItems", kDorvikRows};

// Every report: those a type reaches, in the order of their types, then the
// others.
inline constexpr const Report* kReports[] = {&kVarnoReport,  &kDorvikReport, &kRundoReport,
                                             &kTesvanReport, &kPelgoReport,  &kDorvikItemsReport};

// 0 when the "STREAMS" value of `info` is no wider than `maxStreams`, 1 when
// it is wider or holds no usable stream information.
int CheckStreamWidth(int maxStreams, CkxGenericObject* info, CkxString* messages);

#endif
