// The registry of the checked reports. Each report is written here once: the
// simulator type value that reaches it, its simulator word (which names its
// check-info object), its checker function and its table. The entry point's
// switch, the catalogue, simcheck's words, the fuzz seeds, the benchmark and
// the tests take their lists of reports from here.
#ifndef CHECKERS_REGISTRY_H
#define CHECKERS_REGISTRY_H

#include "checkers/dorvik_report.h"
#include "checkers/report.h"
#include "checkers/rundo_report.h"
#include "checkers/tesvan_report.h"
#include "checkers/varno_report.h"

namespace checks {

// Types 0 to kTypeCount - 1 are known; those no report below names pass
// without a check, and every other value fails.
inline constexpr int kTypeCount = 8;

inline constexpr Report kVarnoReport{1, "varno", "CheckVarnoReport", kVarnoRows, GivenText::EmptiedFirst};
inline constexpr Report kDorvikReport{3, "dorvik", "CheckDorvikReport"};
inline constexpr Report kRundoReport{4, "rundo", "CheckRundoReport", kRundoRows};
inline constexpr Report kTesvanReport{5, "tesvan", "CheckTesvanReport", kTesvanRows};
inline constexpr Report kPelgoReport{kNoType, "pelgo", "CheckPelgoReport", kPelgoRows};
inline constexpr Report kDorvikItemsReport{kNoType, "dorvik", "CheckDorvikReportItems", kDorvikRows};

// Every report: those a type reaches, in the order of their types, then the
// others.
inline constexpr const Report* kRegistry[] = {&kVarnoReport,  &kDorvikReport, &kRundoReport,
                                              &kTesvanReport, &kPelgoReport,  &kDorvikItemsReport};

}  // namespace checks

#endif
