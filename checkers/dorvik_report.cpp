// Dorvik reports (simulator type 3) are accepted once the database is ready.
// Their complete table is kept beside, for CheckDorvikReportItems, which no
// simulator type reaches.
#include "checkers/check_frame.h"
#include "checkers/report_checkers.h"

namespace {

// Three spellings are listed because each is a separate needle. They share one finding, so their
// order does not change the result.
constexpr const char* kMolarUnits[] = {"mol", "Mol", "MOL"};

// The pair index is 2 * first + second. A mole profile alone gives 2 * 1 + 0 = 2, which is fatal;
// both profiles give 3, which only warns. A mass profile alone (1) or no profile at all (0) writes
// nothing.
constexpr ReportItem kDistillationRows[] = {
    {.probe = Probe::KeyPair,
     .key = "MOLE PROFILE",
     .alternateKey = "MASS PROFILE",
     .whenPair =
         {{},
          {},
          {"Distillation Profile in molar basis and not mass.\n", kFatal},
          {"Molar and Mass based distillation profiles present.\n Please only use mass basis distillation profile\n",
           kWarn}}},
};

// The first row must stay first: its kReplace message would wipe what earlier rows had written. No
// row has kStop, so a fatal finding does not end the walk and later rows can still add messages.
// The stream row's message is null because CheckStreamWidth writes its own.
constexpr ReportItem kDorvikItems[] = {
    {.key = "OVERALL CHECK", .whenAbsent = {"Overall section missing from report.\n", kFatal | kReplace}},
    {.key = "COMPONENT NAME", .whenAbsent = {"Component information missing from report.\n", kWarn}},
    {.key = "EQUIPMENT NAME", .whenAbsent = {"No equipment present in report.  Can not proceed.\n", kFatal}},
    {.probe = Probe::StreamWidth, .streamLimit = 5, .whenStreamTestFails = {nullptr, kFatal}},
    {.probe = Probe::UnitsText,
     .key = "FLOW UNITS",
     .whenAbsent = {"Component flowrates not present in report.\n", kWarn},
     .whenNotText = {"Component flowrate units error.\n"},
     .needles = kMolarUnits,
     .whenTextHasNeedle = {"Component flowrates are molar, not mass bassed.\n", kWarn}},
    {.key = "DISTIL PRESENT", .nested = kDistillationRows},
};

}  // namespace

constexpr ReportCheck kDorvikReportCheck{.stopsWhenReady = true};
// Without stopsWhenReady a check must name its object, or StopsWhenReadyAlone is false for it.
constexpr ReportCheck kDorvikItemsReportCheck{.objectName = "__initial_dorvik_report_check_info__",
                                              .items = kDorvikItems};

int CheckDorvikReport(CkxODB* database, CkxString* messages, int* warnings)
{
    return RunReportCheck<kDorvikReportCheck>(database, messages, warnings, nullptr);
}

int CheckDorvikReportItems(CkxODB* database, CkxString* messages, int* warnings)
{
    // Null stands where other checkers pass wrongType; no finding in this table carries
    // kWrongType.
    return RunReportCheck<kDorvikItemsReportCheck>(database, messages, warnings, nullptr);
}
