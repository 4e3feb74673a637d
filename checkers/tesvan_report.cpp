// Tesvan reports (simulator type 5): without an output index nothing else
// is worth reading; component data and stream summary should be there.
#include "checkers/check_frame.h"
#include "checkers/report_checkers.h"

namespace {

constexpr ReportItem kTesvanItems[] = {
    {.key = "OUTPUT INDEX CHECK", .whenAbsent = {"Output Index missing from report.\n", kFatal | kReplace | kStop}},
    {.key = "COMPONENT DATA", .whenAbsent = {"Component information missing from report.\n", kWarn}},
    {.key = "WEIGHT RATES", .whenAbsent = {"Component flowrate information missing from report.\n", kWarn}},
    {.key = "STREAM SUMMARY", .whenAbsent = {"Stream information missing from report.\n", kFatal | kWarn}},
};

}  // namespace

constexpr ReportCheck kTesvanReportCheck{.objectName = "__initial_tesvan_report_check_info__", .items = kTesvanItems};

int CheckTesvanReport(CkxODB* database, CkxString* messages, int* warnings)
{
    return RunReportCheck<kTesvanReportCheck>(database, messages, warnings, nullptr);
}
