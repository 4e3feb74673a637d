// Check-info objects in which every key a checker looks up is present, as
// a host would fill them for a complete report, made from the reports' facts
// rather than the library's tables, so that a wrong table shows.
#ifndef TESTS_LIBRARY_REPORT_OBJECTS_H
#define TESTS_LIBRARY_REPORT_OBJECTS_H

#include "tests/support/report_facts.h"

#include "standin/document_builder.h"

#include <string>

namespace librarytest {

inline const std::string kVarnoObject = reportfacts::kVarno.objectName;
inline const std::string kRundoObject = reportfacts::kRundo.objectName;
inline const std::string kPelgoObject = reportfacts::kPelgo.objectName;
inline const std::string kTesvanObject = reportfacts::kTesvan.objectName;
inline const std::string kDorvikObject = reportfacts::kDorvik.objectName;

// Every key of the report present, as a number unless its fact names a
// text, and as many streams as its limit lets through.
standin::CheckInfo CompleteInfo(const reportfacts::ReportFacts& report);
// Five streams: as wide as a varno report may be.
standin::CheckInfo CompleteVarnoInfo();
// Four streams, and "RUNDO BUILD NUMBER" as the version key.
standin::CheckInfo CompleteRundoInfo();
// Four streams, and "PELGO VERSION".
standin::CheckInfo CompletePelgoInfo();
standin::CheckInfo CompleteTesvanInfo();
// Five streams, mass flow units, a mass distillation profile.
standin::CheckInfo CompleteDorvikInfo();

// One database holding a complete object for every checker.
standin::DocumentBuilder CompleteDatabase();

}  // namespace librarytest

#endif
