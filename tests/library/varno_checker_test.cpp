// CheckVarnoReport: its table in order, its gates, the stream-width row with
// limit 5, and the text it empties before it asks the database anything.
#include "checker_run.h"
#include "report_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace librarytest {
namespace {

const std::vector<std::string> kEveryLookup = {
    "FLOWSHEET SECTION",
    "PHYSICAL PROPERTIES SECTION",
    "PHYSICAL PROPERTIES COMPONENTS",
    "BLOCK INFO",
    "STREAMS",
    "TOTAL STREAM PROPERTIES",
    "TOTAL MWMX",
    "TEMP",
    "PRES",
    "MASSVFRA",
    "MASSSFRA",
    "TOTAL VOLFLMX",
    "MIXED SUBSTREAM PROPERTIES",
    "VAPOR PHASE",
    "VAPOR MWMX",
    "VAPOR CPMX",
    "VAPOR KMX",
    "VAPOR MUMX",
    "LIQUID PHASE",
    "LIQUID VOLFLMX",
    "LIQUID MWMX",
    "LIQUID CPMX",
    "LIQUID MUMX",
    "LIQUID KMX",
    "LIQUID SIGMAMX",
};

std::vector<std::string> EveryLookupBut(const std::vector<std::string>& skipped)
{
    std::vector<std::string> lookups;
    for (const std::string& key : kEveryLookup) {
        if (std::find(skipped.begin(), skipped.end(), key) == skipped.end()) {
            lookups.push_back(key);
        }
    }
    return lookups;
}

struct VarnoCase {
    const char* name;
    std::vector<std::string> absent;
    int streams;
    int result;
    int warnings;
    std::string text;
    std::vector<std::string> lookups = kEveryLookup;
};

std::vector<VarnoCase> VarnoCases()
{
    return {
        {"every key, five streams", {}, 5, 0, 0, ""},
        {"only vapor thermal conductivity absent", {"VAPOR KMX"}, 5, 0, 1,
         "Vapor thermal conductivity missing.  Value will be estimated.\n"},
        {"physical properties section absent", {"PHYSICAL PROPERTIES SECTION"}, 5, 0, 1,
         "Physical property section missing from report.\n", EveryLookupBut({"PHYSICAL PROPERTIES COMPONENTS"})},
        {"physical properties components absent", {"PHYSICAL PROPERTIES COMPONENTS"}, 5, 0, 1,
         "Component information missing from report.\n"},
        {"mixed substream absent", {"MIXED SUBSTREAM PROPERTIES"}, 5, 1, 0,
         "No mixed substream properties information.\n",
         EveryLookupBut({"VAPOR PHASE", "VAPOR MWMX", "VAPOR CPMX", "VAPOR KMX", "VAPOR MUMX", "LIQUID PHASE",
                         "LIQUID VOLFLMX", "LIQUID MWMX", "LIQUID CPMX", "LIQUID MUMX", "LIQUID KMX",
                         "LIQUID SIGMAMX"})},
        {"vapor phase absent, liquid rows still checked", {"VAPOR PHASE", "LIQUID MUMX"}, 5, 0, 1,
         "No vapor phase specific information present.\nLiquid viscosity missing.  Value will be estimated.\n",
         EveryLookupBut({"VAPOR MWMX", "VAPOR CPMX", "VAPOR KMX", "VAPOR MUMX"})},
        {"liquid phase absent", {"LIQUID PHASE"}, 5, 1, 0, "No liquid phase specific information present.\n",
         EveryLookupBut({"LIQUID VOLFLMX", "LIQUID MWMX", "LIQUID CPMX", "LIQUID MUMX", "LIQUID KMX",
                         "LIQUID SIGMAMX"})},
        {"total stream properties absent", {"TOTAL STREAM PROPERTIES"}, 5, 1, 0,
         "No information for total stream properties.\n",
         EveryLookupBut({"TOTAL MWMX", "TEMP", "PRES", "MASSVFRA", "MASSSFRA", "TOTAL VOLFLMX"})},
        {"every total stream property absent", {"TOTAL MWMX", "TEMP", "PRES", "MASSVFRA", "MASSSFRA", "TOTAL VOLFLMX"},
         5, 1, 0,
         "Total molecular weight missing for streams.\nTotal stream temperature missing.\n"
         "Total stream pressure missing.\nTotal stream vapor mass fraction missing.\n"
         "Total stream solid mass fraction missing.\nTotal volumetric flow missing.\n"},
        {"every phase property absent",
         {"VAPOR MWMX", "VAPOR CPMX", "VAPOR KMX", "VAPOR MUMX", "LIQUID VOLFLMX", "LIQUID MWMX", "LIQUID CPMX",
          "LIQUID MUMX", "LIQUID KMX", "LIQUID SIGMAMX"},
         5, 1, 1,
         "Vapor phase molecular weight missing.\n"
         "Vapor specific heat capacity missing.  Value will be estimated.\n"
         "Vapor thermal conductivity missing.  Value will be estimated.\n"
         "Vapor viscosity missing.  Value will be estimated.\n"
         "No liquid phase volumetric flow rate.\n"
         "Liquid phase molecular weight missing.\n"
         "Liquid specific heat capacity missing.  Value will be estimated.\n"
         "Liquid viscosity missing.  Value will be estimated.\n"
         "Liquid thermal conductivity missing.  Value will be estimated.\n"
         "Surface tension missing.  Value will be estimated.\n"},
        {"flowsheet and equipment absent: both lines, checking goes on", {"FLOWSHEET SECTION", "BLOCK INFO", "TEMP"},
         5, 1, 0,
         "Flowsheet section missing from report.\nNo equipment present in report.  Can not proceed.\n"
         "Total stream temperature missing.\n"},
        {"six streams, every key present", {}, 6, 1, 0, "Width of stream report section greater than 5 streams.\n"},
        {"six streams among failures before and after",
         {"FLOWSHEET SECTION", "PHYSICAL PROPERTIES COMPONENTS", "TOTAL MWMX", "LIQUID SIGMAMX"}, 6, 1, 1,
         "Flowsheet section missing from report.\nComponent information missing from report.\n"
         "Width of stream report section greater than 5 streams.\nTotal molecular weight missing for streams.\n"
         "Surface tension missing.  Value will be estimated.\n"},
        {"no streams", {"STREAMS"}, 5, 1, 0, "No stream information found in report.\n"},
        {"an empty object", EveryLookupBut({}), 5, 1, 1,
         "Flowsheet section missing from report.\nPhysical property section missing from report.\n"
         "No equipment present in report.  Can not proceed.\nNo stream information found in report.\n"
         "No information for total stream properties.\nNo mixed substream properties information.\n",
         {"FLOWSHEET SECTION", "PHYSICAL PROPERTIES SECTION", "BLOCK INFO", "STREAMS", "TOTAL STREAM PROPERTIES",
          "MIXED SUBSTREAM PROPERTIES"}},
    };
}

class VarnoCheckerTest : public StandinTest {};

TEST_F(VarnoCheckerTest, ReportsEveryShortcomingInTableOrder)
{
    for (const VarnoCase& varno : VarnoCases()) {
        SCOPED_TRACE(varno.name);
        standin::CheckInfo info = Without(CompleteVarnoInfo(), varno.absent);
        if (info.count("STREAMS") != 0) {
            info["STREAMS"] = Streams(varno.streams);
        }
        CheckerSetup setup;
        setup.document = DocumentWith(kVarnoObject, info);
        setup.text = "Line from before the check.\n";
        const CheckerOutcome outcome = RunChecker(Varno(), setup);
        EXPECT_EQ(outcome.result, varno.result);
        EXPECT_EQ(outcome.warnings, varno.warnings);
        EXPECT_EQ(outcome.text, varno.text);
        EXPECT_EQ(LookedUpKeys(outcome.calls), varno.lookups);
    }
}

TEST_F(VarnoCheckerTest, EmptiesTheTextBeforeItTestsTheDatabase)
{
    struct EarlyCase {
        const char* name;
        void (*change)(CheckerSetup&);
    };
    const EarlyCase cases[] = {
        {"no database", [](CheckerSetup& setup) { setup.withDatabase = false; }},
        {"database failed to open", [](CheckerSetup& setup) { setup.document.opens = false; }},
        {"database not ready", [](CheckerSetup& setup) { setup.document.ready = false; }},
        {"no check-info object", [](CheckerSetup& setup) { setup.document.objects.clear(); }},
        {"object cannot be instantiated",
         [](CheckerSetup& setup) { setup.document.unavailableObjects = {kVarnoObject}; }},
        {"copy not valid", [](CheckerSetup& setup) { setup.document.invalidObjects = {kVarnoObject}; }},
    };
    for (const EarlyCase& early : cases) {
        SCOPED_TRACE(early.name);
        CheckerSetup setup;
        setup.document = DocumentWith(kVarnoObject, CompleteVarnoInfo());
        early.change(setup);
        const CheckerOutcome outcome = RunChecker(Varno(), setup);
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(outcome.warnings, 0);
        EXPECT_EQ(outcome.text, "");
        EXPECT_TRUE(LookedUpKeys(outcome.calls).empty());
        // Emptied first: before the database is asked whether it is ready.
        const std::vector<std::string> calls = CallsMatching(outcome.calls, {"CkxString::", "CkxODB::"});
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "CkxString::Empty()");
    }
}

TEST_F(VarnoCheckerTest, WithoutATextAsksTheDatabaseNothing)
{
    CheckerSetup setup;
    setup.document = DocumentWith(kVarnoObject, CompleteVarnoInfo());
    setup.withText = false;
    const CheckerOutcome outcome = RunChecker(Varno(), setup);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.warnings, 0);
    EXPECT_EQ(CallsMatching(outcome.calls, {"CkxODB::", "CkxGenericObject::"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace librarytest
