// Tables that the walk gives no meaning to, one behind each macro: the frame
// must refuse to compile every one, with its own reason. Without a macro the
// file holds a table that means something, and compiles.
#include "checkers/check_frame.h"

namespace {

constexpr ReportItem kInner[] = {
    {.key = "INNER", .whenAbsent = {"Inner missing.\n", kFatal}},
};

#if defined(STOP_WITHOUT_FATAL)
constexpr ReportItem kItems[] = {
    {.key = "STOP", .whenAbsent = {"Stop row missing.\n", kReplace | kStop}},
};
#elif defined(NESTED_STOP_WITHOUT_FATAL)
constexpr ReportItem kStopRows[] = {
    {.key = "STOP", .whenAbsent = {"Stop row missing.\n", kWarn | kStop}},
};
constexpr ReportItem kMiddle[] = {
    {.key = "MIDDLE", .nested = kStopRows},
};
constexpr ReportItem kItems[] = {
    {.probe = Probe::Group, .nested = kMiddle},
};
#elif defined(NESTED_UNDER_STREAM_WIDTH)
constexpr ReportItem kItems[] = {
    {.probe = Probe::StreamWidth, .nested = kInner, .streamLimit = 2, .whenStreamTestFails = {nullptr, kFatal}},
};
#elif defined(NESTED_UNDER_UNITS_TEXT)
constexpr ReportItem kItems[] = {
    {.probe = Probe::UnitsText, .key = "UNITS", .whenAbsent = {"Units missing.\n", kWarn}, .nested = kInner},
};
#elif defined(NESTED_UNDER_KEY_PAIR)
constexpr ReportItem kItems[] = {
    {.probe = Probe::KeyPair, .key = "LEFT", .alternateKey = "RIGHT", .nested = kInner},
};
#else
constexpr ReportItem kItems[] = {
    {.key = "STOP", .whenAbsent = {"Stop row missing.\n", kFatal | kReplace | kStop}},
    {.key = "GATE", .nested = kInner},
    {.probe = Probe::Group, .nested = kInner},
};
#endif

#if defined(STOPS_WHEN_READY_WITH_OBJECT)
constexpr ReportCheck kCheck{.objectName = "__initial_probe_report_check_info__", .stopsWhenReady = true};
#elif defined(STOPS_WHEN_READY_WITH_ITEMS)
constexpr ReportCheck kCheck{.stopsWhenReady = true, .items = kItems};
#elif defined(WITHOUT_OBJECT)
constexpr ReportCheck kCheck{.items = kItems};
#else
constexpr ReportCheck kCheck{.objectName = "__initial_probe_report_check_info__", .items = kItems};
#endif

}  // namespace

int (*const kFrame)(CkxODB*, CkxString*, int*, int*) = RunReportCheck<kCheck>;
