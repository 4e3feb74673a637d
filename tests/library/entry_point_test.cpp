// CheckSimReport as a host calls it, through the shared library: the
// argument test, the database's life cycle, the dispatch by type, and the
// outputs written only when they should be.
#include "tests/library/report_objects.h"
#include "tests/library/standin_fixture.h"

#include "simreportcheck/check_sim_report.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace librarytest {
namespace {

// The expected call texts below spell this number out, as in "CkxODB::CkxODB(23, null, 0)", so the
// two must change together.
constexpr unsigned int kDatabaseId = 23;
const std::string kEarlier = "Line from before the call.\n";
// What the caller put in the outputs, so that any write shows.
constexpr int kWarningsBefore = 7;
// Lies outside the types 0 to 7 that get written back, so an untouched output cannot pass for a
// written one.
constexpr int kCheckedTypeBefore = 42;

// The outputs start with the caller's values because warnings is handed to the call directly;
// whatever the call does not write is still there afterwards.
struct CallOutcome {
    int result = -1;
    int warnings = kWarningsBefore;
    int checkedType = kCheckedTypeBefore;
    std::string text;
    std::vector<standin::HostCall> calls;
};

// One call, with the caller's text holding kEarlier; expects the call to
// leave no host object of its own alive.
CallOutcome Call(unsigned int databaseId, const std::string* databaseName, int type, bool withText = true)
{
    // Both counters are read before the block that holds the caller's own text and compared after
    // it, so that text is gone again when the live objects are counted.
    const long long liveBefore = standin::LiveObjects();
    const unsigned long long foreignBefore = standin::ForeignReleases();
    CallOutcome outcome;
    {
        // Left empty, it stands for a caller that passes no text at all, which differs from
        // passing an empty one.
        std::optional<CkxString> messages;
        if (withText) {
            messages.emplace(kEarlier.c_str());
        }
        // The entry point takes a writable character pointer, hence the local copy, which has to
        // outlive the call. Without a name the copy is unused and a null pointer goes in.
        std::string name = databaseName != nullptr ? *databaseName : "";
        KX_SIMULATOR_TYPE checkedType = static_cast<KX_SIMULATOR_TYPE>(kCheckedTypeBefore);
        // Recording covers the call alone: the caller's text is built before it starts and read
        // after it stops, so neither shows up in the recorded calls.
        standin::StartRecording();
        outcome.result = CheckSimReport(databaseId, databaseName != nullptr ? name.data() : nullptr,
                                        static_cast<KX_SIMULATOR_TYPE>(type), messages ? &*messages : nullptr,
                                        outcome.warnings, checkedType);
        standin::StopRecording();
        outcome.calls = standin::RecordedCalls();
        outcome.checkedType = checkedType;
        if (messages) {
            outcome.text = TextOf(*messages);
        }
    }
    // These are EXPECT checks because the function returns a value, which gtest's fatal ASSERT
    // macros do not allow. A leak is reported and the outcome still reaches the test.
    EXPECT_EQ(standin::LiveObjects(), liveBefore) << "the call left a host object alive";
    EXPECT_EQ(standin::ForeignReleases(), foreignBefore) << "the call released the database's object";
    return outcome;
}

CallOutcome CallRegistered(const standin::DocumentBuilder& document, int type)
{
    standin::RegisterDatabase(kDatabaseId, document.Build());
    return Call(kDatabaseId, nullptr, type);
}

// Keeps the database's calls in recorded order and drops those on strings and other objects, so
// the expected lists describe the database's life cycle and nothing else.
std::vector<std::string> DatabaseCalls(const CallOutcome& outcome)
{
    return CallsMatching(outcome.calls, {"CkxODB::"});
}

// Database documents as files, for the calls that name one; each test
// gets a folder of its own under the temporary folder.
class EntryPointTest : public StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        std::random_device random;
        // The random numbers keep test processes that run at the same time out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("simreportcheck-entry-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(folder_);
    }

    void TearDown() override
    {
        // With an error code remove_all reports a failure instead of throwing, so a folder that
        // cannot be deleted does not fail a test, and the base class still gets its TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        StandinTest::TearDown();
    }

    std::string WriteDatabaseFile(const std::string& name, const std::string& content) const
    {
        const std::filesystem::path path = folder_ / (name + ".json");
        // Truncates, because a test may write the same name twice with different content, as the
        // "broken" files do.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << content;
        // Closing flushes the buffered content, so the stream state tested next also covers a
        // write that fails at the very end.
        file.close();
        EXPECT_TRUE(file) << "could not write " << path.string();
        return path.string();
    }

    // Nothing in these tests writes a file of this name, so the path stays without a file even
    // though its folder exists.
    std::string MissingFile() const { return (folder_ / "no-such-database.json").string(); }

private:
    std::filesystem::path folder_;
};

TEST_F(EntryPointTest, WithoutDatabaseNameAndTextAnswersZeroAndDoesNothing)
{
    standin::RegisterDatabase(kDatabaseId, CompleteDatabase().Build());
    for (const int type : {0, 1, 3, 4, 5, 7, 8, -1}) {
        SCOPED_TRACE(type);
        const unsigned long long databasesBefore = standin::CountsOf(standin::HostClass::Database).constructed;
        const CallOutcome outcome = Call(kDatabaseId, nullptr, type, false);
        EXPECT_EQ(outcome.result, 0);
        EXPECT_EQ(outcome.warnings, kWarningsBefore);
        EXPECT_EQ(outcome.checkedType, kCheckedTypeBefore);
        EXPECT_TRUE(outcome.calls.empty());
        EXPECT_EQ(standin::CountsOf(standin::HostClass::Database).constructed, databasesBefore);
    }
}

TEST_F(EntryPointTest, ANamedDatabaseWithoutTextStillDispatches)
{
    const std::string path = WriteDatabaseFile("complete-no-text", CompleteDatabase().Json());
    struct NoTextCase {
        int type;
        int result;
        int warnings;
    };
    const NoTextCase cases[] = {
        {1, 0, 0},
        {3, 0, 0},
        {4, 0, 0},
        {5, 0, 0},
        {0, 1, kWarningsBefore},
        {2, 1, kWarningsBefore},
        {6, 1, kWarningsBefore},
        {7, 1, kWarningsBefore},
        {8, 0, kWarningsBefore},
    };
    for (const NoTextCase& noText : cases) {
        SCOPED_TRACE(noText.type);
        const CallOutcome outcome = Call(0, &path, noText.type, false);
        EXPECT_EQ(outcome.result, noText.result);
        EXPECT_EQ(outcome.warnings, noText.warnings);
        EXPECT_EQ(outcome.checkedType, noText.type == 8 ? kCheckedTypeBefore : noText.type);
        EXPECT_TRUE(LookedUpKeys(outcome.calls).empty());
    }
}

// A host compiled against the header passes its names: each must carry the
// number the host means by it.
struct NamedType {
    KX_SIMULATOR_TYPE name;
    int number;
};
constexpr NamedType kNamedTypes[] = {
    {KX_SIMULATOR_UNCHECKED_0, 0}, {KX_SIMULATOR_VARNO, 1},       {KX_SIMULATOR_UNCHECKED_2, 2},
    {KX_SIMULATOR_DORVIK, 3},      {KX_SIMULATOR_RUNDO, 4},       {KX_SIMULATOR_TESVAN, 5},
    {KX_SIMULATOR_UNCHECKED_6, 6}, {KX_SIMULATOR_UNCHECKED_7, 7},
};
// Being constexpr, it lets the assertion below test the whole table at compile time: a renumbered
// enumerator stops the build rather than failing a run.
constexpr bool EveryNameKeepsItsNumber()
{
    for (const NamedType& type : kNamedTypes) {
        if (static_cast<int>(type.name) != type.number) {
            return false;
        }
    }
    return true;
}
static_assert(EveryNameKeepsItsNumber());

TEST_F(EntryPointTest, EachTypeReachesItsOwnCheckerOrNone)
{
    // The text column shows which checker clears the caller's text: varno leaves it empty even
    // when it passes, while the others keep the earlier line. Type 3 runs a checker but looks for
    // no object, because that checker stops at readiness.
    struct DispatchCase {
        int type;
        int result;
        bool checkerRuns;
        std::string objectLookedFor;  // empty: none
        std::string text;
    };
    const std::vector<DispatchCase> cases = {
        {0, 1, false, "", kEarlier},  {1, 1, true, kVarnoObject, ""},       {2, 1, false, "", kEarlier},
        {3, 1, true, "", kEarlier},   {4, 1, true, kRundoObject, kEarlier}, {5, 1, true, kTesvanObject, kEarlier},
        {6, 1, false, "", kEarlier},  {7, 1, false, "", kEarlier},          {8, 0, false, "", kEarlier},
        {-1, 0, false, "", kEarlier}, {INT_MIN, 0, false, "", kEarlier},    {INT_MAX, 0, false, "", kEarlier},
    };
    for (const DispatchCase& dispatch : cases) {
        SCOPED_TRACE(dispatch.type);
        const CallOutcome outcome = CallRegistered(CompleteDatabase(), dispatch.type);
        EXPECT_EQ(outcome.result, dispatch.result);
        // The type is written back for the unchecked types as well. 8, -1 and the two integer
        // limits lie outside the range and leave the output as it was.
        const bool known = dispatch.type >= 0 && dispatch.type <= 7;
        EXPECT_EQ(outcome.checkedType, known ? dispatch.type : kCheckedTypeBefore);
        // Warnings is reset when a checker runs, so the caller's 7 surviving means that none did.
        EXPECT_EQ(outcome.warnings, dispatch.checkerRuns ? 0 : kWarningsBefore);
        EXPECT_EQ(outcome.text, dispatch.text);

        // Built up in call order. Type 6 has these four calls and the closing two, six in all;
        // type 3 adds the readiness query for seven; type 4 also looks up and creates its object,
        // for nine.
        std::vector<std::string> expected = {"CkxODB::CkxODB(23, null, 0)", "CkxODB::IsValid() -> 1",
                                             "CkxODB::IsOpen() -> 0", "CkxODB::Open(0) -> 1"};
        if (dispatch.checkerRuns) {
            expected.push_back("CkxODB::IsReady() -> 1");
        }
        if (!dispatch.objectLookedFor.empty()) {
            expected.push_back("CkxODB::ObjectExists(" + Quoted(dispatch.objectLookedFor) + ") -> 1");
            expected.push_back("CkxODB::InstantiateObject(" + Quoted(dispatch.objectLookedFor) +
                               ", 0, null) -> <CkxGenericObject>");
        }
        // The call opened the database itself, so it must close it, and do so before the
        // destructor runs.
        expected.push_back("CkxODB::Close(0) -> 1");
        expected.push_back("CkxODB::~CkxODB()");
        EXPECT_EQ(DatabaseCalls(outcome), expected);
    }
}

struct LifeCycleCase {
    const char* name;
    std::function<void(standin::DocumentBuilder&)> change;
    int type;
    int result;
    int warnings;  // kWarningsBefore: no checker ran
    std::string text;
    std::vector<std::string> databaseCalls;
};

std::vector<LifeCycleCase> LifeCycleCases()
{
    const auto closed = [](standin::DocumentBuilder&) {};
    const auto alreadyOpen = [](standin::DocumentBuilder& document) { document.open = true; };
    const auto opensNot = [](standin::DocumentBuilder& document) { document.opens = false; };
    const auto invalid = [](standin::DocumentBuilder& document) { document.valid = false; };
    const std::string ctor = "CkxODB::CkxODB(23, null, 0)";
    const std::string valid = "CkxODB::IsValid() -> 1";
    const std::string invalidAnswer = "CkxODB::IsValid() -> 0";
    const std::string isOpen = "CkxODB::IsOpen() -> 0";
    const std::string isOpenAlready = "CkxODB::IsOpen() -> 1";
    const std::string open = "CkxODB::Open(0) -> 1";
    const std::string openFails = "CkxODB::Open(0) -> 0";
    const std::string ready = "CkxODB::IsReady() -> 1";
    const std::string notReady = "CkxODB::IsReady() -> 0";
    const std::string close = "CkxODB::Close(0) -> 1";
    const std::string dtor = "CkxODB::~CkxODB()";
    const auto varnoAbsent = [](standin::DocumentBuilder& document) { document.objects.erase(kVarnoObject); };
    const auto notReadyDocument = [](standin::DocumentBuilder& document) { document.ready = false; };
    const auto openWithoutSummary = [](standin::DocumentBuilder& document) {
        document.open = true;
        document.objects[kTesvanObject].erase("STREAM SUMMARY");
    };
    const std::string varnoMissing = "CkxODB::ObjectExists(" + Quoted(kVarnoObject) + ") -> 0";
    const std::string tesvanFound = "CkxODB::ObjectExists(" + Quoted(kTesvanObject) + ") -> 1";
    const std::string tesvanMade =
        "CkxODB::InstantiateObject(" + Quoted(kTesvanObject) + ", 0, null) -> <CkxGenericObject>";
    const std::string noSummary = kEarlier + reportfacts::LinesOf(reportfacts::kTesvan, {"STREAM SUMMARY"});
    const int untouched = kWarningsBefore;
    // clang-format off
    return {
        {"closed, opened here and closed again",                 closed,             3,  1, 0,         kEarlier,  {ctor, valid, isOpen, open, ready, close, dtor}},
        {"closed, checker fails, still closed again",            varnoAbsent,        1,  0, 0,         "",        {ctor, valid, isOpen, open, ready, varnoMissing, close, dtor}},
        {"closed, opened, not ready",                            notReadyDocument,   5,  0, 0,         kEarlier,  {ctor, valid, isOpen, open, notReady, close, dtor}},
        {"closed, unknown type: opened and closed all the same", closed,             8,  0, untouched, kEarlier,  {ctor, valid, isOpen, open, close, dtor}},
        {"already open, left open",                              alreadyOpen,        3,  1, 0,         kEarlier,  {ctor, valid, isOpenAlready, ready, dtor}},
        {"already open, checker fails, left open",               openWithoutSummary, 5,  0, 1,         noSummary, {ctor, valid, isOpenAlready, ready, tesvanFound, tesvanMade, dtor}},
        {"already open, unchecked type",                         alreadyOpen,        6,  1, untouched, kEarlier,  {ctor, valid, isOpenAlready, dtor}},
        {"open fails, the checker runs and fails",               opensNot,           3,  0, 0,         kEarlier,  {ctor, valid, isOpen, openFails, notReady, dtor}},
        {"open fails, varno empties the text and fails",         opensNot,           1,  0, 0,         "",        {ctor, valid, isOpen, openFails, notReady, dtor}},
        {"open fails, unchecked type passes",                    opensNot,           0,  1, untouched, kEarlier,  {ctor, valid, isOpen, openFails, dtor}},
        {"invalid, type with a checker: no checker",             invalid,            3,  0, untouched, kEarlier,  {ctor, invalidAnswer, dtor}},
        {"invalid, varno not run: text untouched",               invalid,            1,  0, untouched, kEarlier,  {ctor, invalidAnswer, dtor}},
        {"invalid, rundo not run",                               invalid,            4,  0, untouched, kEarlier,  {ctor, invalidAnswer, dtor}},
        {"invalid, unchecked type passes",                       invalid,            2,  1, untouched, kEarlier,  {ctor, invalidAnswer, dtor}},
        {"invalid, type 7 passes",                               invalid,            7,  1, untouched, kEarlier,  {ctor, invalidAnswer, dtor}},
        {"invalid, unknown type fails",                          invalid,            -1, 0, untouched, kEarlier,  {ctor, invalidAnswer, dtor}},
    };
    // clang-format on
}

TEST_F(EntryPointTest, OpensOnlyWhatIsClosedAndClosesOnlyWhatItOpened)
{
    for (const LifeCycleCase& life : LifeCycleCases()) {
        standin::DocumentBuilder document = CompleteDatabase();
        life.change(document);
        // A second call starts from the document again: nothing carries over.
        for (const int round : {1, 2}) {
            SCOPED_TRACE(std::string(life.name) + ", call " + std::to_string(round));
            const CallOutcome outcome = CallRegistered(document, life.type);
            EXPECT_EQ(outcome.result, life.result);
            const bool known = life.type >= 0 && life.type <= 7;
            EXPECT_EQ(outcome.checkedType, known ? life.type : kCheckedTypeBefore);
            EXPECT_EQ(outcome.warnings, life.warnings);
            EXPECT_EQ(outcome.text, life.text);
            EXPECT_EQ(DatabaseCalls(outcome), life.databaseCalls);
        }
    }
}

TEST_F(EntryPointTest, HandsDatabaseIdAndNameToTheDatabaseUnchanged)
{
    standin::DocumentBuilder withoutConductivity = CompleteDatabase();
    withoutConductivity.objects[kVarnoObject].erase("VAPOR KMX");
    standin::RegisterDatabase(0xFFFFFFFFu, CompleteDatabase().Build());
    standin::RegisterDatabase(12, withoutConductivity.Build());

    const CallOutcome complete = Call(0xFFFFFFFFu, nullptr, 1);
    EXPECT_EQ(complete.result, 1);
    EXPECT_EQ(complete.warnings, 0);
    const CallOutcome warned = Call(12, nullptr, 1);
    EXPECT_EQ(warned.result, 1);
    EXPECT_EQ(warned.warnings, 1);
    const CallOutcome unknown = Call(13, nullptr, 1);
    EXPECT_EQ(unknown.result, 0);
    EXPECT_EQ(DatabaseCalls(unknown),
              (std::vector<std::string>{"CkxODB::CkxODB(13, null, 0)", "CkxODB::IsValid() -> 0", "CkxODB::~CkxODB()"}));
    EXPECT_EQ(CallsMatching(complete.calls, {"CkxODB::CkxODB"}),
              std::vector<std::string>{"CkxODB::CkxODB(4294967295, null, 0)"});

    // A name wins over an id, and a file that is no database is not valid.
    const std::string path = WriteDatabaseFile("without-conductivity", withoutConductivity.Json());
    const CallOutcome named = Call(0xFFFFFFFFu, &path, 1);
    EXPECT_EQ(named.warnings, 1);
    EXPECT_EQ(CallsMatching(named.calls, {"CkxODB::CkxODB"}),
              std::vector<std::string>{"CkxODB::CkxODB(4294967295, " + Quoted(path) + ", 0)"});
    for (const std::string content : {"{\"valid\": \"yes\"}", "not a document"}) {
        SCOPED_TRACE(content);
        const std::string broken = WriteDatabaseFile("broken", content);
        const CallOutcome outcome = Call(0, &broken, 3);
        EXPECT_EQ(outcome.result, 0);
        EXPECT_EQ(outcome.warnings, kWarningsBefore);
        EXPECT_EQ(outcome.checkedType, 3);
    }
    const std::string missing = MissingFile();
    EXPECT_EQ(Call(0, &missing, 3).result, 0);
    EXPECT_EQ(Call(0, &missing, 6).result, 1);
}

struct EndToEndCase {
    const char* name;
    int type;
    std::string object;
    std::vector<std::string> absent;
    int result;
    int warnings;
    std::string text;
    // A positive number replaces the streams of the complete object. A negative one leaves the
    // document without any object, and the object and absent members are then not used.
    int streams = 0;  // 0: as complete
};

// Result, warnings and text vary independently: rundo without COMPONENT MASS FRAC adds a line yet
// passes with 0 warnings, and tesvan without STREAM SUMMARY fails with one. When OUTPUT INDEX
// CHECK is missing too, its line replaces the text and the summary adds neither line nor warning.
std::vector<EndToEndCase> EndToEndCases()
{
    using reportfacts::kRundo;
    using reportfacts::kTesvan;
    using reportfacts::kVarno;
    using reportfacts::LinesOf;
    using reportfacts::WidthLine;
    // Absent, this fails the rundo check with 0 warnings, so the appended line is the caller's one
    // hint at the cause.
    const std::vector<std::string> noVersion = {"RUNDO BUILD NUMBER"};
    const std::vector<std::string> componentsAndRates = {"COMPONENT DATA", "WEIGHT RATES"};
    // clang-format off
    return {
        {"varno complete",                                      1, kVarnoObject,  {},                      1, 0, ""},
        {"varno without vapor thermal conductivity",            1, kVarnoObject,  {"VAPOR KMX"},           1, 1, LinesOf(kVarno, {"VAPOR KMX"})},
        {"varno without flowsheet, six streams",                1, kVarnoObject,  {"FLOWSHEET SECTION"},   0, 0, LinesOf(kVarno, {"FLOWSHEET SECTION"}) + WidthLine(5), 6},
        {"varno without its object",                            1, kVarnoObject,  {},                      0, 0, "", -1},
        {"dorvik without any object",                           3, kDorvikObject, {},                      1, 0, kEarlier, -1},
        {"rundo complete",                                      4, kRundoObject,  {},                      1, 0, kEarlier},
        {"rundo without version keys: only the message tells",  4, kRundoObject,  noVersion,               0, 0, kEarlier + LinesOf(kRundo, noVersion)},
        {"rundo without component mass fractions",              4, kRundoObject,  {"COMPONENT MASS FRAC"}, 1, 0, kEarlier + LinesOf(kRundo, {"COMPONENT MASS FRAC"})},
        {"rundo with five streams",                             4, kRundoObject,  {},                      0, 0, kEarlier + WidthLine(4), 5},
        {"tesvan complete",                                     5, kTesvanObject, {},                      1, 0, kEarlier},
        {"tesvan without component data and weight rates",      5, kTesvanObject, componentsAndRates,      1, 1, kEarlier + LinesOf(kTesvan, componentsAndRates)},
        {"tesvan without stream summary",                       5, kTesvanObject, {"STREAM SUMMARY"},      0, 1, kEarlier + LinesOf(kTesvan, {"STREAM SUMMARY"})},
        {"tesvan without output index",                         5, kTesvanObject, {"OUTPUT INDEX CHECK", "STREAM SUMMARY"}, 0, 0, LinesOf(kTesvan, {"OUTPUT INDEX CHECK"})},
    };
    // clang-format on
}

TEST_F(EntryPointTest, ChecksEachReportTypeEndToEndFromItsFile)
{
    int fileNumber = 0;
    for (const EndToEndCase& report : EndToEndCases()) {
        SCOPED_TRACE(report.name);
        standin::DocumentBuilder document;
        if (report.streams >= 0) {
            document.objects[report.object] = Without(CompleteDatabase().objects.at(report.object), report.absent);
        }
        if (report.streams > 0) {
            document.objects[report.object]["STREAMS"] = Streams(report.streams);
        }
        const std::string path = WriteDatabaseFile("report-" + std::to_string(++fileNumber), document.Json());
        const CallOutcome outcome = Call(0, &path, report.type);
        EXPECT_EQ(outcome.result, report.result);
        EXPECT_EQ(outcome.warnings, report.warnings);
        EXPECT_EQ(outcome.checkedType, report.type);
        EXPECT_EQ(outcome.text, report.text);
    }
}

}  // namespace
}  // namespace librarytest
