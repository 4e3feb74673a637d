#include "tests/fuzz/document_input.h"

#include "tests/fuzz/check_call.h"
#include "tests/fuzz/violation.h"

#include "standin/document.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace fuzzcase {
namespace {

struct Outcome {
    std::optional<standin::Document> document;
    std::string error;
};

template <typename Read>
Outcome OutcomeOf(Read read)
{
    // Anything but a DocumentError leaves the harness and counts as a crash.
    try {
        return Outcome{read(), {}};
    } catch (const standin::DocumentError& error) {
        return Outcome{std::nullopt, error.what()};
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

void RequireConsistent(const standin::Document& document)
{
    for (const std::string& name : document.invalidObjects) {
        Require(document.objects.count(name) != 0, "an invalid object that is not in objects was accepted");
        Require(document.unavailableObjects.count(name) == 0, "an object both invalid and unavailable was accepted");
    }
    for (const std::string& name : document.unavailableObjects) {
        Require(document.objects.count(name) != 0, "an unavailable object that is not in objects was accepted");
    }
}

}  // namespace

void RunDocumentInput(std::span<const std::uint8_t> bytes)
{
    const std::string_view json(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const Outcome inMemory = OutcomeOf([&] { return standin::ParseDocument(json); });
    {
        std::ofstream file(ScratchFile(), std::ios::binary | std::ios::trunc);
        file.write(json.data(), static_cast<std::streamsize>(json.size()));
        Require(static_cast<bool>(file), "cannot write the scratch file");
    }
    const Outcome fromFile = OutcomeOf([] { return standin::LoadDocument(ScratchFile().string()); });

    Require(inMemory.document.has_value() == fromFile.document.has_value() && inMemory.error == fromFile.error,
            "the document reads differently from memory and from a file");
    if (!inMemory.document) {
        Require(!inMemory.error.empty(), "a document was refused without saying why");
        return;
    }
    RequireConsistent(*inMemory.document);
    // Through the database held in memory and through the file, as simcheck
    // hands it over; only a named database can be checked without a text.
    const std::string file = ScratchFile().string();
    for (const int type : {1, 3, 4, 5}) {
        RunCheckCall(CheckCall{*inMemory.document, "", type, true, "Earlier line.\n", 0});
        RunCheckCall(CheckCall{*inMemory.document, file, type, true, "", 0});
        RunCheckCall(CheckCall{*inMemory.document, file, type, false, "", 0});
    }
}

}  // namespace fuzzcase
