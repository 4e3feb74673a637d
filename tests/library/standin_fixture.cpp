#include "tests/library/standin_fixture.h"

#include "standin/document.h"

#include <algorithm>

namespace librarytest {

namespace {

// Runs on both sides of a test, so databases, a recording or a pending fault left by a test that
// stopped early do not reach the next one.
void ResetStandin()
{
    standin::ForgetAllDatabases();
    standin::StopRecording();
    standin::ThrowAtOperation(0);
}

}  // namespace

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::string ProblemOf(const std::string& json)
{
    try {
        // Only a DocumentError becomes a returned text; another exception leaves this function and
        // fails the test.
        standin::ReadDocument(json);
    } catch (const standin::DocumentError& error) {
        return error.what();
    }
    return "accepted";
}

void StandinTest::SetUp()
{
    ResetStandin();
}

void StandinTest::TearDown()
{
    ResetStandin();
}

standin::CheckInfo Present(std::initializer_list<const char*> keys)
{
    standin::CheckInfo info;
    for (const char* key : keys) {
        info[key] = standin::Value::OfNumber(1);
    }
    return info;
}

standin::CheckInfo Without(standin::CheckInfo info, const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) {
        // A missing key makes erase return 0, which fails the expectation but lets the loop go on.
        // The caller's object keeps its keys, since info is a copy.
        EXPECT_EQ(info.erase(key), 1u) << "the test takes out a key it never put in: " << key;
    }
    return info;
}

standin::Value Streams(int count)
{
    std::vector<std::string> names;
    // Names count from 1: Streams(2) holds S1 and S2, and Streams(0) is an empty list.
    for (int i = 1; i <= count; ++i) {
        names.push_back("S" + std::to_string(i));
    }
    return standin::Value::OfList(names);
}

standin::DocumentBuilder DocumentWith(const std::string& objectName, const standin::CheckInfo& info)
{
    standin::DocumentBuilder document;
    document.objects[objectName] = info;
    return document;
}

std::string TextOf(const CkxString& text)
{
    // Passing the length keeps a NUL inside the text from cutting it short.
    return std::string(text.GetText(), text.GetTextLength());
}

std::vector<std::string> LookedUpKeys(const std::vector<standin::HostCall>& calls)
{
    std::vector<std::string> keys;
    for (const standin::HostCall& call : calls) {
        if (call.operation.ends_with("::GetValue")) {
            keys.push_back(call.arguments.at(0).text);
        }
    }
    return keys;
}

std::vector<std::string> CallsMatching(const std::vector<standin::HostCall>& calls,
                                       std::initializer_list<const char*> prefixes)
{
    std::vector<std::string> narrowed;
    for (const standin::HostCall& call : calls) {
        // A call that fits several prefixes is still added once, in recorded order.
        const bool matches = std::any_of(prefixes.begin(), prefixes.end(),
                                         [&](const char* prefix) { return call.operation.starts_with(prefix); });
        if (matches) {
            narrowed.push_back(standin::TraceLine(call));
        }
    }
    return narrowed;
}

bool Contains(const std::vector<standin::HostCall>& calls, const std::string& operation)
{
    // Compares the whole operation name, not a prefix as CallsMatching does.
    return std::any_of(calls.begin(), calls.end(),
                       [&](const standin::HostCall& call) { return call.operation == operation; });
}

}  // namespace librarytest
