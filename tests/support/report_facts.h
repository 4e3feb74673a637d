// What each report's check is expected to do: its check-info object, its keys
// in the order a check of a complete report looks them up, and what the
// absence of each key does. Written out here by hand, apart from the
// checkers' own tables, so that a wrong table shows. The tests, the
// benchmark's baselines and the fuzz harness take every key, object name and
// message from here.
#ifndef TESTS_SUPPORT_REPORT_FACTS_H
#define TESTS_SUPPORT_REPORT_FACTS_H

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reportfacts {

// One key of a report and what its absence does, every other key present.
struct KeyFact {
    const char* key = nullptr;
    // The line written when the key is absent; null for none.
    const char* message = nullptr;
    bool fatal = false;      // the check answers 1
    bool warns = false;      // the warning flag becomes 1
    bool wrongType = false;  // the rundo checker's wrongType becomes 1
    bool replaces = false;   // the line replaces the text instead of following it
    bool stops = false;      // the check ends at once, its line replacing the text
    // 0 at the top. A row one deeper than the row above it is nested under
    // that row: looked up only when that row's key is present.
    int depth = 0;
    // Looked up, without a Clear before it, when `key` is absent; either of
    // the two present will do.
    const char* orKey = nullptr;
    // Left out of a complete report (its value decides, with another key's).
    bool outOfComplete = false;
    // The text a complete report holds under the key, where the value is
    // read; otherwise a number.
    const char* completeText = nullptr;
};

// Lines that a value, not an absence, makes the dorvik table write.
struct ValueFact {
    const char* message = nullptr;
    bool fatal = false;
    bool warns = false;
};

struct ReportFacts {
    // The checker function, which names the report in the library's registry.
    const char* checker = nullptr;
    const char* word = nullptr;
    const char* objectName = nullptr;
    std::span<const KeyFact> keys;
    // The widest stream section the check lets through; 0 without a
    // stream-width test.
    int streamLimit = 0;
    // The text is emptied before anything else is asked.
    bool emptiesText = false;
};

inline constexpr const char* kStreamsKey = "STREAMS";

// The stream-width test's row: absent "STREAMS". A section that is too wide
// writes WidthLine(limit) instead.
inline constexpr KeyFact kStreamsRow = {
    .key = kStreamsKey, .message = "No stream information found in report.\n", .fatal = true};

inline constexpr const char* kEquipmentMissing = "No equipment present in report.  Can not proceed.\n";
inline constexpr const char* kComponentsMissing = "Component information missing from report.\n";

inline constexpr KeyFact kVarnoKeys[] = {
    {.key = "FLOWSHEET SECTION",
     .message = "Flowsheet section missing from report.\n",
     .fatal = true,
     .replaces = true},
    {.key = "PHYSICAL PROPERTIES SECTION",
     .message = "Physical property section missing from report.\n",
     .warns = true},
    {.key = "PHYSICAL PROPERTIES COMPONENTS", .message = kComponentsMissing, .warns = true, .depth = 1},
    {.key = "BLOCK INFO", .message = kEquipmentMissing, .fatal = true},
    kStreamsRow,
    {.key = "TOTAL STREAM PROPERTIES", .message = "No information for total stream properties.\n", .fatal = true},
    {.key = "TOTAL MWMX", .message = "Total molecular weight missing for streams.\n", .fatal = true, .depth = 1},
    {.key = "TEMP", .message = "Total stream temperature missing.\n", .fatal = true, .depth = 1},
    {.key = "PRES", .message = "Total stream pressure missing.\n", .fatal = true, .depth = 1},
    {.key = "MASSVFRA", .message = "Total stream vapor mass fraction missing.\n", .fatal = true, .depth = 1},
    {.key = "MASSSFRA", .message = "Total stream solid mass fraction missing.\n", .fatal = true, .depth = 1},
    {.key = "TOTAL VOLFLMX", .message = "Total volumetric flow missing.\n", .fatal = true, .depth = 1},
    {.key = "MIXED SUBSTREAM PROPERTIES", .message = "No mixed substream properties information.\n", .fatal = true},
    {.key = "VAPOR PHASE", .message = "No vapor phase specific information present.\n", .warns = true, .depth = 1},
    {.key = "VAPOR MWMX", .message = "Vapor phase molecular weight missing.\n", .warns = true, .depth = 2},
    {.key = "VAPOR CPMX",
     .message = "Vapor specific heat capacity missing.  Value will be estimated.\n",
     .warns = true,
     .depth = 2},
    {.key = "VAPOR KMX",
     .message = "Vapor thermal conductivity missing.  Value will be estimated.\n",
     .warns = true,
     .depth = 2},
    {.key = "VAPOR MUMX", .message = "Vapor viscosity missing.  Value will be estimated.\n", .warns = true, .depth = 2},
    {.key = "LIQUID PHASE", .message = "No liquid phase specific information present.\n", .fatal = true, .depth = 1},
    {.key = "LIQUID VOLFLMX", .message = "No liquid phase volumetric flow rate.\n", .fatal = true, .depth = 2},
    {.key = "LIQUID MWMX", .message = "Liquid phase molecular weight missing.\n", .warns = true, .depth = 2},
    {.key = "LIQUID CPMX",
     .message = "Liquid specific heat capacity missing.  Value will be estimated.\n",
     .warns = true,
     .depth = 2},
    {.key = "LIQUID MUMX",
     .message = "Liquid viscosity missing.  Value will be estimated.\n",
     .warns = true,
     .depth = 2},
    {.key = "LIQUID KMX",
     .message = "Liquid thermal conductivity missing.  Value will be estimated.\n",
     .warns = true,
     .depth = 2},
    {.key = "LIQUID SIGMAMX",
     .message = "Surface tension missing.  Value will be estimated.\n",
     .warns = true,
     .depth = 2},
};

// The version row comes first; the rest is the same for rundo and pelgo.
inline constexpr const char* kWrongSimulator = "Incorrect simulator type.\n";
inline constexpr KeyFact kRundoBuildKeys[] = {
    {.key = "SPECIFICATION CHECK", .message = kEquipmentMissing, .fatal = true},
    kStreamsRow,
    {.key = "FEED CHECK", .message = "No stream feed properties.\n", .fatal = true},
    {.key = "COMPONENT MASS FRAC", .message = "Component mass fractions missing for streams.\n", .depth = 1},
    {.key = "VAPOR CHECK", .message = "No stream vapor properties.\n", .fatal = true},
    {.key = "VAPOR VISCOSITY", .message = "Vapor viscosity missing for streams.\n", .depth = 1},
    {.key = "LIGHT LIQUID CHECK", .message = "No stream light liquid properties.\n", .fatal = true},
    {.key = "LIGHT LIQUID VISCOSITY",
     .message = "Light liquid viscosity missing for streams.\n",
     .fatal = true,
     .depth = 1},
    {.key = "LIGHT LIQUID SURFACE TENSION",
     .message = "Light liquid surface tension missing for streams.\n",
     .fatal = true,
     .depth = 1},
    {.key = "HEAVY LIQUID CHECK", .message = "No stream heavy liquid properties.\n", .fatal = true},
    {.key = "HEAVY LIQUID VISCOSITY",
     .message = "Heavy liquid viscosity missing for streams.\n",
     .fatal = true,
     .depth = 1},
    {.key = "HEAVY LIQUID SURFACE TENSION",
     .message = "Heavy liquid surface tension missing for streams.\n",
     .fatal = true,
     .depth = 1},
};

template <std::size_t count>
constexpr std::array<KeyFact, count + 1> AfterVersion(KeyFact version, const KeyFact (&rest)[count])
{
    std::array<KeyFact, count + 1> keys{version};
    for (std::size_t i = 0; i < count; ++i) {
        keys[i + 1] = rest[i];
    }
    return keys;
}

inline constexpr auto kRundoKeys = AfterVersion({.key = "RUNDO BUILD NUMBER",
                                                 .message = kWrongSimulator,
                                                 .fatal = true,
                                                 .wrongType = true,
                                                 .orKey = "RUNDO VERSION"},
                                                kRundoBuildKeys);
inline constexpr auto kPelgoKeys = AfterVersion(
    {.key = "PELGO VERSION", .message = kWrongSimulator, .fatal = true, .wrongType = true}, kRundoBuildKeys);

inline constexpr KeyFact kTesvanKeys[] = {
    {.key = "OUTPUT INDEX CHECK", .message = "Output Index missing from report.\n", .fatal = true, .stops = true},
    {.key = "COMPONENT DATA", .message = kComponentsMissing, .warns = true},
    {.key = "WEIGHT RATES", .message = "Component flowrate information missing from report.\n", .warns = true},
    {.key = "STREAM SUMMARY", .message = "Stream information missing from report.\n", .fatal = true, .warns = true},
};

// The complete dorvik table, which no type value reaches. A complete report
// has mass flow units and a mass distillation profile only.
inline constexpr KeyFact kDorvikItemKeys[] = {
    {.key = "OVERALL CHECK", .message = "Overall section missing from report.\n", .fatal = true, .replaces = true},
    {.key = "COMPONENT NAME", .message = kComponentsMissing, .warns = true},
    {.key = "EQUIPMENT NAME", .message = kEquipmentMissing, .fatal = true},
    kStreamsRow,
    {.key = "FLOW UNITS",
     .message = "Component flowrates not present in report.\n",
     .warns = true,
     .completeText = "kg/h"},
    {.key = "DISTIL PRESENT"},
    {.key = "MOLE PROFILE", .depth = 1, .outOfComplete = true},
    {.key = "MASS PROFILE", .depth = 1},
};
inline constexpr ValueFact kDorvikUnitsNotText = {.message = "Component flowrate units error.\n"};
// Searched for, in this order, in the units text; the first found decides.
inline constexpr const char* kDorvikMolarNeedles[] = {"mol", "Mol", "MOL"};
inline constexpr ValueFact kDorvikMolarUnits = {.message = "Component flowrates are molar, not mass bassed.\n",
                                                .warns = true};
inline constexpr ValueFact kDorvikMolarProfileOnly = {.message = "Distillation Profile in molar basis and not mass.\n",
                                                      .fatal = true};
inline constexpr ValueFact kDorvikBothProfiles = {
    .message =
        "Molar and Mass based distillation profiles present.\n Please only use mass basis distillation "
        "profile\n",
    .warns = true};

inline constexpr ReportFacts kVarno = {.checker = "CheckVarnoReport",
                                       .word = "varno",
                                       .objectName = "__initial_varno_report_check_info__",
                                       .keys = kVarnoKeys,
                                       .streamLimit = 5,
                                       .emptiesText = true};
inline constexpr ReportFacts kRundo = {.checker = "CheckRundoReport",
                                       .word = "rundo",
                                       .objectName = "__initial_rundo_report_check_info__",
                                       .keys = kRundoKeys,
                                       .streamLimit = 4};
inline constexpr ReportFacts kPelgo = {.checker = "CheckPelgoReport",
                                       .word = "pelgo",
                                       .objectName = "__initial_pelgo_report_check_info__",
                                       .keys = kPelgoKeys,
                                       .streamLimit = 4};
inline constexpr ReportFacts kTesvan = {.checker = "CheckTesvanReport",
                                        .word = "tesvan",
                                        .objectName = "__initial_tesvan_report_check_info__",
                                        .keys = kTesvanKeys};
// The dorvik check stops once the database is ready: it looks nothing up.
inline constexpr ReportFacts kDorvik = {
    .checker = "CheckDorvikReport", .word = "dorvik", .objectName = "__initial_dorvik_report_check_info__"};
inline constexpr ReportFacts kDorvikItems = {.checker = "CheckDorvikReportItems",
                                             .word = "dorvik",
                                             .objectName = kDorvik.objectName,
                                             .keys = kDorvikItemKeys,
                                             .streamLimit = 5};

// The facts of every report.
inline constexpr const ReportFacts* kAllFacts[] = {&kVarno, &kDorvik, &kRundo, &kTesvan, &kPelgo, &kDorvikItems};

// The facts of the report that the library registers under `checker`; a
// report without facts is a mistake in the tests and ends the program.
const ReportFacts& FactsOf(std::string_view checker);
// The facts of the reports that CheckSimReport checks (those the library's
// registry gives a type), with their types, in the order of the types.
struct CheckedReport {
    int type;
    const ReportFacts* facts;
};
std::vector<CheckedReport> CheckedReports();

// "Width of stream report section greater than 5 streams.\n" for 5.
std::string WidthLine(int limit);
// The same line around the limit's decimal text.
std::string WidthLineReading(std::string_view decimal);

// The fact of `key`; a key the report does not have is a mistake in the test
// and ends the program.
const KeyFact& FactOf(const ReportFacts& report, std::string_view key);
// The lines the keys' absence writes, in the order given.
std::string LinesOf(const ReportFacts& report, const std::vector<std::string>& keys);

// The keys a check looks up, in order, when `absent` are the only keys
// missing: the rows nested under an absent key are not looked up, an absent
// key's `orKey` is tried after it, and an absent stop ends the list.
std::vector<std::string> LookupsWhenAbsent(const ReportFacts& report, const std::vector<std::string>& absent = {});

// The keys of the reports CheckSimReport checks, each once, in table order;
// an `orKey` follows its key, and "STREAMS" is left out.
std::vector<std::string> CheckedKeys();
// Every line CheckSimReport may write, each once.
std::vector<std::string> CheckedMessages();

}  // namespace reportfacts

#endif
