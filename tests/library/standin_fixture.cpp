#include "tests/library/standin_fixture.h"

#include <algorithm>

namespace librarytest {

namespace {

void ResetStandin()
{
    standin::ForgetAllDatabases();
    standin::StopRecording();
    standin::ThrowAtOperation(0);
}

std::string JsonOf(const standin::Value& value)
{
    switch (value.kind) {
    case standin::Value::Kind::Text:
        return Quoted(value.text);
    case standin::Value::Kind::Number:
        return std::to_string(value.number);
    case standin::Value::Kind::List: {
        std::string list = "[";
        for (const std::string& entry : value.list) {
            // The list starts as "[", so a size above 1 means an entry is already in. An empty
            // entry counts too, as it adds two quotes: A and an empty text give ["A", ""].
            list += (list.size() > 1 ? ", " : "") + Quoted(entry);
        }
        return list + "]";
    }
    case standin::Value::Kind::Other:
        break;
    }
    return "null";
}

std::string JsonOf(const std::set<std::string>& names)
{
    std::string list = "[";
    for (const std::string& name : names) {
        list += (list.size() > 1 ? ", " : "") + Quoted(name);
    }
    return list + "]";
}

const char* JsonOf(bool flag)
{
    return flag ? "true" : "false";
}

}  // namespace

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // A backslash goes in front of a quote or another backslash, so a"b becomes "a\"b".
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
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
        // A key named twice in `keys` fails on its second turn, when erase returns 0. `info` is a
        // copy, so the caller's object stays whole.
        EXPECT_EQ(info.erase(key), 1u) << "the test takes out a key it never put in: " << key;
    }
    return info;
}

standin::Value Streams(int count)
{
    std::vector<std::string> names;
    // Counting from 1 makes Streams(2) the list S1, S2; a count of 0 or less gives an empty list.
    for (int i = 1; i <= count; ++i) {
        names.push_back("S" + std::to_string(i));
    }
    return standin::Value::OfList(names);
}

standin::Document DocumentWith(const std::string& objectName, const standin::CheckInfo& info)
{
    standin::Document document;
    document.objects[objectName] = info;
    return document;
}

std::string JsonOf(const standin::Document& document)
{
    std::string json = "{\n";
    // This JsonOf returns a char pointer, and two pointers cannot be added, so the label becomes a
    // std::string first.
    json += std::string("  \"valid\": ") + JsonOf(document.valid) + ",\n";
    json += std::string("  \"open\": ") + JsonOf(document.open) + ",\n";
    json += std::string("  \"opens\": ") + JsonOf(document.opens) + ",\n";
    json += std::string("  \"ready\": ") + JsonOf(document.ready) + ",\n";
    json += "  \"invalid_objects\": " + JsonOf(document.invalidObjects) + ",\n";
    json += "  \"unavailable_objects\": " + JsonOf(document.unavailableObjects) + ",\n";
    json += "  \"objects\": {";
    // The separator turns into a comma and newline only after the first entry, so no comma trails
    // the last one and an empty map still gives valid JSON.
    const char* objectSeparator = "\n";
    for (const auto& [name, info] : document.objects) {
        json += objectSeparator + std::string("    ") + Quoted(name) + ": {";
        const char* keySeparator = "\n";
        for (const auto& [key, value] : info) {
            json += keySeparator + std::string("      ") + Quoted(key) + ": " + JsonOf(value);
            keySeparator = ",\n";
        }
        json += "\n    }";
        objectSeparator = ",\n";
    }
    return json + "\n  }\n}\n";
}

std::string TextOf(const CkxString& text)
{
    return std::string(text.GetText(), text.GetTextLength());
}

std::vector<std::string> LookedUpKeys(const std::vector<standin::HostCall>& calls)
{
    std::vector<std::string> keys;
    for (const standin::HostCall& call : calls) {
        // Matches GetValue of any class. A key looked up twice is listed twice.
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
        // A call that fits several prefixes is still written once, and the lines keep the order of
        // the record.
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
    return std::any_of(calls.begin(), calls.end(),
                       [&](const standin::HostCall& call) { return call.operation == operation; });
}

}  // namespace librarytest
