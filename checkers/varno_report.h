// The varno report's table (simulator type 1): flowsheet, equipment, at most
// five streams and the total stream properties are required; most phase
// properties only warn.
#ifndef CHECKERS_VARNO_REPORT_H
#define CHECKERS_VARNO_REPORT_H

#include "checkers/report_rows.h"

namespace checks {

namespace varno_rows {

// Defined before kVarnoRows, which takes it as the nested rows of its section. Being inline, the
// array is one object however many sources include this header.
inline constexpr Row kPhysicalProperties[] = {
    Warns("PHYSICAL PROPERTIES COMPONENTS", "Component information missing from report.\n"),
};

// Fatal throughout: a gap in the total stream values, such as a missing TEMP, is not treated as
// something the import can live with.
inline constexpr Row kTotalStream[] = {
    Fatal("TOTAL MWMX", "Total molecular weight missing for streams.\n"),
    Fatal("TEMP", "Total stream temperature missing.\n"),
    Fatal("PRES", "Total stream pressure missing.\n"),
    Fatal("MASSVFRA", "Total stream vapor mass fraction missing.\n"),
    Fatal("MASSSFRA", "Total stream solid mass fraction missing.\n"),
    Fatal("TOTAL VOLFLMX", "Total volumetric flow missing.\n"),
};

// Warnings throughout, so a vapor phase that is present but empty yields four warning rows and no
// fatal one.
inline constexpr Row kVaporPhase[] = {
    Warns("VAPOR MWMX", "Vapor phase molecular weight missing.\n"),
    Warns("VAPOR CPMX", "Vapor specific heat capacity missing.  Value will be estimated.\n"),
    Warns("VAPOR KMX", "Vapor thermal conductivity missing.  Value will be estimated.\n"),
    Warns("VAPOR MUMX", "Vapor viscosity missing.  Value will be estimated.\n"),
};

// Mixed severities: changing the first row to Warns would let a report without a liquid flow rate
// through on this table's account.
inline constexpr Row kLiquidPhase[] = {
    Fatal("LIQUID VOLFLMX", "No liquid phase volumetric flow rate.\n"),
    Warns("LIQUID MWMX", "Liquid phase molecular weight missing.\n"),
    Warns("LIQUID CPMX", "Liquid specific heat capacity missing.  Value will be estimated.\n"),
    Warns("LIQUID MUMX", "Liquid viscosity missing.  Value will be estimated.\n"),
    Warns("LIQUID KMX", "Liquid thermal conductivity missing.  Value will be estimated.\n"),
    Warns("LIQUID SIGMAMX", "Surface tension missing.  Value will be estimated.\n"),
};

// The third argument attaches the rows for the phase's own properties; the severity of the phase
// row is separate from theirs, as a fatal LIQUID PHASE with mostly warning rows shows.
inline constexpr Row kMixedSubstream[] = {
    Warns("VAPOR PHASE", "No vapor phase specific information present.\n", kVaporPhase),
    Fatal("LIQUID PHASE", "No liquid phase specific information present.\n", kLiquidPhase),
};

}  // namespace varno_rows

inline constexpr Row kVarnoRows[] = {
    Fatal("FLOWSHEET SECTION", "Flowsheet section missing from report.\n").Replacing(),
    Warns("PHYSICAL PROPERTIES SECTION", "Physical property section missing from report.\n",
          varno_rows::kPhysicalProperties),
    Fatal("BLOCK INFO", "No equipment present in report.  Can not proceed.\n"),
    StreamWidth(5),
    Fatal("TOTAL STREAM PROPERTIES", "No information for total stream properties.\n", varno_rows::kTotalStream),
    Fatal("MIXED SUBSTREAM PROPERTIES", "No mixed substream properties information.\n", varno_rows::kMixedSubstream),
};

}  // namespace checks

#endif
