// The frame every checker runs in, driven through tables of the tests'
// own: what happens before the table, and what each kind of row does.
#include "tests/library/checker_run.h"

#include "checkers/check_frame.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace librarytest {
namespace {

// The tests' tables are written as the checkers' are.
using namespace checks;

constexpr const char* kProbeName = "__initial_probe_report_check_info__";
// The report below carries only the word "probe", while the frame asks the database for this full
// name. It is spelled out here so that a change in how the name is composed makes the lookups
// fail.
const std::string kProbeObject = kProbeName;

// The frame is built for a registered report, as each checker's is.
template <const auto& rows, GivenText text = GivenText::Extended>
constexpr Report kProbeReport{kNoType, "probe", "probe", rows, text};

// The table is a template argument, so each table gets a check function of its own and must be a
// constant with static storage, as the arrays below are. No table is passed at run time.
template <const auto& rows, GivenText text = GivenText::Extended>
DirectChecker Frame()
{
    return RunReportCheck<kProbeReport<rows, text>>;
}

// The slot's side of the record: "clear" for each Clear, the key of each
// lookup and "find <text>" for each search of a text.
std::vector<std::string> SlotTrace(const std::vector<standin::HostCall>& calls)
{
    // Keeps the order of the calls and drops all others, so a trace shows a missing clear, an
    // extra lookup or a search made too often, none of which need change the result or the text.
    std::vector<std::string> trace;
    for (const standin::HostCall& call : calls) {
        if (call.operation == "CkxSlot::Clear") {
            trace.push_back("clear");
        } else if (call.operation.ends_with("::GetValue")) {
            // The key is the first argument and the slot the second. The test on the ending takes
            // in GetValue of whatever class records it.
            trace.push_back(call.arguments.at(0).text);
        } else if (call.operation == "CkxString::Find") {
            trace.push_back("find " + call.arguments.at(0).text);
        }
    }
    return trace;
}

// The four ways an absent key can count: Fatal makes the result 1, Warns adds a warning,
// FatalAndWarns does both, and Notes only adds its line. None of them ends the walk.
constexpr Row kOneOfEachKind[] = {
    Fatal("HARD", "Hard row missing.\n"),
    Warns("WARNS", "Warning row missing.\n"),
    Notes("SILENT", "Silent row missing.\n"),
    FatalAndWarns("FATAL WARNS", "Fatal warning row missing.\n"),
};

// Shared by the three gates that follow. One row is fatal and one warns, so walking them by
// mistake changes the result, the warnings and the text at once.
constexpr Row kInnerRows[] = {
    Fatal("INNER FIRST", "Inner first missing.\n"),
    Warns("INNER SECOND", "Inner second missing.\n"),
};

// A gate's rows are walked only when its key is present. The row after it is checked either way,
// which is why a fatal one stands there.
constexpr Row kGate[] = {
    Warns("GATE", "Gate missing.\n", kInnerRows),
    Fatal("AFTER GATE", "After gate missing.\n"),
};

// When() makes a gate that says nothing: if its key is absent, its rows are skipped with no line,
// no warning and a result still 0.
constexpr Row kQuietGate[] = {
    When("QUIET GATE", kInnerRows),
    Fatal("AFTER GATE", "After gate missing.\n"),
};

// The second row shows how far an absent gate reaches: without MIDDLE its inner rows are skipped,
// but BESIDE MIDDLE, on the same level, is still looked up.
constexpr Row kMiddleRows[] = {
    Notes("MIDDLE", "Middle missing.\n", kInnerRows),
    Notes("BESIDE MIDDLE", "Beside middle missing.\n"),
};

// With the rows of MIDDLE this is three levels deep. An absent OUTER skips both levels below it
// and goes on with AFTER OUTER.
constexpr Row kGateInGate[] = {
    Fatal("OUTER", "Outer missing.\n", kMiddleRows),
    Notes("AFTER OUTER", "After outer missing.\n"),
};

// An absent Stop row leaves its own line as the whole text, answers 1 and ends the check, so AFTER
// STOP is not looked up. A present one lets the walk go on as if it were not there.
constexpr Row kStopRows[] = {
    Notes("BEFORE STOP", "Before stop missing.\n"),
    Stop("STOP", "Stop row missing.\n"),
    Warns("AFTER STOP", "After stop missing.\n"),
};

// The stop must reach past the gate. If the walk only left the inner rows, the result would be 1
// all the same, and just the extra line and lookup of AFTER GATE would give it away.
constexpr Row kStopInGate[] = {
    When("GATE", kStopRows),
    Fatal("AFTER GATE", "After gate missing.\n"),
};

// Two levels deep: the stop must end the walk above its gate's parent too.
constexpr Row kStopInGateInGate[] = {
    When("OUTER", kStopInGate),
    Warns("AFTER OUTER", "After outer missing.\n"),
};

// A group has no key, yet it has to pass on a stop from within like a gate does. Otherwise AFTER
// GROUP would add a warning and a line.
constexpr Row kStopInGroup[] = {
    Group(kStopInGate),
    Warns("AFTER GROUP", "After group missing.\n"),
};

// With all keys absent the text grows to the caller's line and "Before missing.", is then replaced
// by "Replacing row missing.", and "After missing." is appended to that. Unlike a stop, the walk
// goes on.
constexpr Row kReplacingRows[] = {
    Notes("BEFORE", "Before missing.\n"),
    Fatal("REPLACING", "Replacing row missing.\n").Replacing(),
    Notes("AFTER", "After missing.\n"),
};

// Replacing the text is all that Replacing() adds: a warning stays a warning.
constexpr Row kReplacingWarning[] = {
    Notes("BEFORE", "Before missing.\n"),
    Warns("REPLACING", "Replacing warning missing.\n").Replacing(),
    Notes("AFTER", "After missing.\n"),
};

// The second key is tried only if the first is absent, and the slot is not cleared between the
// two. With both absent the result is 1 and the caller's wrongType is set to 1.
constexpr Row kAlternateKey[] = {
    WrongType("PRIMARY", "SECONDARY", "Neither key present.\n"),
    Notes("NEXT", "Next missing.\n"),
};

// Searched in this order, up to the first hit: "kg/h" costs one search, "KG/H" two.
constexpr const char* kKilogramNeedles[] = {"kg", "KG"};

// The outcomes in order: key absent, value not a text, and a text that holds one of the needles. A
// text without any of them passes silently. The rows given as outcomes carry no key, as the key is
// the first argument.
constexpr Row kUnits[] = {
    UnitsText("UNITS", Warns("Units missing.\n"), Notes("Units are not a text.\n"), kKilogramNeedles,
              Warns("Units are in kilograms.\n")),
    Notes("NEXT", "Next missing.\n"),
};

// Both keys are looked up in every case, and the outcomes are given in the order neither, second
// only, first only, both. Only the first key alone is fatal here, so swapped outcomes show in the
// result or the text.
constexpr Row kPair[] = {
    KeyPair("LEFT", "RIGHT", Notes("Neither side.\n"), Warns("Right side only.\n"), Fatal("Left side only.\n"),
            Warns("Both sides.\n")),
};

constexpr Row kGroupedRows[] = {
    Fatal("GROUPED FIRST", "Grouped first missing.\n"),
    Notes("GROUPED SECOND", "Grouped second missing.\n"),
};

// Grouped rows are walked in place, between their neighbours, without a lookup for the group
// itself. The fatal row inside must still count for the whole check.
constexpr Row kGroup[] = {
    Notes("BEFORE GROUP", "Before group missing.\n"),
    Group(kGroupedRows),
    Notes("AFTER GROUP", "After group missing.\n"),
};

// The row names no key: it looks up STREAMS by itself. Two streams pass. Three give a fatal line
// that quotes the limit of 2, and so no streams at all is fatal too, with a line of its own.
constexpr Row kWidth[] = {
    StreamWidth(2),
    Notes("NEXT", "Next missing.\n"),
};

// One run of a table: the keys in the database and everything the caller can observe afterwards.
// The expected values are absolute, not changes from what the caller put there.
struct RowCase {
    const char* name;
    DirectChecker frame;
    standin::CheckInfo info;
    int result;
    int warnings;
    // -3 is what the caller put there: not written.
    int wrongType;
    // The whole text after the run, so it starts with kEarlier unless the check emptied or
    // replaced it.
    std::string text;
    std::vector<std::string> trace;
};

// Stands in the text before each run of a row case. Whether it is still there afterwards tells an
// appended line from a replaced text.
const std::string kEarlier = "Earlier line.\n";

// The slot's side of looking up `keys` in turn, each after a Clear.
std::vector<std::string> Cleared(const std::vector<std::string>& keys)
{
    std::vector<std::string> trace;
    for (const std::string& key : keys) {
        trace.push_back("clear");
        trace.push_back(key);
    }
    return trace;
}

// Cases for the same table stand together, and each changes only the keys or values that matter to
// its row. The traces are named first because several cases share them.
std::vector<RowCase> RowCases()
{
    using standin::Value;
    // The same for all cases of kOneOfEachKind: whichever of its keys are absent, each row is
    // still looked up, in table order.
    const std::vector<std::string> everyKind = Cleared({"HARD", "WARNS", "SILENT", "FATAL WARNS"});
    const std::vector<std::string> gate = Cleared({"GATE", "AFTER GATE"});
    // Against the trace above, this one has the two inner lookups between GATE and AFTER GATE. The
    // choice between the two is how a case says whether the gate opened.
    const std::vector<std::string> gateAndRows = Cleared({"GATE", "INNER FIRST", "INNER SECOND", "AFTER GATE"});
    // Ends at STOP: neither AFTER STOP nor AFTER GATE may follow.
    const std::vector<std::string> stopInGate = Cleared({"GATE", "BEFORE STOP", "STOP"});
    const std::vector<std::string> replacing = Cleared({"BEFORE", "REPLACING", "AFTER"});
    // Written out by hand, since Cleared() would put a clear before SECONDARY, which is just what
    // must not happen.
    const std::vector<std::string> alternate = {"clear", "PRIMARY", "SECONDARY", "clear", "NEXT"};
    // For values that are never searched: absent, a number, another kind or a list. Cases with a
    // text write their searches into a trace of their own.
    const std::vector<std::string> units = Cleared({"UNITS", "NEXT"});
    const std::vector<std::string> pair = Cleared({"LEFT", "RIGHT"});
    const std::vector<std::string> width = Cleared({"STREAMS", "NEXT"});
    // Fills NEXT where the info is written out by hand, so that this row stays silent.
    const Value one = Value::OfNumber(1);
    // The cases that use this leave NEXT absent on purpose: its line at the end proves that the
    // walk went on after the needle was found.
    const std::string kilograms = kEarlier + "Units are in kilograms.\nNext missing.\n";
    // clang-format off
    return {
        {"every kind present",                         Frame<kOneOfEachKind>(), Present({"HARD", "WARNS", "SILENT", "FATAL WARNS"}),  0, 0, -3, kEarlier, everyKind},
        {"hard absent",                                Frame<kOneOfEachKind>(), Present({"WARNS", "SILENT", "FATAL WARNS"}),          1, 0, -3, kEarlier + "Hard row missing.\n", everyKind},
        {"soft warning absent",                        Frame<kOneOfEachKind>(), Present({"HARD", "SILENT", "FATAL WARNS"}),           0, 1, -3, kEarlier + "Warning row missing.\n", everyKind},
        {"soft silent absent",                         Frame<kOneOfEachKind>(), Present({"HARD", "WARNS", "FATAL WARNS"}),            0, 0, -3, kEarlier + "Silent row missing.\n", everyKind},
        {"fatal and warning absent",                   Frame<kOneOfEachKind>(), Present({"HARD", "WARNS", "SILENT"}),                 1, 1, -3, kEarlier + "Fatal warning row missing.\n", everyKind},
        {"every kind absent, lines in table order",    Frame<kOneOfEachKind>(), {},                                                   1, 1, -3, kEarlier + "Hard row missing.\nWarning row missing.\nSilent row missing.\nFatal warning row missing.\n", everyKind},
        {"a text-emptying check starts from nothing",  Frame<kOneOfEachKind, GivenText::EmptiedFirst>(), Present({"WARNS", "SILENT", "FATAL WARNS"}), 1, 0, -3, "Hard row missing.\n", everyKind},

        {"gate present walks its rows",                Frame<kGate>(),       Present({"GATE", "INNER FIRST", "INNER SECOND", "AFTER GATE"}), 0, 0, -3, kEarlier, gateAndRows},
        {"gate present, its rows absent",              Frame<kGate>(),       Present({"GATE", "AFTER GATE"}),                           1, 1, -3, kEarlier + "Inner first missing.\nInner second missing.\n", gateAndRows},
        {"gate absent skips its rows",                 Frame<kGate>(),       Present({"INNER FIRST", "INNER SECOND", "AFTER GATE"}),    0, 1, -3, kEarlier + "Gate missing.\n", gate},
        {"gate absent, the row after it still checked", Frame<kGate>(),      {},                                                        1, 1, -3, kEarlier + "Gate missing.\nAfter gate missing.\n", gate},
        {"gate without a message of its own",          Frame<kQuietGate>(),  Present({"AFTER GATE"}),                                   0, 0, -3, kEarlier, Cleared({"QUIET GATE", "AFTER GATE"})},
        {"gate in a gate: inner gate absent, its neighbour checked",
                                                       Frame<kGateInGate>(), Present({"OUTER", "INNER FIRST", "INNER SECOND"}),         0, 0, -3, kEarlier + "Middle missing.\nBeside middle missing.\nAfter outer missing.\n", Cleared({"OUTER", "MIDDLE", "BESIDE MIDDLE", "AFTER OUTER"})},
        {"gate in a gate: outer gate absent",          Frame<kGateInGate>(), Present({"MIDDLE", "BESIDE MIDDLE"}),                      1, 0, -3, kEarlier + "Outer missing.\nAfter outer missing.\n", Cleared({"OUTER", "AFTER OUTER"})},

        {"stop absent replaces the text and ends the check", Frame<kStopRows>(),    {},                           1, 0, -3, "Stop row missing.\n", Cleared({"BEFORE STOP", "STOP"})},
        {"stop present, checking goes on",                   Frame<kStopRows>(),    Present({"STOP"}),            0, 1, -3, kEarlier + "Before stop missing.\nAfter stop missing.\n", Cleared({"BEFORE STOP", "STOP", "AFTER STOP"})},
        {"stop in a gate ends the whole check",              Frame<kStopInGate>(),  Present({"GATE"}),            1, 0, -3, "Stop row missing.\n", stopInGate},
        {"stop in a gate in a gate ends the whole check",    Frame<kStopInGateInGate>(), Present({"OUTER", "GATE"}), 1, 0, -3, "Stop row missing.\n", Cleared({"OUTER", "GATE", "BEFORE STOP", "STOP"})},
        {"stop in a gate in a group ends the whole check",   Frame<kStopInGroup>(), Present({"GATE"}),            1, 0, -3, "Stop row missing.\n", stopInGate},

        {"replacing row absent drops what came before",   Frame<kReplacingRows>(),    {},                     1, 0, -3, "Replacing row missing.\nAfter missing.\n", replacing},
        {"replacing row present",                         Frame<kReplacingRows>(),    Present({"REPLACING"}), 0, 0, -3, kEarlier + "Before missing.\nAfter missing.\n", replacing},
        {"replacing warning absent: replaced, not fatal", Frame<kReplacingWarning>(), {},                     0, 1, -3, "Replacing warning missing.\nAfter missing.\n", replacing},

        {"first key present, the alternate not looked up",     Frame<kAlternateKey>(), Present({"PRIMARY", "SECONDARY", "NEXT"}), 0, 0, -3, kEarlier, Cleared({"PRIMARY", "NEXT"})},
        {"alternate key present, no clear between the lookups", Frame<kAlternateKey>(), Present({"SECONDARY", "NEXT"}),           0, 0, -3, kEarlier, alternate},
        {"both keys absent sets wrongType",                    Frame<kAlternateKey>(), Present({"NEXT"}),                        1, 0,  1, kEarlier + "Neither key present.\n", alternate},

        {"units absent",                          Frame<kUnits>(), Present({"NEXT"}),                                       0, 1, -3, kEarlier + "Units missing.\n", units},
        {"units a number",                        Frame<kUnits>(), Present({"UNITS", "NEXT"}),                              0, 0, -3, kEarlier + "Units are not a text.\n", units},
        {"units of another kind",                 Frame<kUnits>(), {{"UNITS", Value::OfOtherKind()}, {"NEXT", one}},        0, 0, -3, kEarlier + "Units are not a text.\n", units},
        {"units a list",                          Frame<kUnits>(), {{"UNITS", Streams(1)}, {"NEXT", one}},                  0, 0, -3, kEarlier + "Units are not a text.\n", units},
        {"units text without a needle",           Frame<kUnits>(), {{"UNITS", Value::OfText("lb/h")}, {"NEXT", one}},       0, 0, -3, kEarlier, {"clear", "UNITS", "find kg", "find KG", "clear", "NEXT"}},
        {"units text with the first needle",      Frame<kUnits>(), {{"UNITS", Value::OfText("kg/h")}},                      0, 1, -3, kilograms, {"clear", "UNITS", "find kg", "clear", "NEXT"}},
        {"units text with the second needle",     Frame<kUnits>(), {{"UNITS", Value::OfText("KG/H")}},                      0, 1, -3, kilograms, {"clear", "UNITS", "find kg", "find KG", "clear", "NEXT"}},
        {"units text with both needles, one line", Frame<kUnits>(), {{"UNITS", Value::OfText("kg or KG")}},                 0, 1, -3, kilograms, {"clear", "UNITS", "find kg", "clear", "NEXT"}},

        {"pair: neither",     Frame<kPair>(), {},                         0, 0, -3, kEarlier + "Neither side.\n", pair},
        {"pair: second only", Frame<kPair>(), Present({"RIGHT"}),         0, 1, -3, kEarlier + "Right side only.\n", pair},
        {"pair: first only",  Frame<kPair>(), Present({"LEFT"}),          1, 0, -3, kEarlier + "Left side only.\n", pair},
        {"pair: both",        Frame<kPair>(), Present({"LEFT", "RIGHT"}), 0, 1, -3, kEarlier + "Both sides.\n", pair},

        {"group rows always walked, no lookup of its own", Frame<kGroup>(), {}, 1, 0, -3, kEarlier + "Before group missing.\nGrouped first missing.\nGrouped second missing.\nAfter group missing.\n", Cleared({"BEFORE GROUP", "GROUPED FIRST", "GROUPED SECOND", "AFTER GROUP"})},

        {"stream width within the row's limit", Frame<kWidth>(), {{"STREAMS", Streams(2)}, {"NEXT", one}}, 0, 0, -3, kEarlier, width},
        {"stream width over the row's limit",   Frame<kWidth>(), {{"STREAMS", Streams(3)}},                1, 0, -3, kEarlier + "Width of stream report section greater than 2 streams.\nNext missing.\n", width},
        {"stream width without streams",        Frame<kWidth>(), {},                                       1, 0, -3, kEarlier + "No stream information found in report.\nNext missing.\n", width},
    };
    // clang-format on
}

class CheckFrameTest : public StandinTest {};

TEST_F(CheckFrameTest, EveryKindOfRowDoesWhatItsKindSays)
{
    // Each case gets a setup of its own, so no text, count or database content carries over from
    // one row to the next.
    for (const RowCase& row : RowCases()) {
        SCOPED_TRACE(row.name);
        CheckerSetup setup;
        setup.document = DocumentWith(kProbeObject, row.info);
        setup.text = kEarlier;
        const CheckerOutcome outcome = RunChecker(row.frame, setup);
        EXPECT_EQ(outcome.result, row.result);
        EXPECT_EQ(outcome.warnings, row.warnings);
        EXPECT_EQ(outcome.wrongType, row.wrongType);
        EXPECT_EQ(outcome.text, row.text);
        // Compared besides the outcome because a needless lookup or a forgotten clear can leave
        // result, warnings and text just as expected.
        EXPECT_EQ(SlotTrace(outcome.calls), row.trace);
    }
}

struct EarlyExitCase {
    const char* name;
    CheckerSetup setup;
};

// Each failure before the table, on a database holding `object`.
std::vector<EarlyExitCase> EarlyExitCases(const std::string& object)
{
    // Sound in every respect that matters before the table, so each case below fails for the one
    // thing it changes. HARD is present, but reaching the table would still show as a lookup.
    const standin::DocumentBuilder ready = DocumentWith(object, Present({"HARD"}));
    std::vector<EarlyExitCase> cases;
    // Starts each case from a fresh copy of the sound setup and applies the change at once, so the
    // changes do not pile up and the captured object name need only live during the call.
    auto add = [&](const char* name, auto change) {
        EarlyExitCase early{name, CheckerSetup{}};
        early.setup.document = ready;
        change(early.setup);
        cases.push_back(early);
    };
    add("no database", [](CheckerSetup& setup) { setup.withDatabase = false; });
    add("database not opened", [](CheckerSetup& setup) { setup.openFirst = false; });
    // RunChecker still calls Open on this one but does not look at the answer, so the checker is
    // handed a database that is not open.
    add("database that fails to open", [](CheckerSetup& setup) { setup.document.opens = false; });
    // Open succeeds here, so only the question whether the database is ready can tell.
    add("database open but not ready", [](CheckerSetup& setup) { setup.document.ready = false; });
    add("no text", [](CheckerSetup& setup) { setup.withText = false; });
    // Replaces all objects by one under another name. The database is not empty, and the failure
    // rests on the name alone.
    add("no check-info object", [](CheckerSetup& setup) {
        setup.document.objects = {{"__initial_other_report_check_info__", Present({"HARD"})}};
    });
    // Passes the question whether the object exists and fails one step later, when it is
    // instantiated. The frame has to test the returned pointer as well.
    add("object exists but cannot be instantiated",
        [&object](CheckerSetup& setup) { setup.document.unavailableObjects = {object}; });
    // The last step before the table: the object is handed out, but the copy made from it says it
    // is not valid.
    add("copy of the object not valid", [&object](CheckerSetup& setup) { setup.document.invalidObjects = {object}; });
    return cases;
}

// The frame of the tests' own tables, and each checker of the library that
// runs in it.
struct FrameUser {
    const char* name;
    DirectChecker checker;
    std::string object;
    bool emptiesText;
};

std::vector<FrameUser> FrameUsers()
{
    // One table for each way of treating the given text, so both are covered whatever the
    // library's checkers use.
    std::vector<FrameUser> users = {
        {"a table of the tests", Frame<kOneOfEachKind>(), kProbeObject, false},
        {"a text-emptying table of the tests", Frame<kOneOfEachKind, GivenText::EmptiedFirst>(), kProbeObject, true},
    };
    for (const auto& [checker, facts] : FrameCheckers()) {
        users.push_back({facts->checker, checker, facts->objectName, facts->emptiesText});
    }
    return users;
}

TEST_F(CheckFrameTest, EachFailureBeforeTheTableAnswersOneWithoutAMessage)
{
    // Every user meets every failure: two tables and five library checkers with eight failures
    // each make 56 runs. The object name is passed along because two of the failures are tied to
    // it.
    for (const FrameUser& user : FrameUsers()) {
        for (const EarlyExitCase& early : EarlyExitCases(user.object)) {
            SCOPED_TRACE(std::string(user.name) + ": " + early.name);
            const CheckerOutcome outcome = RunChecker(user.checker, early.setup);
            EXPECT_EQ(outcome.result, 1);
            EXPECT_EQ(outcome.warnings, 0);
            EXPECT_EQ(outcome.wrongType, -3);
            // No lookup at all means that the table was not started, which the result 1 could not
            // show by itself.
            EXPECT_TRUE(LookedUpKeys(outcome.calls).empty());
            // Without a text there is nothing to compare. With one, the caller's line must survive
            // unless the check empties it first.
            if (early.setup.withText) {
                EXPECT_EQ(outcome.text, user.emptiesText ? "" : early.setup.text);
            }
            // Emptied first: before the database is asked whether it is ready.
            const std::vector<std::string> calls = CallsMatching(outcome.calls, {"CkxString::", "CkxODB::"});
            // Holds for the case without a database too, where Empty() is the sign that emptying
            // comes before any test of the database. The list is checked first because front()
            // needs an element.
            if (user.emptiesText && early.setup.withText) {
                ASSERT_FALSE(calls.empty());
                EXPECT_EQ(calls.front(), "CkxString::Empty()");
            }
        }
    }
}

// This kind of check needs the text for its very first step, so a missing one must end it before
// the database is touched, even though the database here is in order.
TEST_F(CheckFrameTest, ATextEmptyingCheckWithoutTextAsksTheDatabaseNothing)
{
    CheckerSetup setup;
    setup.document = DocumentWith(kProbeObject, Present({"HARD"}));
    setup.withText = false;
    const CheckerOutcome outcome = RunChecker(Frame<kOneOfEachKind, GivenText::EmptiedFirst>(), setup);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.warnings, 0);
    EXPECT_EQ(CallsMatching(outcome.calls, {"CkxODB::", "CkxGenericObject::"}), std::vector<std::string>{});
}

TEST_F(CheckFrameTest, TheCheckInfoObjectIsFoundInstantiatedAndCopiedOnce)
{
    CheckerSetup setup;
    // All keys are present, so the walk runs through to its end and the releases checked below are
    // those of a full run.
    setup.document = DocumentWith(kProbeObject, Present({"HARD", "WARNS", "SILENT", "FATAL WARNS"}));
    const CheckerOutcome outcome = RunChecker(Frame<kOneOfEachKind>(), setup);
    // The order matters as well as the calls: readiness first, then existence, then the object,
    // its copy and the test of the copy. A second instantiation or copy would make the list longer
    // and fail.
    const std::vector<std::string> expected = {
        "CkxODB::IsReady() -> 1",
        "CkxODB::ObjectExists(" + Quoted(kProbeObject) + ") -> 1",
        "CkxODB::InstantiateObject(" + Quoted(kProbeObject) + ", 0, null) -> <CkxGenericObject>",
        "CkxGenericObject::CkxGenericObject(<CkxGenericObject>)",
        "CkxGenericObject::IsValid() -> 1",
    };
    EXPECT_EQ(
        CallsMatching(outcome.calls, {"CkxODB::", "CkxGenericObject::CkxGenericObject", "CkxGenericObject::IsValid"}),
        expected);
    // The copy is released before the slot, and nothing else of the host's.
    EXPECT_EQ(
        CallsMatching(outcome.calls, {"CkxGenericObject::~", "CkxSlot::~", "CkxODB::~", "CkxString::~", "CStrList::~"}),
        (std::vector<std::string>{"CkxGenericObject::~CkxGenericObject()", "CkxSlot::~CkxSlot()"}));
}

}  // namespace
}  // namespace librarytest
