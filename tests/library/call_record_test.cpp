// The stand-in's record of host calls: each call written as a trace line
// with its arguments and answer, a failing call recorded whole, and no call
// that the caller did not make.
#include "tests/library/standin_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace librarytest {
namespace {

using standin::HostCall;
using standin::HostValue;

HostValue Integer(long long value)
{
    return HostValue{HostValue::Kind::Integer, value, ""};
}

HostValue Text(const std::string& text)
{
    return HostValue{HostValue::Kind::Text, 0, text};
}

HostValue Null()
{
    return HostValue{};
}

HostValue Object(const std::string& hostClass)
{
    return HostValue{HostValue::Kind::Object, 0, hostClass};
}

HostValue List(const std::vector<std::string>& texts)
{
    HostValue list{HostValue::Kind::List, static_cast<long long>(texts.size()), ""};
    for (const std::string& text : texts) {
        list.text += text;
        list.text += '\0';
    }
    return list;
}

TEST(TraceLineTest, WritesEveryKindOfArgumentAndAnswer)
{
    struct LineCase {
        HostCall call;
        std::string line;
    };
    const std::vector<LineCase> cases = {
        {{"CkxODB::CkxODB", {Integer(4294967295), Text("db.json"), Integer(0)}, std::nullopt},
         "CkxODB::CkxODB(4294967295, \"db.json\", 0)"},
        {{"CkxODB::IsReady", {}, Integer(0)}, "CkxODB::IsReady() -> 0"},
        {{"CkxString::Find", {Text("x")}, Integer(-1)}, "CkxString::Find(\"x\") -> -1"},
        {{"CkxSlot::CkxSlot", {Null(), Integer(0)}, std::nullopt}, "CkxSlot::CkxSlot(null, 0)"},
        {{"CkxODB::InstantiateObject", {Text("info"), Integer(0), Null()}, Object("CkxGenericObject")},
         "CkxODB::InstantiateObject(\"info\", 0, null) -> <CkxGenericObject>"},
        {{"CkxODB::InstantiateObject", {Text("gone"), Integer(0), Null()}, Null()},
         "CkxODB::InstantiateObject(\"gone\", 0, null) -> null"},
        {{"CkxSlot::List", {}, List({"FEED", "TOP"})}, "CkxSlot::List() -> [\"FEED\", \"TOP\"]"},
        {{"CkxSlot::List", {}, List({})}, "CkxSlot::List() -> []"},
        {{"CkxSlot::Text", {}, Text("")}, "CkxSlot::Text() -> \"\""},
        {{"CkxSlot::List", {}, List({"", "a\nb", ""})}, "CkxSlot::List() -> [\"\", \"a\\nb\", \"\"]"},
        // JSON's escapes, and other characters past ASCII as they are.
        {{"CkxString::operator+=", {Text("a\"b\\c\nd\te\r\b\f\x01\x1f\xc3\xa9")}, std::nullopt},
         "CkxString::operator+=(\"a\\\"b\\\\c\\nd\\te\\r\\b\\f\\u0001\\u001f\xc3\xa9\")"},
        // What would break the line or hide in it is escaped: DEL, the C1
        // controls (U+0085 among them) and the line and paragraph separators.
        {{"CkxODB::ObjectExists", {Text("\x7f\xc2\x85\xc2\x9f\xe2\x80\xa8\xe2\x80\xa9\xe2\x80\xa7")}, Integer(0)},
         "CkxODB::ObjectExists(\"\\u007f\\u0085\\u009f\\u2028\\u2029\xe2\x80\xa7\") -> 0"},
        // A byte that is not UTF-8 (a stray one, a cut sequence, a surrogate)
        // has no JSON escape: each is \ufffd, in text and in JSON alike.
        {{"CkxODB::CkxODB", {Integer(0), Text("e\xffr\xc3 \xed\xa0\x80.json"), Integer(0)}, std::nullopt},
         "CkxODB::CkxODB(0, \"e\\ufffdr\\ufffd \\ufffd\\ufffd\\ufffd.json\", 0)"},
        {{"CkxSlot::~CkxSlot", {}, std::nullopt}, "CkxSlot::~CkxSlot()"},
    };
    for (const LineCase& line : cases) {
        EXPECT_EQ(standin::TraceLine(line.call), line.line);
    }
}

class CallRecordTest : public StandinTest {};

TEST_F(CallRecordTest, AFailingCallIsRecordedWithItsArgumentsAndNoAnswer)
{
    standin::RegisterDatabase(5, DocumentWith("info", Present({"KEY"})).Build());
    CkxODB database(5, nullptr, 0);
    standin::StartRecording();
    standin::ThrowAtOperation(2);
    EXPECT_EQ(database.Open(3), 1);
    EXPECT_THROW(database.Close(4), standin::HostError);
    standin::StopRecording();
    std::vector<std::string> lines;
    for (const HostCall& call : standin::RecordedCalls()) {
        lines.push_back(standin::TraceLine(call));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"CkxODB::Open(3) -> 1", "CkxODB::Close(4)"}));
}

TEST_F(CallRecordTest, AListAnswerIsHandedOverWithoutACopy)
{
    standin::CheckInfo info;
    info["STREAMS"] = Streams(3);
    standin::RegisterDatabase(5, DocumentWith("info", info).Build());
    CkxODB database(5, nullptr, 0);
    database.Open(0);
    CkxGenericObject* object = database.InstantiateObject("info", 0, nullptr);
    ASSERT_NE(object, nullptr);
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    object->GetValue("STREAMS", slot);
    standin::StartRecording();
    {
        CStrList streams = slot.List();
        EXPECT_EQ(streams.GetLength(), 3u);
    }
    standin::StopRecording();
    EXPECT_EQ(CallsMatching(standin::RecordedCalls(), {"CkxSlot::", "CStrList::", "CDLList::"}),
              (std::vector<std::string>{"CkxSlot::List() -> [\"S1\", \"S2\", \"S3\"]", "CDLList::GetLength() -> 3",
                                        "CStrList::~CStrList()"}));
}

// The database releases the object it handed out inside its own destructor:
// counted as released, but no call of the caller's.
TEST_F(CallRecordTest, TheDatabaseReleasingWhatItHandedOutIsNoCall)
{
    standin::RegisterDatabase(5, DocumentWith("info", Present({"KEY"})).Build());
    standin::ResetCounts();
    standin::StartRecording();
    {
        CkxODB database(5, nullptr, 0);
        database.Open(0);
        EXPECT_NE(database.InstantiateObject("info", 0, nullptr), nullptr);
    }
    standin::StopRecording();
    EXPECT_EQ(CallsMatching(standin::RecordedCalls(), {"Ckx"}),
              (std::vector<std::string>{"CkxODB::CkxODB(5, null, 0)", "CkxODB::Open(0) -> 1",
                                        "CkxODB::InstantiateObject(\"info\", 0, null) -> <CkxGenericObject>",
                                        "CkxODB::~CkxODB()"}));
    EXPECT_EQ(standin::CountsOf(standin::HostClass::GenericObject).destroyed, 1u);
    EXPECT_EQ(standin::LiveObjects(), 0);
}

}  // namespace
}  // namespace librarytest
