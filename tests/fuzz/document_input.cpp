#include "tests/fuzz/document_input.h"

#include "tests/fuzz/check_call.h"
#include "tests/fuzz/violation.h"

#include "standin/document.h"
#include "standin/quote.h"
#include "standin/stored_document.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace fuzzcase {
namespace {

struct Outcome {
    standin::StoredDocumentPtr document;
    std::string error;
};

template <typename Read>
Outcome OutcomeOf(Read read)
{
    // Anything but a DocumentError leaves the harness and counts as a crash.
    try {
        return Outcome{read(), {}};
    } catch (const standin::DocumentError& error) {
        return Outcome{nullptr, error.what()};
    }
}

// One file per process, so that runs side by side do not share it; removed
// when the process ends.
class Scratch {
public:
    Scratch()
        : path_(std::filesystem::temp_directory_path() /
                ("simreportcheck-fuzz-" + std::to_string(std::random_device{}()) + ".json"))
    {
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& ScratchFile()
{
    static const Scratch scratch;
    return scratch.Path();
}

using standin::StoredDocument;

void RequireConsistent(const StoredDocument& document)
{
    for (const StoredDocument::Object& object : document.Objects()) {
        Require(!(object.invalid && object.unavailable), "an object both invalid and unavailable was accepted");
    }
}

std::vector<std::string> EntriesOf(const StoredDocument& document, const StoredDocument::StoredValue& list)
{
    std::vector<std::string> entries;
    const char* next = document.TextAt(list.text.offset);
    for (std::uint32_t i = 0; i < list.count; ++i) {
        entries.emplace_back(next);
        next += entries.back().size() + 1;
    }
    return entries;
}

bool SameValue(const StoredDocument& document, const StoredDocument::StoredValue& value, const nlohmann::json& json)
{
    switch (value.kind) {
    case StoredDocument::Kind::Text:
        return json.is_string() && json.get<std::string>() == document.View(value.text);
    case StoredDocument::Kind::Number:
        return json.is_boolean() ? value.number == 1.0 : json.is_number() && json.get<double>() == value.number;
    case StoredDocument::Kind::List:
        return json.is_array() && json.get<std::vector<std::string>>() == EntriesOf(document, value);
    case StoredDocument::Kind::Other:
        break;
    }
    return json.is_null();
}

// The loader's own JSON reader against another one: the bytes are JSON to
// both or to neither, and an accepted document holds what the other reads.
void RequireSameJson(std::string_view json, const Outcome& outcome)
{
    const bool isJson = nlohmann::json::accept(json);
    if (!outcome.document) {
        // A fault of the document's shape may come first, whatever follows.
        // (The other reader takes a NUL byte for the end of its input.)
        const std::string_view error = outcome.error;
        const bool syntax =
            error.rfind("not valid JSON at byte ", 0) == 0 ||
            (error.rfind("byte ", 0) == 0 && error.size() > 13 && error.substr(error.size() - 13) == " is not UTF-8");
        Require(!(isJson && syntax), "JSON was refused as not JSON");
        return;
    }
    Require(isJson, "bytes that are not JSON were accepted");
    const nlohmann::json read = nlohmann::json::parse(json);
    const nlohmann::json objects = read.value("objects", nlohmann::json::object());
    const StoredDocument& document = *outcome.document;
    Require(objects.size() == document.Objects().size(), "the objects differ from another reader's");
    std::set<std::string> invalid;
    std::set<std::string> unavailable;
    for (const StoredDocument::Object& object : document.Objects()) {
        const std::string name(document.View(object.name));
        Require(objects.contains(name) && objects[name].size() == object.entryCount,
                "an object differs from another reader's");
        for (const StoredDocument::Entry& entry : document.EntriesOf(object)) {
            const std::string key(document.View(entry.key));
            Require(objects[name].contains(key) && SameValue(document, entry.value, objects[name][key]),
                    "a value differs from another reader's");
        }
        if (object.invalid) {
            invalid.insert(name);
        }
        if (object.unavailable) {
            unavailable.insert(name);
        }
    }
    Require(read.value("valid", true) == document.valid && read.value("open", false) == document.open &&
                read.value("opens", true) == document.opens && read.value("ready", true) == document.ready,
            "a flag differs from another reader's");
    Require(read.value("invalid_objects", std::set<std::string>{}) == invalid &&
                read.value("unavailable_objects", std::set<std::string>{}) == unavailable,
            "a list of names differs from another reader's");
}

// An error line is UTF-8 that shows every character it holds: whatever
// piece of the document it quotes, nothing in it displays as nothing or as
// another.
bool ShowsEveryCharacter(std::string_view line)
{
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t length = standin::SequenceLength(line, at);
        if (length == 0 || standin::IsEscaped(standin::CodePointAt(line, at, length))) {
            return false;
        }
        at += length;
    }
    return true;
}

}  // namespace

void RunDocumentInput(std::span<const std::uint8_t> bytes)
{
    const std::string_view json(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const Outcome inMemory = OutcomeOf([&] { return standin::ReadDocument(json); });
    {
        std::ofstream file(ScratchFile(), std::ios::binary | std::ios::trunc);
        file.write(json.data(), static_cast<std::streamsize>(json.size()));
        Require(static_cast<bool>(file), "cannot write the scratch file");
    }
    const Outcome fromFile =
        OutcomeOf([] { return standin::ReadDocument(standin::ReadDocumentFile(ScratchFile().string())); });

    Require((inMemory.document == nullptr) == (fromFile.document == nullptr) && inMemory.error == fromFile.error,
            "the document reads differently from memory and from a file");
    RequireSameJson(json, inMemory);
    if (!inMemory.document) {
        Require(!inMemory.error.empty(), "a document was refused without saying why");
        Require(ShowsEveryCharacter(inMemory.error), "an error line holds a character unescaped");
        return;
    }
    RequireConsistent(*inMemory.document);
    // Through the database held in memory and through the file, as simcheck
    // hands it over; only a named database can be checked without a text.
    const std::string file = ScratchFile().string();
    for (const int type : {1, 3, 4, 5}) {
        RunCheckCall(CheckCall{inMemory.document, "", type, true, "Earlier line.\n", 0});
        RunCheckCall(CheckCall{inMemory.document, file, type, true, "", 0});
        RunCheckCall(CheckCall{inMemory.document, file, type, false, "", 0});
    }
}

}  // namespace fuzzcase
