// The loader's JSON reader: the first fault of a document that is not JSON,
// named by its byte, line and column, with the token quoted from the input
// and what could stand there. Which bytes are JSON at all is held against
// another reader by the document fuzz target.
#include "standin/document.h"
#include "standin/stored_document.h"
#include "tests/library/standin_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace librarytest {
namespace {

struct SyntaxCase {
    const char* json;
    const char* problem;
};

TEST(JsonReaderTest, NamesTheFirstFault)
{
    // clang-format off
    const SyntaxCase cases[] = {
        {"{",                                  "not valid JSON at byte 2 (line 1, column 2): unexpected end of input; expected a name in quotes or \"}\""},
        {"{\"valid\" true}",                   "not valid JSON at byte 10 (line 1, column 10): unexpected \"true\"; expected \":\""},
        {"{\"valid\": true,}",                 "not valid JSON at byte 16 (line 1, column 16): unexpected \"}\"; expected a name in quotes"},
        {"{\"valid\": true \"open\": true}",   "not valid JSON at byte 16 (line 1, column 16): unexpected \"\\\"open\\\"\"; expected \",\" or \"}\""},
        {"{\"valid\": true}}",                 "not valid JSON at byte 16 (line 1, column 16): unexpected \"}\"; expected end of input"},
        {"{\n  \"valid\": fals\n}",            "not valid JSON at byte 18 (line 2, column 16): invalid literal: \"fals\\n\""},
        {"{\"valid\": é}",                     "not valid JSON at byte 11 (line 1, column 11): unexpected \"é\"; expected a value"},
        {"{\"objects\": {\"a\": {\"K\": [\"x\" \"y\"]}}}", "not valid JSON at byte 30 (line 1, column 30): unexpected \"\\\"y\\\"\"; expected \",\" or \"]\""},
        {"{\"objects\": {\"a\": {\"K\": 01}}}",  "not valid JSON at byte 26 (line 1, column 26): unexpected \"1\"; expected \",\" or \"}\""},
        {"{\"objects\": {\"a\": {\"K\": -x}}}",  "not valid JSON at byte 26 (line 1, column 26): invalid number: \"-x\""},
        {"{\"objects\": {\"a\": {\"K\": 1.e5}}}", "not valid JSON at byte 27 (line 1, column 27): invalid number: \"1.e\""},
        {"{\"objects\": {\"a\": {\"K\": 1e+}}}", "not valid JSON at byte 28 (line 1, column 28): invalid number: \"1e+}\""},
        {"{\"objects\": {\"a\": {\"K\": +1}}}",  "not valid JSON at byte 25 (line 1, column 25): unexpected \"+\"; expected a value"},
        {"{\"a\\qb\": 1}",                     "not valid JSON at byte 5 (line 1, column 5): invalid escape in a text: \"\\\"a\\\\q\""},
        {"{\"a\\u12g4\": 1}",                  "not valid JSON at byte 8 (line 1, column 8): \\u must be followed by four hex digits: \"\\\"a\\\\u12g\""},
        {"{\"a\\u12\": 1}",                    "not valid JSON at byte 8 (line 1, column 8): \\u must be followed by four hex digits: \"\\\"a\\\\u12\\\"\""},
        {"{\"\\ud834x\": 1}",                  "not valid JSON at byte 9 (line 1, column 9): \\uD800 to \\uDBFF must be followed by \\uDC00 to \\uDFFF: \"\\\"\\\\ud834x\""},
        {"{\"\\ud834\\u0041\": 1}",            "not valid JSON at byte 9 (line 1, column 9): \\uD800 to \\uDBFF must be followed by \\uDC00 to \\uDFFF: \"\\\"\\\\ud834\\\\u0041\""},
        {"{\"\\udd1e\": 1}",                   "not valid JSON at byte 3 (line 1, column 3): \\uDC00 to \\uDFFF must follow \\uD800 to \\uDBFF: \"\\\"\\\\udd1e\""},
        {"{\"a\x01\": 1}",                     "not valid JSON at byte 4 (line 1, column 4): control character U+0001 must be escaped, as \\u0001: \"\\\"a\\u0001\""},
        {"{\"a\\u00zz\x01\": 1}",              "not valid JSON at byte 8 (line 1, column 8): \\u must be followed by four hex digits: \"\\\"a\\\\u00z\""},
        {"{\"valid\": \"ab",                   "not valid JSON at byte 14 (line 1, column 14): the text has no closing quote: \"\\\"ab\""},
        {"{\"valid\": \"ab\\",                 "not valid JSON at byte 15 (line 1, column 15): the text has no closing quote: \"\\\"ab\\\\\""},
        // A fault that reading meets at a byte the document may not hold,
        // or past it, is that byte's.
        {"{\"valid\": \"ab\xFF\"}",            "byte 14 is not UTF-8"},
        {"{\"valid\": tr\xFF",                 "byte 13 is not UTF-8"},
        {"{\"objects\": {\"a\": {\"K\": 12\xC3", "byte 27 is not UTF-8"},
        {"{\"objects\": {\"a\": {\"K\": x\xFF}}}", "not valid JSON at byte 25 (line 1, column 25): unexpected \"x\"; expected a value"},
    };
    // clang-format on
    for (const SyntaxCase& c : cases) {
        EXPECT_EQ(ProblemOf(c.json), c.problem) << c.json;
    }
}

// Each text is decoded, escapes and all, with nothing of the input kept
// beside it; numbers beyond a double's range are infinite (and refused by
// the loader), those below it zero, as they round.
TEST(JsonReaderTest, ReadsTextsAndNumbersAtTheirLimits)
{
    const standin::StoredDocumentPtr document = standin::ReadDocument(
        "\xEF\xBB\xBF{\"objects\": {\"a\": {\"T\": \"\\ud83d\\ude00\\u00e9\\/\\b\", \"small\": -1e-400, \"long\": "
        "123456789012345678901234567890e-30}}}");
    const standin::StoredDocument::Object& info = *document->FindObject("a");
    EXPECT_EQ(document->View(document->FindValue(info, "T")->text), "\xF0\x9F\x98\x80\xC3\xA9/\b");
    const double small = document->FindValue(info, "small")->number;
    EXPECT_EQ(small, 0.0);
    EXPECT_TRUE(std::signbit(small));
    EXPECT_DOUBLE_EQ(document->FindValue(info, "long")->number, 0.12345678901234568);
    EXPECT_EQ(ProblemOf("{\"objects\": {\"a\": {\"K\": -1e400}}}"),
              "field objects.\"a\".\"K\": number does not fit a double");
    EXPECT_EQ(ProblemOf("{\"objects\": {\"a\": {\"K\": 0.000e99999999999999999999}}}"), "accepted");
    EXPECT_EQ(ProblemOf("{\"invalid_objects\": [1e999]}"),
              "field invalid_objects[0]: must be an object name, not number");
}

}  // namespace
}  // namespace librarytest
