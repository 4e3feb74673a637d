// Rundo reports (simulator type 4), and pelgo reports of the same build:
// the report must come from the right simulator, name its equipment, have at
// most four streams and every group of stream properties. Nothing warns.
#include "checkers/check_frame.h"
#include "checkers/report_checkers.h"

namespace {

// Sets both the failing answer and *wrongType, but lacks kStop, so the build rows are still walked
// and may add their own messages after this one.
constexpr Finding kWrongSimulator{"Incorrect simulator type.\n", kFatal | kWrongType};

// No effects are given, so a missing mass fraction writes its line and leaves the answer alone.
// Only the absence of the enclosing FEED CHECK key is fatal.
constexpr ReportItem kFeedRows[] = {
    {.key = "COMPONENT MASS FRAC", .whenAbsent = {"Component mass fractions missing for streams.\n"}},
};

constexpr ReportItem kVaporRows[] = {
    {.key = "VAPOR VISCOSITY", .whenAbsent = {"Vapor viscosity missing for streams.\n"}},
};

// Unlike the feed and vapor details, both of these are fatal. They are looked up only when LIGHT
// LIQUID CHECK is present, so a report without that group gets one message for it, not three.
constexpr ReportItem kLightLiquidRows[] = {
    {.key = "LIGHT LIQUID VISCOSITY", .whenAbsent = {"Light liquid viscosity missing for streams.\n", kFatal}},
    {.key = "LIGHT LIQUID SURFACE TENSION",
     .whenAbsent = {"Light liquid surface tension missing for streams.\n", kFatal}},
};

constexpr ReportItem kHeavyLiquidRows[] = {
    {.key = "HEAVY LIQUID VISCOSITY", .whenAbsent = {"Heavy liquid viscosity missing for streams.\n", kFatal}},
    {.key = "HEAVY LIQUID SURFACE TENSION",
     .whenAbsent = {"Heavy liquid surface tension missing for streams.\n", kFatal}},
};

// Everything after the version item, the same for both simulators.
constexpr ReportItem kBuildRows[] = {
    {.key = "SPECIFICATION CHECK", .whenAbsent = {"No equipment present in report.  Can not proceed.\n", kFatal}},
    {.probe = Probe::StreamWidth, .streamLimit = 4, .whenStreamTestFails = {nullptr, kFatal}},
    {.key = "FEED CHECK", .whenAbsent = {"No stream feed properties.\n", kFatal}, .nested = kFeedRows},
    {.key = "VAPOR CHECK", .whenAbsent = {"No stream vapor properties.\n", kFatal}, .nested = kVaporRows},
    {.key = "LIGHT LIQUID CHECK",
     .whenAbsent = {"No stream light liquid properties.\n", kFatal},
     .nested = kLightLiquidRows},
    {.key = "HEAVY LIQUID CHECK",
     .whenAbsent = {"No stream heavy liquid properties.\n", kFatal},
     .nested = kHeavyLiquidRows},
};

// Either key proves the simulator: RUNDO VERSION is tried only when RUNDO BUILD NUMBER is absent,
// and the finding applies only when both are missing. The Group row does no lookup, so kBuildRows
// is walked whatever the version row found.
constexpr ReportItem kRundoItems[] = {
    {.key = "RUNDO BUILD NUMBER", .alternateKey = "RUNDO VERSION", .whenAbsent = kWrongSimulator},
    {.probe = Probe::Group, .nested = kBuildRows},
};

// Differs from the rundo table only in its version row, which has no alternate key. A change to
// kBuildRows therefore changes both checkers.
constexpr ReportItem kPelgoItems[] = {
    {.key = "PELGO VERSION", .whenAbsent = kWrongSimulator},
    {.probe = Probe::Group, .nested = kBuildRows},
};

}  // namespace

constexpr ReportCheck kRundoReportCheck{.objectName = "__initial_rundo_report_check_info__", .items = kRundoItems};
constexpr ReportCheck kPelgoReportCheck{.objectName = "__initial_pelgo_report_check_info__", .items = kPelgoItems};

int CheckRundoReport(CkxODB* database, CkxString* messages, int* warnings, int* wrongType)
{
    // wrongType is passed on because kWrongSimulator, used in this table, has an effect that
    // writes to it.
    return RunReportCheck<kRundoReportCheck>(database, messages, warnings, wrongType);
}

int CheckPelgoReport(CkxODB* database, CkxString* messages, int* warnings, int* wrongType)
{
    return RunReportCheck<kPelgoReportCheck>(database, messages, warnings, wrongType);
}
