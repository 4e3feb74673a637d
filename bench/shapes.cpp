#include "bench/shapes.h"

#include "tests/support/crafted_names.h"

#include <algorithm>
#include <cstdio>

namespace benchshapes {
namespace {

const std::string kVarnoObject = "__initial_varno_report_check_info__";

std::string Numbered(const char* prefix, std::size_t n, const char* suffix)
{
    std::string text = "\"";
    text += prefix;
    text += std::to_string(n);
    text += "\"";
    text += suffix;
    return text;
}

// A piece of `name` as a key of the varno object, as an object, or as an
// entry of a list.
std::string Key(const std::string& name)
{
    return "\"" + name + "\":0";
}

std::string EmptyObject(const std::string& name)
{
    return "\"" + name + "\":{}";
}

std::string ListEntry(const std::string& name)
{
    return "\"" + name + "\"";
}

// A shape of crafted names, one a piece, each in `form`.
Shape Crafted(const char* name, const std::string& opening, std::vector<std::string> names,
              std::string (*form)(const std::string&), const std::string& closing, const char* plain)
{
    Shape shape{name, "1", opening, nullptr, closing, {}, plain};
    shape.most = names.size();
    shape.piece = [names = std::move(names), form](std::size_t n) { return form(names[n]); };
    return shape;
}

// Quicksort's adversary names, as many as fill `bytes` between `opening`
// and `closing` when a piece is a name and `besides` bytes more: each is
// played against the very count it is sorted in.
std::vector<std::string> AdversaryNames(std::size_t bytes, const std::string& opening, const std::string& closing,
                                        std::size_t besides)
{
    const std::size_t room = bytes - opening.size() - closing.size() + 1;
    std::size_t count = 0;
    for (std::size_t digits = 1;; ++digits) {
        // A name is "k" and its digits, in quotes; a comma ends each piece
        // but the last.
        count = room / (digits + 4 + besides);
        if (std::to_string(count).size() <= digits) {
            break;
        }
    }
    return craftednames::QuicksortAdversaryNames(count);
}

}  // namespace

std::vector<Shape> DocumentShapes(std::size_t bytes)
{
    const std::string objectsOpening = "{\"objects\":{";
    const std::string keysOpening = objectsOpening + "\"" + kVarnoObject + "\":{";
    const std::string listOpening = keysOpening + "\"STREAMS\":[";
    const std::string namesOpening = "{\"invalid_objects\":[";
    const auto emptyText = [](std::size_t) { return std::string("\"\""); };
    // Enough names for the shortest piece they make (a name in quotes and a
    // comma) to fill `bytes`.
    std::vector<std::string> prefixed = craftednames::SharedPrefixNames(bytes / (200 + 3) + 1, std::string(200, 'p'));
    std::vector<std::string> reversed = prefixed;
    std::reverse(reversed.begin(), reversed.end());
    // Two-character keys, 676 to an object; a key of other characters ends
    // one object and the next begins.
    const auto twoCharacterKey = [](std::size_t n) {
        const std::size_t k = n % 676;
        std::string key = "\"";
        key.push_back(static_cast<char>('a' + k / 26));
        key.push_back(static_cast<char>('a' + k % 26));
        key += "\":0";
        return k != 0 || n == 0 ? key : "\"__\":0}," + Numbered("", n / 676, ":{") + key;
    };
    return {
        {"empty objects in an unknown field", "1", "{\"x\":[", [](std::size_t) { return std::string("{}"); }, "]}"},
        {"a list of empty texts", "1", listOpening, emptyText, "]}}}"},
        // The trace holds the list twice (the answer of CkxSlot::List and the
        // copy's argument), then writes it out.
        {"a list of empty texts, --trace", "1", listOpening, emptyText, "]}}}", {"--trace"}},
        {"a list of empty texts, --trace --json", "1", listOpening, emptyText, "]}}}", {"--trace", "--json"}},
        {"a list of U+0085, --trace --json",
         "1",
         listOpening,
         [](std::size_t) { return std::string("\"\xC2\x85\""); },
         "]}}}",
         {"--trace", "--json"},
         "a list of empty texts, --trace --json"},
        {"one object of short keys", "1", keysOpening, [](std::size_t n) { return Numbered("", n, ":0"); }, "}}}"},
        {"short keys, false at the end", "1", keysOpening, [](std::size_t n) { return Numbered("", n, ":0"); },
         ",\"last\":false}}}"},
        Crafted("keys in quicksort's worst order", keysOpening, AdversaryNames(bytes, keysOpening, "}}}", 2), Key,
                "}}}", "one object of short keys"),
        Crafted("keys sharing 200 characters, sorted", keysOpening, prefixed, Key, "}}}", "one object of short keys"),
        Crafted("keys sharing 200 characters, reversed", keysOpening, reversed, Key, "}}}", "one object of short keys"),
        {"two-character keys", "1", objectsOpening + "\"0\":{", twoCharacterKey, "}}}", {}, "one object of short keys"},
        {"many empty objects", "1", objectsOpening, [](std::size_t n) { return Numbered("", n, ":{}"); }, "}}"},
        Crafted("object names in quicksort's worst order", objectsOpening,
                AdversaryNames(bytes, objectsOpening, "}}", 3), EmptyObject, "}}", "many empty objects"),
        {"one object per key",
         "1",
         objectsOpening,
         [](std::size_t n) { return Numbered("", n, ":{\"K\":0}"); },
         "}}",
         {},
         "many empty objects"},
        {"invalid names missing from objects", "1", namesOpening, [](std::size_t n) { return Numbered("", n, ""); },
         "]}"},
        Crafted("invalid names in quicksort's worst order", namesOpening, AdversaryNames(bytes, namesOpening, "]}", 0),
                ListEntry, "]}", "invalid names missing from objects"),
        {"one long text",
         "1",
         keysOpening + "\"STREAMS\":\"",
         [](std::size_t) { return std::string("xxxxxxxxxxxxxxx"); },
         "\"}}}",
         {},
         nullptr,
         kTextMemoryFactor},
    };
}

Shape TypicalReport()
{
    const std::string opening = R"({
  "valid": true,
  "objects": {
    "__initial_varno_report_check_info__": {
      "FLOWSHEET SECTION": true,
      "PHYSICAL PROPERTIES SECTION": true,
      "PHYSICAL PROPERTIES COMPONENTS": ["WATER", "METHANOL", "ETHANOL"],
      "BLOCK INFO": "FLASH1 HEATER1 COLUMN1",
      "STREAMS": ["FEED", "VAP", "LIQ", "TOP", "BOTTOM"],
      "TOTAL STREAM PROPERTIES": true,
      "TOTAL MWMX": 24.6,
      "TEMP": 351.2,
      "PRES": 101325,
      "MASSVFRA": 0.35,
      "MASSSFRA": 0,
      "TOTAL VOLFLMX": 12.8,
      "MIXED SUBSTREAM PROPERTIES": true,
      "VAPOR PHASE": true,
      "VAPOR MWMX": 30.1,
      "VAPOR CPMX": 1.92,
      "VAPOR KMX": 0.021,
      "VAPOR MUMX": 0.0000112,
      "LIQUID PHASE": true,
      "LIQUID VOLFLMX": 0.0042,
      "LIQUID MWMX": 21.9,
      "LIQUID CPMX": 3.1,
      "LIQUID MUMX": 0.00052,
      "LIQUID KMX": 0.39,
      "LIQUID SIGMAMX": 0.028
    },)";
    // Each stream's results: its numbers vary with the stream, as results do.
    const auto stream = [](std::size_t n) {
        const double x = static_cast<double>(n % 997) / 997.0;
        char text[1024];
        std::snprintf(text, sizeof text, R"(
    "STREAM S%zu": {
      "FROM BLOCK": "B%zu",
      "TO BLOCK": "B%zu",
      "PHASE": "%s",
      "COMPONENTS": ["WATER", "METHANOL", "ETHANOL"],
      "WATER MOLE FRACTION": %.6g,
      "METHANOL MOLE FRACTION": %.6g,
      "ETHANOL MOLE FRACTION": %.6g,
      "TEMP": %.6g,
      "PRES": %.0f,
      "MOLE FLOW": %.6g,
      "MASS FLOW": %.6g,
      "VOLUME FLOW": %.6g,
      "MASSVFRA": %.4g,
      "ENTHALPY": %.6e,
      "DENSITY": %.5g,
      "CONVERGED": true,
      "NOTE": null
    })",
                      n, n / 3, n / 3 + 1, n % 3 == 0 ? "VAPOR" : "LIQUID", 0.2 + 0.3 * x, 0.5 - 0.2 * x, 0.3 - 0.1 * x,
                      300.0 + 80.0 * x, 101325.0 + 5000.0 * x, 12.5 * (1.0 + x), 310.25 * (1.0 + x), 0.0042 + x, x,
                      -2.41e8 * (1.0 + x), 780.0 + 200.0 * x);
        return std::string(text);
    };
    return Shape{"a typical report", "1", opening, stream, "\n  }\n}\n"};
}

std::string Build(const Shape& shape, std::size_t bytes, std::size_t& pieces)
{
    std::string text = shape.opening;
    for (pieces = 0; pieces < shape.most; ++pieces) {
        std::string piece = pieces == 0 ? "" : ",";
        piece += shape.piece(pieces);
        if (text.size() + piece.size() + shape.closing.size() > bytes) {
            break;
        }
        text += piece;
    }
    return text + shape.closing;
}

}  // namespace benchshapes
