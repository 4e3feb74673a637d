// The stand-in's stored document at sizes where its sorted indexes are
// deep: every object and key a document holds is found, through the host
// operations, and nothing else is; names crafted against it cost no more
// than n log n comparisons; a repeat is found at every length of name; the
// loader's scans meet each byte where it is; and a document held under a
// name is the database of that name, without a file.
#include "standin/stored_document.h"
#include "tests/library/standin_fixture.h"
#include "tests/support/crafted_names.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace librarytest {
namespace {

class StoredDocumentTest : public StandinTest {};

std::string Numbered(const char* prefix, int number)
{
    return prefix + std::to_string(number);
}

// Returns what GetValue answers, 1 for a key the object holds and 0 for one it does not; the value
// itself is dropped with the slot.
int ValueOf(CkxGenericObject& object, const std::string& key)
{
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    return object.GetValue(key.c_str(), slot);
}

TEST_F(StoredDocumentTest, FindsEveryObjectAndKeyOfALargeDocument)
{
    constexpr int kObjects = 3000;
    constexpr int kWideKeys = 20000;
    standin::DocumentBuilder document;
    for (int i = 0; i < kObjects; ++i) {
        standin::CheckInfo& info = document.objects[Numbered("O", i)];
        for (int k = 0; k < i % 7; ++k) {
            info[Numbered("K", k)] = standin::Value::OfNumber(k);
        }
    }
    standin::CheckInfo& wide = document.objects["wide"];
    for (int k = 0; k < kWideKeys; ++k) {
        wide[Numbered("K", k)] = standin::Value::OfText(Numbered("T", k));
    }
    document.open = true;
    standin::RegisterDatabase(1, document.Build());

    CkxODB database(1, nullptr, 0);
    for (int i = 0; i < kObjects; ++i) {
        const std::string name = Numbered("O", i);
        ASSERT_EQ(database.ObjectExists(name.c_str()), 1) << name;
        CkxGenericObject& object = *database.InstantiateObject(name.c_str(), 0, nullptr);
        for (int k = 0; k < i % 7; ++k) {
            ASSERT_EQ(ValueOf(object, Numbered("K", k)), 1) << name << " K" << k;
        }
        // Another object's key, held under the same name, is not this one's.
        ASSERT_EQ(ValueOf(object, Numbered("K", i % 7)), 0) << name;
    }
    EXPECT_EQ(database.ObjectExists(Numbered("O", kObjects).c_str()), 0);

    CkxGenericObject& object = *database.InstantiateObject("wide", 0, nullptr);
    for (int k = 0; k < kWideKeys; ++k) {
        CkxSlot slot(nullptr, KX_SLOT_ANY);
        ASSERT_EQ(object.GetValue(Numbered("K", k).c_str(), slot), 1) << k;
        ASSERT_EQ(std::string(slot.Text()), Numbered("T", k));
    }
    EXPECT_EQ(ValueOf(object, Numbered("K", kWideKeys)), 0);
}

// `text` in double quotes as it stands: it may hold escapes of its own.
std::string InQuotes(const std::string& text)
{
    return "\"" + text + "\"";
}

// Where crafted names go in a document: the keys of one object, the names
// of objects, or those names listed in invalid_objects too.
enum class Placement { Keys, Objects, ListedObjects };

std::string DocumentOf(const std::vector<std::string>& names, Placement placement)
{
    std::string json = R"({"open": true, "objects": {)";
    if (placement == Placement::Keys) {
        json += R"("wide": {)";
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        json += (i == 0 ? "" : ", ") + InQuotes(names[i]) + (placement == Placement::Keys ? ": 1" : ": {}");
    }
    json += placement == Placement::Keys ? "}}" : "}";
    if (placement == Placement::ListedObjects) {
        json += R"(, "invalid_objects": [)";
        for (std::size_t i = 0; i < names.size(); ++i) {
            json += (i == 0 ? "" : ", ") + InQuotes(names[i]);
        }
        json += "]";
    }
    return json + "}";
}

TEST_F(StoredDocumentTest, CraftedNamesCostAtMostNLogNComparisons)
{
    constexpr std::size_t kNames = 4096;
    const std::vector<std::string> adversary = craftednames::QuicksortAdversaryNames(kNames);
    const std::vector<std::string> sorted = craftednames::SharedPrefixNames(kNames, std::string(500, 'p'));
    std::vector<std::string> reversed = sorted;
    std::reverse(reversed.begin(), reversed.end());
    struct Case {
        const char* what;
        const std::vector<std::string>& names;
    };
    const Case cases[] = {
        {"quicksort's worst order", adversary},
        {"a long shared prefix, sorted", sorted},
        {"a long shared prefix, reversed", reversed},
    };
    for (const Case& names : cases) {
        for (const Placement placement : {Placement::Keys, Placement::Objects, Placement::ListedObjects}) {
            SCOPED_TRACE(names.what + std::string(", placement ") + std::to_string(static_cast<int>(placement)));
            const standin::StoredDocumentPtr document = standin::ReadDocument(DocumentOf(names.names, placement));
            // Each list of names is sorted at most once, by a merge sort: at
            // most n log2 n comparisons in any order. Quicksort's worst order
            // takes std::sort to 3.1 n log2 n; an index that crafted names
            // can steer makes n^2 / 2 (8.4 million here).
            const double sortedNames = static_cast<double>(placement == Placement::ListedObjects ? 2 * kNames : kNames);
            EXPECT_LE(static_cast<double>(document->NameComparisons()),
                      2.0 * sortedNames * std::log2(static_cast<double>(kNames)) + sortedNames);

            const std::string held = "crafted names.json";
            const standin::HeldDocument holding(held, document);
            CkxODB database(0, held.c_str(), 0);
            if (placement == Placement::Keys) {
                CkxGenericObject& object = *database.InstantiateObject("wide", 0, nullptr);
                for (const std::string& name : names.names) {
                    ASSERT_EQ(ValueOf(object, name), 1) << name;
                }
                EXPECT_EQ(ValueOf(object, names.names.front() + "x"), 0);
            } else {
                for (const std::string& name : names.names) {
                    ASSERT_EQ(database.ObjectExists(name.c_str()), 1) << name;
                }
                EXPECT_EQ(database.ObjectExists((names.names.front() + "x").c_str()), 0);
                CkxGenericObject& object = *database.InstantiateObject(names.names.back().c_str(), 0, nullptr);
                EXPECT_EQ(object.IsValid(), placement == Placement::ListedObjects ? 0 : 1);
            }
        }
    }
}

// The loader decodes each text straight into the pool and passes numbers
// through it: what it keeps is what the JSON library reads, escapes,
// surrogate pairs and a long text last in the document included.
TEST_F(StoredDocumentTest, TextsAndNumbersReadAsTheJsonLibraryReadsThem)
{
    const std::vector<std::string> values = {
        R"("")",
        R"("plain")",
        R"("a\"b\\c\/d\b\f\n\r\t")",
        R"("\u00e9\u20AC\ud83d\ude00")",
        "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"",
        "0",
        "-0",
        "7",
        "12345678901234567890",
        "-9223372036854775808",
        "1.5e300",
        "-2.5E-3",
        "0.1",
        "true",
        "null",
        "[]",
        R"(["", "x\u0041", "\ud834\udd1e", "plain"])",
        "\"" + std::string(1u << 20, 'x') + "\"",
    };
    std::string json = R"({"objects": {"o": {)";
    for (std::size_t i = 0; i < values.size(); ++i) {
        json += (i == 0 ? "\"k\\u00e9" : ", \"k\\u00e9") + std::to_string(i) + "\": " + values[i];
    }
    json += "}}}";
    const standin::StoredDocumentPtr document = standin::ReadDocument(json);
    using Kind = standin::StoredDocument::Kind;
    const standin::StoredDocument::Object& info = *document->FindObject("o");
    ASSERT_EQ(info.entryCount, values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(values[i].substr(0, 80));
        const standin::StoredDocument::StoredValue& value = *document->FindValue(info, "k\xC3\xA9" + std::to_string(i));
        const nlohmann::json expected = nlohmann::json::parse(values[i]);
        if (expected.is_string()) {
            ASSERT_EQ(value.kind, Kind::Text);
            EXPECT_EQ(document->View(value.text), expected.get<std::string>());
        } else if (expected.is_number() || expected.is_boolean()) {
            ASSERT_EQ(value.kind, Kind::Number);
            EXPECT_EQ(value.number, expected.is_boolean() ? 1.0 : expected.get<double>());
        } else if (expected.is_array()) {
            ASSERT_EQ(value.kind, Kind::List);
            std::vector<std::string> entries;
            const char* next = document->TextAt(value.text.offset);
            for (std::uint32_t k = 0; k < value.count; ++k) {
                entries.emplace_back(next);
                next += entries.back().size() + 1;
            }
            EXPECT_EQ(entries, expected.get<std::vector<std::string>>());
        } else {
            EXPECT_EQ(value.kind, Kind::Other);
        }
    }
}

// A name is told from a near miss (its last byte changed, a byte added) and
// found again at every length around the eight bytes compared at once,
// wherever it lies in the pool: as an object, a key, and in a list.
TEST_F(StoredDocumentTest, RepeatsOfEveryLengthAreFound)
{
    for (std::size_t length = 0; length <= 20; ++length) {
        const std::string name(length, 'n');
        const std::string changed = length == 0 ? "m" : name.substr(0, length - 1) + "m";
        const std::vector<std::string> names = {name, changed, name + "y", name, changed + "tail"};
        std::string objects;
        std::string keys;
        std::string list;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string comma = i == 0 ? "" : ", ";
            objects += comma + InQuotes(names[i]) + ": {}";
            keys += comma + InQuotes(names[i]) + ": 1";
            list += comma + InQuotes(names[i]);
        }
        SCOPED_TRACE("a name of " + std::to_string(length) + " bytes");
        EXPECT_EQ(ProblemOf("{\"objects\": {" + objects + "}}"),
                  "field objects: the name " + InQuotes(name) + " appears twice");
        EXPECT_EQ(ProblemOf("{\"objects\": {\"o\": {" + keys + "}}}"),
                  "field objects.\"o\": the name " + InQuotes(name) + " appears twice");
        EXPECT_EQ(ProblemOf("{\"invalid_objects\": [" + list + "]}"),
                  "field invalid_objects[3]: " + InQuotes(name) + " is already in the list, at [0]");
        // Without the repeat, every name is found and nothing else is.
        const std::vector<std::string> distinct = {name, changed, name + "y", changed + "tail"};
        std::string json = R"({"open": true, "objects": {)";
        for (std::size_t i = 0; i < distinct.size(); ++i) {
            json += (i == 0 ? "" : ", ") + InQuotes(distinct[i]) + ": {" + InQuotes(distinct[i]) + ": 1}";
        }
        json += R"(}, "invalid_objects": [)" + InQuotes(name) + ", " + InQuotes(changed) + "]}";
        const std::string held = "repeats of every length.json";
        const standin::HeldDocument holding(held, standin::ReadDocument(json));
        CkxODB database(0, held.c_str(), 0);
        for (const std::string& object : distinct) {
            ASSERT_EQ(database.ObjectExists(object.c_str()), 1) << object;
            CkxGenericObject& found = *database.InstantiateObject(object.c_str(), 0, nullptr);
            EXPECT_EQ(ValueOf(found, object), 1) << object;
            EXPECT_EQ(ValueOf(found, object + "y"), 0) << object;
            EXPECT_EQ(found.IsValid(), object == name || object == changed ? 0 : 1) << object;
        }
        EXPECT_EQ(database.ObjectExists((name + "z").c_str()), 0);
    }
}

std::string Joined(std::initializer_list<std::string_view> parts)
{
    std::string joined;
    for (const std::string_view part : parts) {
        joined += part;
    }
    return joined;
}

std::string TextOf(const std::string& json)
{
    const std::string held = "scanned text.json";
    const standin::HeldDocument holding(held, standin::ReadDocument(json));
    CkxODB database(0, held.c_str(), 0);
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    database.InstantiateObject("o", 0, nullptr)->GetValue("k", slot);
    return slot.Text();
}

// The scans take eight bytes at a time: a byte that ends a run, wherever it
// falls in a word or in the last bytes of the input, is met where it is.
TEST_F(StoredDocumentTest, ScansMeetEachByteWhereItIs)
{
    using namespace std::string_view_literals;
    struct TextCase {
        std::string_view after;  // the plain bytes
        std::string_view decoded;
    };
    // clang-format off
    const TextCase texts[] = {
        {"\\nyyyyyyyyy\"}}}",        "\nyyyyyyyyy"},
        {"\\\"yyyyyyyyy\"}}}",       "\"yyyyyyyyy"},
        {"\xC3\xA9yyyyyyyyy\"}}}",   "\xC3\xA9yyyyyyyyy"},
        {"\"}}}",                    ""},
    };
    // clang-format on
    struct ProblemCase {
        std::string_view after;
        std::string_view problem;  // after "byte N"
    };
    // clang-format off
    const ProblemCase problems[] = {
        {"\xFFyyyyyyyyy\"}",         " is not UTF-8"},
        {"\xE2\x82yyyyyyyyy\"}",     " is not UTF-8"},
        {"\0yyyyyyyyy\"}"sv,         " is a NUL byte, which a document may not hold"},
    };
    // clang-format on
    for (std::size_t at = 0; at <= 17; ++at) {
        SCOPED_TRACE("after " + std::to_string(at) + " plain bytes");
        const std::string plain(at, 'x');
        for (const TextCase& text : texts) {
            EXPECT_EQ(TextOf(Joined({R"({"open":true,"objects":{"o":{"k":")", plain, text.after})),
                      Joined({plain, text.decoded}));
        }
        // The text starts at byte 11.
        const std::string byte = std::to_string(at + 11);
        for (const ProblemCase& problem : problems) {
            EXPECT_EQ(ProblemOf(Joined({R"({"valid":")", plain, problem.after})),
                      Joined({"byte ", byte, problem.problem}));
        }
        EXPECT_EQ(ProblemOf(Joined({R"({"valid":")", plain, "\x01"})),
                  Joined({"not valid JSON at byte ", byte, " (line 1, column ", byte,
                          "): control character U+0001 must be escaped, as \\u0001: ",
                          InQuotes(Joined({"\\\"", plain, "\\u0001"}))}));
        // Blanks of every kind, then a byte that begins no token.
        std::string blanks;
        for (std::size_t i = 0; i < at; ++i) {
            blanks.push_back(" \t\r\n"[i % 4]);
        }
        EXPECT_EQ(ProblemOf(Joined({"{", blanks, "\"valid\":", blanks, "true", blanks, "}", blanks})), "accepted");
        const std::size_t newline = blanks.rfind('\n');
        const std::size_t lines = static_cast<std::size_t>(std::count(blanks.begin(), blanks.end(), '\n'));
        const std::size_t column = newline == std::string::npos ? at + 2 : at - newline;
        EXPECT_EQ(
            ProblemOf(Joined({"{", blanks, "x}"})),
            Joined({"not valid JSON at byte ", std::to_string(at + 2), " (line ", std::to_string(lines + 1),
                    ", column ", std::to_string(column), "): unexpected \"x\"; expected a name in quotes or \"}\""}));
    }
}

TEST_F(StoredDocumentTest, HeldDocumentIsTheDatabaseOfItsName)
{
    constexpr int kObjects = 20000;
    std::string json = R"({"open": true, "objects": {)";
    for (int i = 0; i < kObjects; ++i) {
        json +=
            (i == 0 ? "\"" : ", \"") + Numbered("O", i) + R"(": {"STREAMS": ["A", "", ")" + Numbered("S", i) + R"("]})";
    }
    json += "}}";
    // No file of this name exists: a read of one would find no database.
    const std::string name = "held document, never written.json";
    {
        const standin::HeldDocument held(name, standin::ReadDocument(json));
        CkxODB database(0, name.c_str(), 0);
        ASSERT_EQ(database.IsReady(), 1);
        for (int i = 0; i < kObjects; i += 997) {
            CkxGenericObject& object = *database.InstantiateObject(Numbered("O", i).c_str(), 0, nullptr);
            CkxSlot slot(nullptr, KX_SLOT_ANY);
            ASSERT_EQ(object.GetValue("STREAMS", slot), 1);
            const CStrList list = slot.List();
            ASSERT_EQ(list.GetEntryCount(), 3u);
            EXPECT_EQ(std::string(list.GetEntry(0)), "A");
            EXPECT_EQ(std::string(list.GetEntry(1)), "");
            EXPECT_EQ(std::string(list.GetEntry(2)), Numbered("S", i));
        }
    }
    CkxODB unheld(0, name.c_str(), 0);
    EXPECT_EQ(unheld.IsValid(), 0);
}

}  // namespace
}  // namespace librarytest
