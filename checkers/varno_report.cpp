// Varno reports (simulator type 1): flowsheet, equipment, at most five
// streams and the total stream properties are required; most phase
// properties only warn.
#include "checkers/check_frame.h"
#include "checkers/report_checkers.h"

namespace {

// Nested under PHYSICAL PROPERTIES SECTION in kVarnoItems. Section and row both carry kWarn, so a
// gap in physical properties does not block an import by itself.
constexpr ReportItem kPhysicalPropertyRows[] = {
    {.key = "PHYSICAL PROPERTIES COMPONENTS", .whenAbsent = {"Component information missing from report.\n", kWarn}},
};

// Each row is kFatal, and none of the texts offers an estimate. The fractions asked for are vapor
// and solid; there is no row for a liquid fraction.
constexpr ReportItem kTotalStreamRows[] = {
    {.key = "TOTAL MWMX", .whenAbsent = {"Total molecular weight missing for streams.\n", kFatal}},
    {.key = "TEMP", .whenAbsent = {"Total stream temperature missing.\n", kFatal}},
    {.key = "PRES", .whenAbsent = {"Total stream pressure missing.\n", kFatal}},
    {.key = "MASSVFRA", .whenAbsent = {"Total stream vapor mass fraction missing.\n", kFatal}},
    {.key = "MASSSFRA", .whenAbsent = {"Total stream solid mass fraction missing.\n", kFatal}},
    {.key = "TOTAL VOLFLMX", .whenAbsent = {"Total volumetric flow missing.\n", kFatal}},
};

// Each gap here is a warning. The texts for CPMX, KMX and MUMX tell the user a value will be
// estimated; the one for MWMX makes no such promise.
constexpr ReportItem kVaporPhaseRows[] = {
    {.key = "VAPOR MWMX", .whenAbsent = {"Vapor phase molecular weight missing.\n", kWarn}},
    {.key = "VAPOR CPMX", .whenAbsent = {"Vapor specific heat capacity missing.  Value will be estimated.\n", kWarn}},
    {.key = "VAPOR KMX", .whenAbsent = {"Vapor thermal conductivity missing.  Value will be estimated.\n", kWarn}},
    {.key = "VAPOR MUMX", .whenAbsent = {"Vapor viscosity missing.  Value will be estimated.\n", kWarn}},
};

// Volumetric flow is the one fatal row: a liquid phase without LIQUID VOLFLMX fails the report,
// while a missing LIQUID SIGMAMX only warns.
constexpr ReportItem kLiquidPhaseRows[] = {
    {.key = "LIQUID VOLFLMX", .whenAbsent = {"No liquid phase volumetric flow rate.\n", kFatal}},
    {.key = "LIQUID MWMX", .whenAbsent = {"Liquid phase molecular weight missing.\n", kWarn}},
    {.key = "LIQUID CPMX", .whenAbsent = {"Liquid specific heat capacity missing.  Value will be estimated.\n", kWarn}},
    {.key = "LIQUID MUMX", .whenAbsent = {"Liquid viscosity missing.  Value will be estimated.\n", kWarn}},
    {.key = "LIQUID KMX", .whenAbsent = {"Liquid thermal conductivity missing.  Value will be estimated.\n", kWarn}},
    {.key = "LIQUID SIGMAMX", .whenAbsent = {"Surface tension missing.  Value will be estimated.\n", kWarn}},
};

// The phases are weighted differently: a report without a vapor phase gets a warning, one without
// a liquid phase fails. The nested arrays have to be defined above this one.
constexpr ReportItem kMixedSubstreamRows[] = {
    {.key = "VAPOR PHASE",
     .whenAbsent = {"No vapor phase specific information present.\n", kWarn},
     .nested = kVaporPhaseRows},
    {.key = "LIQUID PHASE",
     .whenAbsent = {"No liquid phase specific information present.\n", kFatal},
     .nested = kLiquidPhaseRows},
};

// The stream row has no key and a null text because the width test looks up STREAMS and writes its
// own message. With a limit of 5, a list of 5 passes (5 > 5 is false) and a list of 6 fails with
// "greater than 5 streams".
constexpr ReportItem kVarnoItems[] = {
    {.key = "FLOWSHEET SECTION", .whenAbsent = {"Flowsheet section missing from report.\n", kFatal | kReplace}},
    {.key = "PHYSICAL PROPERTIES SECTION",
     .whenAbsent = {"Physical property section missing from report.\n", kWarn},
     .nested = kPhysicalPropertyRows},
    {.key = "BLOCK INFO", .whenAbsent = {"No equipment present in report.  Can not proceed.\n", kFatal}},
    {.probe = Probe::StreamWidth, .streamLimit = 5, .whenStreamTestFails = {nullptr, kFatal}},
    {.key = "TOTAL STREAM PROPERTIES",
     .whenAbsent = {"No information for total stream properties.\n", kFatal},
     .nested = kTotalStreamRows},
    {.key = "MIXED SUBSTREAM PROPERTIES",
     .whenAbsent = {"No mixed substream properties information.\n", kFatal},
     .nested = kMixedSubstreamRows},
};

}  // namespace

// Must stay constexpr, since it is passed to RunReportCheck as a template argument. Unlike the
// tesvan check, this one sets emptiesText.
constexpr ReportCheck kVarnoReportCheck{
    .objectName = "__initial_varno_report_check_info__", .emptiesText = true, .items = kVarnoItems};

// Returns 0 for a pass, the reverse of CheckSimReport, which turns that 0 into its own 1.
int CheckVarnoReport(CkxODB* database, CkxString* messages, int* warnings)
{
    // The null stands where the rundo checker takes its wrongType pointer; varno has nothing to
    // report there.
    return RunReportCheck<kVarnoReportCheck>(database, messages, warnings, nullptr);
}
