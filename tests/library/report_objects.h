// Check-info objects in which every key a checker looks up is present, as
// a host would fill them for a complete report. Written out here, not taken
// from the library's tables, so that a wrong table shows.
#ifndef TESTS_LIBRARY_REPORT_OBJECTS_H
#define TESTS_LIBRARY_REPORT_OBJECTS_H

#include "standin/document.h"

#include <string>

namespace librarytest {

inline const std::string kVarnoObject = "__initial_varno_report_check_info__";
inline const std::string kRundoObject = "__initial_rundo_report_check_info__";
inline const std::string kPelgoObject = "__initial_pelgo_report_check_info__";
inline const std::string kTesvanObject = "__initial_tesvan_report_check_info__";
inline const std::string kDorvikObject = "__initial_dorvik_report_check_info__";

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
standin::Document CompleteDatabase();

}  // namespace librarytest

#endif
