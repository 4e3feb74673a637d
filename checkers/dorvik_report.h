// The complete table of the dorvik report (simulator type 3). The dorvik
// checker stops once the database is ready and runs none of it; only
// CheckDorvikReportItems, which no type reaches, does.
#ifndef CHECKERS_DORVIK_REPORT_H
#define CHECKERS_DORVIK_REPORT_H

#include "checkers/report_rows.h"

namespace checks {

namespace dorvik_rows {

inline constexpr const char* kMolarUnits[] = {"mol", "Mol", "MOL"};

inline constexpr Row kDistillation[] = {
    KeyPair("MOLE PROFILE", "MASS PROFILE", Nothing(), Nothing(),
            Fatal("Distillation Profile in molar basis and not mass.\n"),
            Warns("Molar and Mass based distillation profiles present.\n"
                  " Please only use mass basis distillation profile\n")),
};

}  // namespace dorvik_rows

inline constexpr Row kDorvikRows[] = {
    Fatal("OVERALL CHECK", "Overall section missing from report.\n").Replacing(),
    Warns("COMPONENT NAME", "Component information missing from report.\n"),
    Fatal("EQUIPMENT NAME", "No equipment present in report.  Can not proceed.\n"),
    StreamWidth(5),
    UnitsText("FLOW UNITS", Warns("Component flowrates not present in report.\n"),
              Notes("Component flowrate units error.\n"), dorvik_rows::kMolarUnits,
              Warns("Component flowrates are molar, not mass bassed.\n")),
    When("DISTIL PRESENT", dorvik_rows::kDistillation),
};

}  // namespace checks

#endif
