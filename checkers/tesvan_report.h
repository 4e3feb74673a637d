// The tesvan report's table (simulator type 5): without an output index
// nothing else is worth reading; component data and stream summary should
// be there.
#ifndef CHECKERS_TESVAN_REPORT_H
#define CHECKERS_TESVAN_REPORT_H

#include "checkers/report_rows.h"

namespace checks {

inline constexpr Row kTesvanRows[] = {
    Stop("OUTPUT INDEX CHECK", "Output Index missing from report.\n"),
    Warns("COMPONENT DATA", "Component information missing from report.\n"),
    Warns("WEIGHT RATES", "Component flowrate information missing from report.\n"),
    FatalAndWarns("STREAM SUMMARY", "Stream information missing from report.\n"),
};

}  // namespace checks

#endif
