#include "standin/document.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace standin {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxDepth = 64;

std::string Quoted(const std::string& name)
{
    return Json(name).dump();
}

[[noreturn]] void Fail(const std::string& field, const std::string& problem)
{
    throw DocumentError("field " + field + ": " + problem);
}

// Offset of the first byte that is not part of well-formed UTF-8, or npos.
std::size_t FirstNonUtf8Byte(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t extra = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            extra = 0;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        if (i + extra >= bytes.size() && extra != 0) {
            return i;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            const unsigned char min = k == 1 ? low : 0x80;
            const unsigned char max = k == 1 ? high : 0xBF;
            if (next < min || next > max) {
                return i;
            }
        }
        i += extra + 1;
    }
    return std::string_view::npos;
}

// First pass over the text: syntax, nesting depth and repeated names, each
// reported with the field where it happens. The second pass can then build
// the tree without surprises.
class SyntaxCheck : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t) override { return Scalar(); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool string(string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }

    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override
    {
        Level& level = levels_.back();
        if (!level.names.insert(name).second) {
            Fail(Path(), "the name " + Quoted(name) + " appears twice");
        }
        level.key = name;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override
    {
        if (error.id == 406) {
            Fail(Path(), "number does not fit a double");
        }
        std::string what = error.what();
        const std::size_t tag = what.find("] ");
        if (tag != std::string::npos) {
            what.erase(0, tag + 2);
        }
        throw DocumentError("not valid JSON at byte " + std::to_string(position) + ": " + what);
    }

private:
    struct Level {
        bool isObject = false;
        std::size_t index = 0;
        std::string key;
        std::set<std::string> names;
    };

    bool Scalar()
    {
        if (!levels_.empty() && !levels_.back().isObject) {
            ++levels_.back().index;
        }
        return true;
    }

    bool Open(bool isObject)
    {
        if (levels_.size() >= kMaxDepth) {
            Fail(Path(), "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        levels_.push_back(Level{isObject, 0, {}, {}});
        return true;
    }

    bool Close()
    {
        levels_.pop_back();
        return Scalar();
    }

    std::string Path() const
    {
        std::string path;
        for (const Level& level : levels_) {
            if (level.isObject) {
                if (level.key.empty() && level.names.empty()) {
                    continue;
                }
                path += path.empty() ? level.key : "." + Quoted(level.key);
            } else {
                path += "[" + std::to_string(level.index) + "]";
            }
        }
        return path.empty() ? "(document)" : path;
    }

    std::vector<Level> levels_;
};

bool ReadFlag(const Json& value, const std::string& field)
{
    if (!value.is_boolean()) {
        Fail(field, std::string("must be true or false, not ") + value.type_name());
    }
    return value.get<bool>();
}

Value ReadValue(const Json& value, const std::string& field)
{
    switch (value.type()) {
    case Json::value_t::string:
        return Value::OfText(value.get<std::string>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: {
        const double number = value.get<double>();
        if (!std::isfinite(number)) {
            Fail(field, "number does not fit a double");
        }
        return Value::OfNumber(number);
    }
    case Json::value_t::boolean:
        if (!value.get<bool>()) {
            Fail(field, "false is refused, since it reads as absent; leave the key out instead");
        }
        return Value::OfNumber(1.0);
    case Json::value_t::null:
        return Value::OfOtherKind();
    case Json::value_t::array: {
        std::vector<std::string> entries;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_string()) {
                Fail(field + "[" + std::to_string(i) + "]",
                     std::string("list entries must be strings, not ") + value[i].type_name());
            }
            entries.push_back(value[i].get<std::string>());
        }
        return Value::OfList(std::move(entries));
    }
    default:
        Fail(field, std::string("must be a string, number, true, list of strings or null, not ") + value.type_name());
    }
}

std::map<std::string, CheckInfo> ReadObjects(const Json& objects)
{
    if (!objects.is_object()) {
        Fail("objects", std::string("must be an object, not ") + objects.type_name());
    }
    std::map<std::string, CheckInfo> result;
    for (const auto& [name, keys] : objects.items()) {
        const std::string field = "objects." + Quoted(name);
        if (!keys.is_object()) {
            Fail(field, std::string("must be an object of keys, not ") + keys.type_name());
        }
        CheckInfo info;
        for (const auto& [key, value] : keys.items()) {
            info.emplace(key, ReadValue(value, field + "." + Quoted(key)));
        }
        result.emplace(name, std::move(info));
    }
    return result;
}

std::set<std::string> ReadNames(const Json& names, const std::string& field,
                                const std::map<std::string, CheckInfo>& objects)
{
    if (!names.is_array()) {
        Fail(field, std::string("must be a list of object names, not ") + names.type_name());
    }
    std::set<std::string> result;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string entry = field + "[" + std::to_string(i) + "]";
        if (!names[i].is_string()) {
            Fail(entry, std::string("must be an object name, not ") + names[i].type_name());
        }
        const std::string name = names[i].get<std::string>();
        if (objects.find(name) == objects.end()) {
            Fail(entry, Quoted(name) + " is not in objects");
        }
        result.insert(name);
    }
    return result;
}

}  // namespace

Value Value::OfText(std::string text)
{
    Value value;
    value.kind = Kind::Text;
    value.text = std::move(text);
    return value;
}

Value Value::OfNumber(double number)
{
    Value value;
    value.kind = Kind::Number;
    value.number = number;
    return value;
}

Value Value::OfList(std::vector<std::string> entries)
{
    Value value;
    value.kind = Kind::List;
    value.list = std::move(entries);
    return value;
}

Value Value::OfListLength(unsigned int length)
{
    Value value;
    value.kind = Kind::List;
    value.reportedLength = length;
    return value;
}

Value Value::OfOtherKind()
{
    return Value{};
}

DocumentError::DocumentError(const std::string& message) : std::runtime_error(message) {}

Document ParseDocument(std::string_view json)
{
    if (json.size() > kMaxDocumentBytes) {
        throw DocumentError("the document is larger than 16 MiB");
    }
    const std::size_t badByte = FirstNonUtf8Byte(json);
    if (badByte != std::string_view::npos) {
        throw DocumentError("byte " + std::to_string(badByte) + " is not UTF-8");
    }
    SyntaxCheck check;
    Json::sax_parse(json.begin(), json.end(), &check);
    const Json root = Json::parse(json.begin(), json.end());
    if (!root.is_object()) {
        throw DocumentError(std::string("the document must be a JSON object, not ") + root.type_name());
    }

    Document document;
    const Json noNames = Json::array();
    for (const auto& [field, value] : root.items()) {
        if (field == "valid") {
            document.valid = ReadFlag(value, field);
        } else if (field == "open") {
            document.open = ReadFlag(value, field);
        } else if (field == "opens") {
            document.opens = ReadFlag(value, field);
        } else if (field == "ready") {
            document.ready = ReadFlag(value, field);
        } else if (field == "objects") {
            document.objects = ReadObjects(value);
        } else if (field != "invalid_objects" && field != "unavailable_objects") {
            Fail(Quoted(field), "unknown field");
        }
    }
    document.invalidObjects = ReadNames(root.value("invalid_objects", noNames), "invalid_objects", document.objects);
    document.unavailableObjects =
        ReadNames(root.value("unavailable_objects", noNames), "unavailable_objects", document.objects);
    for (const std::string& name : document.invalidObjects) {
        if (document.unavailableObjects.count(name) != 0) {
            Fail("unavailable_objects", Quoted(name) + " is also in invalid_objects");
        }
    }
    return document;
}

Document LoadDocument(const std::string& path)
{
    // Windows refuses to open a folder at all, Linux only to read one: say
    // the same on both.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw DocumentError("cannot read the file: it is a folder");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw DocumentError("cannot open the file for reading");
    }
    std::string bytes;
    char buffer[65536];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (bytes.size() > kMaxDocumentBytes) {
            throw DocumentError("the document is larger than 16 MiB");
        }
    }
    if (file.bad()) {
        throw DocumentError("cannot read the file");
    }
    return ParseDocument(bytes);
}

}  // namespace standin
