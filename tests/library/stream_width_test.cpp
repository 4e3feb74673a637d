// CheckStreamWidth on every form a "STREAMS" value takes, under limits from
// INT_MIN to INT_MAX.
#include "tests/library/standin_fixture.h"
#include "tests/support/report_facts.h"

#include "checkers/stream_width.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace librarytest {
namespace {

using standin::Value;

const std::string kInfoObject = "__initial_width_report_check_info__";
// Put in the messages before the call, so that a check which overwrites the text instead of
// appending to it is noticed.
const std::string kEarlier = "Earlier line.\n";

// What one call of CheckStreamWidth did. The initial -1 is a result no case expects, so an outcome
// that was never filled in cannot pass for an answer.
struct WidthOutcome {
    int result = -1;
    std::string appended;
    std::vector<standin::HostCall> calls;
};

// Runs the check against a registered database and compares the host's object counts before and
// after, so each case also tests that lists and slots are released.
class StreamWidthTest : public StandinTest {
protected:
    // Calls CheckStreamWidth on a copy of an object holding `streams`, as a
    // checker does, and expects every list it took to be released.
    WidthOutcome Check(const std::optional<Value>& streams, int limit)
    {
        // The other key keeps the object from being empty when STREAMS is left out, so the absent
        // case is about that key alone.
        standin::CheckInfo info = Present({"OTHER KEY"});
        if (streams) {
            info["STREAMS"] = *streams;
        }
        standin::DocumentBuilder document = DocumentWith(kInfoObject, info);
        document.open = true;
        // Registered under 7 before the CkxODB below is made with the same number, which is how it
        // finds this document. Each call of Check registers its own document there.
        standin::RegisterDatabase(7, document.Build());

        // The counts may already include objects from earlier calls or from building the document,
        // so only the differences from these values are compared.
        const standin::ObjectCounts listsBefore = standin::CountsOf(standin::HostClass::StringList);
        const standin::ObjectCounts slotsBefore = standin::CountsOf(standin::HostClass::Slot);
        WidthOutcome outcome;
        {
            // The inner block ends the lives of the database, the copy and the messages before the
            // counts are read again.
            CkxODB database(7, nullptr, 0);
            CkxGenericObject copy(*database.InstantiateObject(kInfoObject.c_str(), 0, nullptr));
            CkxString messages(kEarlier.c_str());
            // Recording starts after the copy and the messages are made and stops before the text
            // is read, so the record holds the calls of the check and none of the test's own.
            standin::StartRecording();
            outcome.result = CheckStreamWidth(limit, &copy, &messages);
            standin::StopRecording();
            outcome.calls = standin::RecordedCalls();
            const std::string text = TextOf(messages);
            EXPECT_EQ(text.substr(0, kEarlier.size()), kEarlier) << "the earlier text was not kept";
            // substr throws when its start lies past the end. Taking the smaller size gives an
            // empty string if the text came back shorter, and the expectation above reports the
            // loss.
            outcome.appended = text.substr(std::min(text.size(), kEarlier.size()));
        }
        const standin::ObjectCounts lists = standin::CountsOf(standin::HostClass::StringList);
        EXPECT_EQ(lists.constructed - listsBefore.constructed, lists.destroyed - listsBefore.destroyed)
            << "a stream list was not released";
        const standin::ObjectCounts slots = standin::CountsOf(standin::HostClass::Slot);
        // Exactly one slot is expected for each call, whether the key is absent, a single value or
        // a list.
        EXPECT_EQ(slots.constructed - slotsBefore.constructed, 1u);
        EXPECT_EQ(slots.destroyed - slotsBefore.destroyed, 1u);
        return outcome;
    }
};

// One row of the table: no value in streams means the key is left out of the object, and appended
// is the exact text expected after the earlier line.
struct WidthCase {
    const char* name;
    std::optional<Value> streams;
    int limit;
    int result;
    std::string appended;
};

// A text or a number counts as one stream: it passes from limit 1 upward, and below that the
// result is 1 with nothing written. Another kind of value gives 1 silently under either limit
// tried. Only an absent key or a list that is too long adds a line.
std::vector<WidthCase> WidthCases()
{
    const std::string noStreams = reportfacts::kStreamsRow.message;
    // The extreme rows pin down how length and limit are compared. Read as a signed 32-bit int,
    // 2^31 entries would be negative and pass under 5, yet 1 is expected. With 2^32-1 entries
    // under -1, converting either side to the other's 32-bit type would make them equal and let
    // the list pass; 1 is expected again. An empty list under 0 passes because 0 does not exceed
    // 0, but under -1 it fails.
    return {
        {"absent", std::nullopt, 5, 1, noStreams},
        {"absent under limit 0", std::nullopt, 0, 1, noStreams},

        {"text under 5", Value::OfText("FEED"), 5, 0, ""},
        {"text under 1", Value::OfText("FEED"), 1, 0, ""},
        {"text under 0", Value::OfText("FEED"), 0, 1, ""},
        {"text under -1", Value::OfText("FEED"), -1, 1, ""},
        {"number under 4", Value::OfNumber(3), 4, 0, ""},
        {"number under 1", Value::OfNumber(3), 1, 0, ""},
        {"number under 0", Value::OfNumber(3), 0, 1, ""},
        {"number under INT_MIN", Value::OfNumber(3), INT_MIN, 1, ""},
        {"other kind under 5", Value::OfOtherKind(), 5, 1, ""},
        {"other kind under 0", Value::OfOtherKind(), 0, 1, ""},

        {"empty list under 5", Streams(0), 5, 0, ""},
        {"empty list under 0", Streams(0), 0, 0, ""},
        {"empty list under -1", Streams(0), -1, 1, reportfacts::WidthLineReading("-1")},
        {"5 under 5", Streams(5), 5, 0, ""},
        {"6 under 5", Streams(6), 5, 1, reportfacts::WidthLineReading("5")},
        {"4 under 4", Streams(4), 4, 0, ""},
        {"5 under 4", Streams(5), 4, 1, reportfacts::WidthLineReading("4")},
        {"1 under 1", Streams(1), 1, 0, ""},
        {"2 under 1", Streams(2), 1, 1, reportfacts::WidthLineReading("1")},
        {"1 under 0", Streams(1), 0, 1, reportfacts::WidthLineReading("0")},
        {"3 under -1", Streams(3), -1, 1, reportfacts::WidthLineReading("-1")},
        {"3 under INT_MIN", Streams(3), INT_MIN, 1, reportfacts::WidthLineReading("-2147483648")},

        {"INT_MAX entries under INT_MAX", Value::OfListLength(0x7FFFFFFFu), INT_MAX, 0, ""},
        {"2^31 entries under INT_MAX", Value::OfListLength(0x80000000u), INT_MAX, 1,
         reportfacts::WidthLineReading("2147483647")},
        {"2^31 entries under 5", Value::OfListLength(0x80000000u), 5, 1, reportfacts::WidthLineReading("5")},
        {"2^32-1 entries under 5", Value::OfListLength(0xFFFFFFFFu), 5, 1, reportfacts::WidthLineReading("5")},
        {"2^32-1 entries under -1", Value::OfListLength(0xFFFFFFFFu), -1, 1, reportfacts::WidthLineReading("-1")},
    };
}

TEST_F(StreamWidthTest, AnswersAndWritesAsTheValueAndLimitSay)
{
    for (const WidthCase& width : WidthCases()) {
        SCOPED_TRACE(width.name);
        const WidthOutcome outcome = Check(width.streams, width.limit);
        // These expectations do not stop the loop, so one run shows each failing row, named by the
        // trace above.
        EXPECT_EQ(outcome.result, width.result);
        EXPECT_EQ(outcome.appended, width.appended);
    }
}

TEST_F(StreamWidthTest, AsksTheSlotOnlyWhatItNeeds)
{
    struct QueryCase {
        const char* name;
        Value streams;
        int limit;
        std::vector<std::string> queries;
    };
    // The queries are listed in order and end where the answer is known. A text under 5 is settled
    // by IsText alone; under 0 it cannot pass as one stream, so the check goes on to IsList
    // without asking IsNumber. A list is fetched once and asked for its length once.
    const std::vector<QueryCase> cases = {
        {"text", Value::OfText("FEED"), 5, {"CkxSlot::Clear()", "CkxSlot::IsText() -> 1"}},
        {"number", Value::OfNumber(2), 5, {"CkxSlot::Clear()", "CkxSlot::IsText() -> 0", "CkxSlot::IsNumber() -> 1"}},
        {"text under 0",
         Value::OfText("FEED"),
         0,
         {"CkxSlot::Clear()", "CkxSlot::IsText() -> 1", "CkxSlot::IsList() -> 0"}},
        {"list",
         Streams(2),
         5,
         {"CkxSlot::Clear()", "CkxSlot::IsText() -> 0", "CkxSlot::IsNumber() -> 0", "CkxSlot::IsList() -> 1",
          "CkxSlot::List() -> [\"S1\", \"S2\"]", "CDLList::GetLength() -> 2"}},
    };
    for (const QueryCase& query : cases) {
        SCOPED_TRACE(query.name);
        const WidthOutcome outcome = Check(query.streams, query.limit);
        // The prefixes leave out the slot's constructor and destructor, so the comparison covers
        // only what is asked of it.
        EXPECT_EQ(CallsMatching(outcome.calls, {"CkxSlot::Clear", "CkxSlot::Is", "CkxSlot::List", "CDLList::"}),
                  query.queries);
        // Through the object's own GetValue, not the base class's.
        EXPECT_EQ(CallsMatching(outcome.calls, {"Ckx", "CDL"}).at(2),
                  "CkxGenericObject::GetValue(\"STREAMS\", <CkxSlot>) -> 1");
    }
}

// The record lists what the library called: the list it is handed is made
// once, inside List, and not copied on its way out.
TEST_F(StreamWidthTest, IsHandedTheListWithoutACopy)
{
    const WidthOutcome outcome = Check(Streams(2), 5);
    // A copy would add a constructor line and a second destructor line. The length query does not
    // appear here because it is recorded under CDLList.
    EXPECT_EQ(CallsMatching(outcome.calls, {"CStrList::"}), (std::vector<std::string>{"CStrList::~CStrList()"}));
}

}  // namespace
}  // namespace librarytest
