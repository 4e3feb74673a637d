// The rules the vocabulary checks of a table when it is compiled, tried on
// tables of the tests' own: each rule refuses every row that breaks it,
// wherever the row sits and whichever finding breaks it, and passes a table
// that keeps it. Checked by the compiler: this file does not build otherwise.
#include "checkers/report_item.h"

#include <span>

namespace {

constexpr Finding kStopAlone{"Stops.\n", kStop};
constexpr Finding kFatalStop{"Stops.\n", kFatal | kStop};

// A Key row whose one finding, in the given place, is `finding`.
constexpr ReportItem kAbsentStops[] = {{.key = "K", .whenAbsent = kStopAlone}};
constexpr ReportItem kStreamTestStops[] = {{.probe = Probe::StreamWidth, .whenStreamTestFails = kStopAlone}};
constexpr ReportItem kNotTextStops[] = {{.probe = Probe::UnitsText, .key = "K", .whenNotText = kStopAlone}};
constexpr ReportItem kNeedleStops[] = {{.probe = Probe::UnitsText, .key = "K", .whenTextHasNeedle = kStopAlone}};
constexpr ReportItem kPair0Stops[] = {{.probe = Probe::KeyPair, .whenPair = {kStopAlone, {}, {}, {}}}};
constexpr ReportItem kPair1Stops[] = {{.probe = Probe::KeyPair, .whenPair = {{}, kStopAlone, {}, {}}}};
constexpr ReportItem kPair2Stops[] = {{.probe = Probe::KeyPair, .whenPair = {{}, {}, kStopAlone, {}}}};
constexpr ReportItem kPair3Stops[] = {{.probe = Probe::KeyPair, .whenPair = {{}, {}, {}, kStopAlone}}};

static_assert(!EveryStopIsFatal(kAbsentStops));
static_assert(!EveryStopIsFatal(kStreamTestStops));
static_assert(!EveryStopIsFatal(kNotTextStops));
static_assert(!EveryStopIsFatal(kNeedleStops));
static_assert(!EveryStopIsFatal(kPair0Stops));
static_assert(!EveryStopIsFatal(kPair1Stops));
static_assert(!EveryStopIsFatal(kPair2Stops));
static_assert(!EveryStopIsFatal(kPair3Stops));

// Two levels down, after a row that keeps the rule.
constexpr ReportItem kDeepStops[] = {{.key = "FINE", .whenAbsent = kFatalStop}, {.key = "K", .nested = kAbsentStops}};
constexpr ReportItem kDeeperStops[] = {{.probe = Probe::Group, .nested = kDeepStops}};
static_assert(!EveryStopIsFatal(kDeepStops));
static_assert(!EveryStopIsFatal(kDeeperStops));

constexpr ReportItem kFatalStops[] = {{.key = "A", .whenAbsent = kFatalStop},
                                      {.probe = Probe::KeyPair, .whenPair = {{}, kFatalStop, {}, {}}}};
constexpr ReportItem kNestedFatalStops[] = {{.key = "N", .nested = kFatalStops}};
static_assert(EveryStopIsFatal(kFatalStops));
static_assert(EveryStopIsFatal(kNestedFatalStops));
static_assert(EveryStopIsFatal(std::span<const ReportItem>{}));

// Nested rows: only under Key and Group rows, at any depth.
constexpr ReportItem kLeaf[] = {{.key = "LEAF"}};
constexpr ReportItem kStreamWidthNests[] = {{.probe = Probe::StreamWidth, .nested = kLeaf}};
constexpr ReportItem kUnitsTextNests[] = {{.probe = Probe::UnitsText, .key = "K", .nested = kLeaf}};
constexpr ReportItem kKeyPairNests[] = {{.probe = Probe::KeyPair, .nested = kLeaf}};
constexpr ReportItem kDeepNesting[] = {{.key = "FINE", .nested = kLeaf}, {.key = "K", .nested = kKeyPairNests}};
constexpr ReportItem kGroupOverDeep[] = {{.probe = Probe::Group, .nested = kDeepNesting}};
static_assert(!OnlyKeyAndGroupRowsNest(kStreamWidthNests));
static_assert(!OnlyKeyAndGroupRowsNest(kUnitsTextNests));
static_assert(!OnlyKeyAndGroupRowsNest(kKeyPairNests));
static_assert(!OnlyKeyAndGroupRowsNest(kDeepNesting));
static_assert(!OnlyKeyAndGroupRowsNest(kGroupOverDeep));

constexpr ReportItem kKeyAndGroupNest[] = {
    {.key = "K", .nested = kLeaf}, {.probe = Probe::Group, .nested = kLeaf}, {.probe = Probe::StreamWidth}};
constexpr ReportItem kNestedKeyAndGroup[] = {{.probe = Probe::Group, .nested = kKeyAndGroupNest}};
static_assert(OnlyKeyAndGroupRowsNest(kKeyAndGroupNest));
static_assert(OnlyKeyAndGroupRowsNest(kNestedKeyAndGroup));

// A check either reads an object or stops when ready, with nothing to read.
constexpr ReportCheck kReads{.objectName = "info", .items = kLeaf};
constexpr ReportCheck kReadsNothing{.objectName = "info"};
constexpr ReportCheck kStopsWhenReady{.stopsWhenReady = true};
constexpr ReportCheck kNoObject{.items = kLeaf};
constexpr ReportCheck kStopsButNames{.objectName = "info", .stopsWhenReady = true};
constexpr ReportCheck kStopsButHasItems{.stopsWhenReady = true, .items = kLeaf};
static_assert(StopsWhenReadyAlone(kReads));
static_assert(StopsWhenReadyAlone(kReadsNothing));
static_assert(StopsWhenReadyAlone(kStopsWhenReady));
static_assert(!StopsWhenReadyAlone(kNoObject));
static_assert(!StopsWhenReadyAlone(kStopsButNames));
static_assert(!StopsWhenReadyAlone(kStopsButHasItems));

// Every effect of every finding, nested rows included.
constexpr ReportItem kEffectLeaf[] = {{.probe = Probe::KeyPair, .whenPair = {{}, {}, {}, {"W.\n", kWrongType}}}};
constexpr ReportItem kEffects[] = {
    {.key = "A", .whenAbsent = {"F.\n", kFatal}},
    {.probe = Probe::UnitsText, .key = "U", .whenNotText = {"W.\n", kWarn}, .whenTextHasNeedle = {"R.\n", kReplace}},
    {.probe = Probe::StreamWidth, .whenStreamTestFails = {nullptr, kFatal | kStop}},
    {.key = "N", .nested = kEffectLeaf},
};
static_assert(EffectsIn(kEffects) == (kFatal | kWarn | kWrongType | kReplace | kStop));
static_assert(EffectsIn(kEffectLeaf) == kWrongType);
static_assert(EffectsIn(kLeaf) == kNoEffect);

}  // namespace
