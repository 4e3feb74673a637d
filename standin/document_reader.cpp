// The loader: one pass of the JSON reader that builds the stored document
// as it goes and stops at the first fault.
#include "standin/byte_words.h"
#include "standin/json_reader.h"
#include "standin/stored_document.h"
#include "standin/utf8.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standin {
namespace {

[[noreturn]] void Fail(const std::string& field, const std::string& problem)
{
    throw DocumentError("field " + field + ": " + problem);
}

// The first byte that a document may not hold: a NUL, or one that is not
// part of well-formed UTF-8.
struct BadByte {
    std::size_t offset = std::string_view::npos;  // from 0
    bool isNul = false;
};

BadByte FirstBadByte(std::string_view bytes)
{
    namespace words = bytewords;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Most of a document is ASCII: eight bytes at a time.
        if (bytes.size() - at >= words::kBytes) {
            const std::uint64_t word = words::WordAt(bytes, at);
            if ((words::HighBytes(word) | words::ZeroBytes(word)) == 0) {
                at += words::kBytes;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte == 0) {
            return BadByte{at, true};
        }
        // A NUL is never part of a sequence: one it cuts is not UTF-8.
        const std::size_t length = SequenceLength(bytes, at);
        if (length == 0) {
            return BadByte{at, false};
        }
        at += length;
    }
    return BadByte{};
}

[[noreturn]] void FailAtByte(const BadByte& bad)
{
    // Offsets count from 1, as the JSON reader's do.
    const std::string where = "byte " + std::to_string(bad.offset + 1);
    throw DocumentError(bad.isNul ? where + " is a NUL byte, which a document may not hold" : where + " is not UTF-8");
}

enum class JsonKind { Null, Boolean, Number, String, Object, Array };

const char* NameOf(JsonKind kind)
{
    switch (kind) {
    case JsonKind::Null:
        return "null";
    case JsonKind::Boolean:
        return "boolean";
    case JsonKind::Number:
        return "number";
    case JsonKind::String:
        return "string";
    case JsonKind::Object:
        return "object";
    case JsonKind::Array:
        break;
    }
    return "array";
}

enum class Field { Valid, Open, Opens, Ready, Objects, InvalidObjects, UnavailableObjects };

struct FieldName {
    std::string_view name;
    Field field;
};

constexpr FieldName kFields[] = {
    {"valid", Field::Valid},
    {"open", Field::Open},
    {"opens", Field::Opens},
    {"ready", Field::Ready},
    {"objects", Field::Objects},
    {"invalid_objects", Field::InvalidObjects},
    {"unavailable_objects", Field::UnavailableObjects},
};

bool IsFlag(Field field)
{
    return field == Field::Valid || field == Field::Open || field == Field::Opens || field == Field::Ready;
}

// The names of invalid_objects or unavailable_objects, checked against
// objects once the whole document is read.
struct NameList {
    const char* field = "";
    GrowingArray<StoredDocument::Text> names;
};

// Where the loader stands: each state expects the events of one place of
// the document's fixed shape, so the depth never exceeds four.
enum class Place {
    Document,     // before the top-level value
    Fields,       // in the top-level object, between fields
    FieldValue,   // the value of the current field
    Objects,      // in objects, between check-info objects
    ObjectValue,  // the value of one check-info object
    Keys,         // in a check-info object, between keys
    KeyValue,     // the value of one key
    ListEntries,  // in a key's list of texts
    Names,        // in invalid_objects or unavailable_objects
    End,          // after the top-level object
};

class DocumentBuilder final : public JsonEvents {
public:
    explicit DocumentBuilder(StoredDocument& document) : document_(document)
    {
        invalid_.field = "invalid_objects";
        unavailable_.field = "unavailable_objects";
    }

    // Room for the NUL too: a text kept where it was decoded moves nothing.
    char* TextSpace(std::size_t most) override { return document_.FreeEnd(most + 1); }

    void Null() override { Value(JsonKind::Null); }
    void Boolean(bool value) override
    {
        boolean_ = value;
        Value(JsonKind::Boolean);
    }
    void Number(double value) override
    {
        // Where a number may stand, say it is too large; elsewhere a number
        // is the wrong kind whatever its size.
        if (std::isinf(value)) {
            if (place_ == Place::KeyValue) {
                Fail(KeyPath(), "number does not fit a double");
            }
            if (place_ == Place::FieldValue && IsFlag(field_)) {
                Fail(FieldPath(), "number does not fit a double");
            }
        }
        number_ = value;
        Value(JsonKind::Number);
    }
    void Text(std::string_view text) override
    {
        text_ = text;
        Value(JsonKind::String);
    }
    void StartObject() override { Value(JsonKind::Object); }
    void StartArray() override { Value(JsonKind::Array); }

    void Key(std::string_view name) override
    {
        if (place_ == Place::Fields) {
            StartField(name);
        } else if (place_ == Place::Objects) {
            StartObject(name);
        } else {
            StartKey(name);
        }
    }

    void EndObject() override
    {
        if (place_ == Place::Fields) {
            place_ = Place::End;
        } else if (place_ == Place::Objects) {
            place_ = Place::Fields;
        } else {
            place_ = Place::Objects;
        }
    }

    void EndArray() override { place_ = place_ == Place::ListEntries ? Place::Keys : Place::Fields; }

    // Names are checked for repeats once read, by sorting them: at the end,
    // or at the first other fault, which yields to a repeat before it.
    void FailOnRepeatedName()
    {
        const std::optional<StoredDocument::Repeat> repeat = document_.Sort();
        std::optional<std::uint32_t> at;
        if (repeat) {
            at = repeat->name.offset;
        }
        const NameList* repeatList = nullptr;
        StoredDocument::RepeatInList inList;
        for (const NameList* list : listOrder_) {
            const std::optional<StoredDocument::RepeatInList> found = document_.FirstRepeatIn(list->names);
            if (found && (!at || list->names[found->later].offset < *at)) {
                at = list->names[found->later].offset;
                repeatList = list;
                inList = *found;
            }
        }
        if (repeatList != nullptr) {
            Fail(std::string(repeatList->field) + "[" + std::to_string(inList.later) + "]",
                 QuoteInput(document_.View(repeatList->names[inList.later])) + " is already in the list, at [" +
                     std::to_string(inList.earlier) + "]");
        }
        if (repeat) {
            const std::string name = QuoteInput(document_.View(repeat->name));
            if (repeat->object == nullptr) {
                Fail("objects", "the name " + name + " appears twice");
            }
            Fail(ObjectPath(document_.View(repeat->object->name)), "the name " + name + " appears twice");
        }
    }

    // Faults that need the whole document: a listed name that objects does
    // not hold, or one in both lists; in the order the lists came.
    void CheckNameLists()
    {
        for (const NameList* list : listOrder_) {
            const bool isInvalid = list == &invalid_;
            for (std::size_t i = 0; i < list->names.size(); ++i) {
                const std::string_view name = document_.View(list->names[i]);
                const auto entry = [&] { return std::string(list->field) + "[" + std::to_string(i) + "]"; };
                StoredDocument::Object* found = document_.FindObject(name);
                if (found == nullptr) {
                    Fail(entry(), QuoteInput(name) + " is not in objects");
                }
                StoredDocument::Object& object = *found;
                if (isInvalid ? object.unavailable : object.invalid) {
                    Fail(entry(),
                         QuoteInput(name) + " is also in " + (isInvalid ? "unavailable_objects" : "invalid_objects"));
                }
                (isInvalid ? object.invalid : object.unavailable) = true;
            }
        }
    }

private:
    void Value(JsonKind kind)
    {
        switch (place_) {
        case Place::Document:
            if (kind != JsonKind::Object) {
                throw DocumentError(std::string("the document must be a JSON object, not ") + NameOf(kind));
            }
            place_ = Place::Fields;
            break;
        case Place::FieldValue:
            FieldValue(kind);
            break;
        case Place::ObjectValue:
            if (kind != JsonKind::Object) {
                Fail(ObjectPath(), std::string("must be an object of keys, not ") + NameOf(kind));
            }
            place_ = Place::Keys;
            break;
        case Place::KeyValue:
            KeyValue(kind);
            break;
        case Place::ListEntries:
            if (kind != JsonKind::String) {
                Fail(KeyPath() + "[" + std::to_string(document_.LastValue().count) + "]",
                     std::string("list entries must be strings, not ") + NameOf(kind));
            }
            if (HoldsNul(text_)) {
                FailNul(KeyPath() + "[" + std::to_string(document_.LastValue().count) + "]", "the text");
            }
            document_.AppendListEntry(document_.LastValue(), text_);
            break;
        case Place::Names:
            AddName(kind);
            break;
        default:
            break;
        }
    }

    void StartField(std::string_view name)
    {
        const FieldName* found = nullptr;
        for (const FieldName& entry : kFields) {
            if (entry.name == name) {
                found = &entry;
            }
        }
        if (found == nullptr) {
            Fail(QuoteInput(name), "unknown field");
        }
        const unsigned bit = 1u << static_cast<unsigned>(found->field);
        if ((fieldsSeen_ & bit) != 0) {
            throw DocumentError("the name " + QuoteInput(name) + " appears twice in the document");
        }
        fieldsSeen_ |= bit;
        field_ = found->field;
        place_ = Place::FieldValue;
    }

    void FieldValue(JsonKind kind)
    {
        switch (field_) {
        case Field::Objects:
            if (kind != JsonKind::Object) {
                Fail("objects", std::string("must be an object, not ") + NameOf(kind));
            }
            place_ = Place::Objects;
            return;
        case Field::InvalidObjects:
        case Field::UnavailableObjects:
            names_ = field_ == Field::InvalidObjects ? &invalid_ : &unavailable_;
            if (kind != JsonKind::Array) {
                Fail(names_->field, std::string("must be a list of object names, not ") + NameOf(kind));
            }
            listOrder_.push_back(names_);
            place_ = Place::Names;
            return;
        default:
            break;
        }
        if (kind != JsonKind::Boolean) {
            Fail(FieldPath(), std::string("must be true or false, not ") + NameOf(kind));
        }
        bool* const flags[] = {&document_.valid, &document_.open, &document_.opens, &document_.ready};
        *flags[static_cast<int>(field_)] = boolean_;
        place_ = Place::Fields;
    }

    void StartObject(std::string_view name)
    {
        if (HoldsNul(name)) {
            FailNul(ObjectPath(name), "the name");
        }
        objectName_ = document_.AddObject(name);
        place_ = Place::ObjectValue;
    }

    void StartKey(std::string_view key)
    {
        if (HoldsNul(key)) {
            FailNul(ObjectPath() + "." + QuoteInput(key), "the name");
        }
        key_ = document_.AddEntry(key, StoredDocument::StoredValue{});
        place_ = Place::KeyValue;
    }

    void KeyValue(JsonKind kind)
    {
        StoredDocument::StoredValue& value = document_.LastValue();
        place_ = Place::Keys;
        switch (kind) {
        case JsonKind::String:
            if (HoldsNul(text_)) {
                FailNul(KeyPath(), "the text");
            }
            value.kind = StoredDocument::Kind::Text;
            value.text = document_.AddText(text_);
            return;
        case JsonKind::Number:
            value.kind = StoredDocument::Kind::Number;
            value.number = number_;
            return;
        case JsonKind::Boolean:
            if (!boolean_) {
                Fail(KeyPath(), "false is refused, since it reads as absent; leave the key out instead");
            }
            value.kind = StoredDocument::Kind::Number;
            value.number = 1.0;
            return;
        case JsonKind::Null:
            return;
        case JsonKind::Array:
            value.kind = StoredDocument::Kind::List;
            place_ = Place::ListEntries;
            return;
        case JsonKind::Object:
            break;
        }
        Fail(KeyPath(), "must be a string, number, true, list of strings or null, not object");
    }

    void AddName(JsonKind kind)
    {
        NameList& list = *names_;
        const auto entry = [&] { return std::string(list.field) + "[" + std::to_string(list.names.size()) + "]"; };
        if (kind != JsonKind::String) {
            Fail(entry(), std::string("must be an object name, not ") + NameOf(kind));
        }
        if (HoldsNul(text_)) {
            FailNul(entry(), "the name");
        }
        list.names.push_back(document_.AddText(text_));
    }

    // An escaped \u0000 is a character to JSON, but a host that takes the
    // name or text as a C string would cut it there.
    static bool HoldsNul(std::string_view text)
    {
        std::size_t at = 0;
        for (; text.size() - at >= bytewords::kBytes; at += bytewords::kBytes) {
            if (bytewords::ZeroBytes(bytewords::WordAt(text, at)) != 0) {
                return true;
            }
        }
        for (; at < text.size(); ++at) {
            if (text[at] == '\0') {
                return true;
            }
        }
        return false;
    }
    [[noreturn]] static void FailNul(const std::string& field, const char* what)
    {
        Fail(field, std::string(what) + " holds a NUL character (\\u0000), which a C string would cut");
    }

    std::string FieldPath() const { return std::string(kFields[static_cast<int>(field_)].name); }
    static std::string ObjectPath(std::string_view name) { return "objects." + QuoteInput(name); }
    std::string ObjectPath() const { return ObjectPath(document_.View(objectName_)); }
    std::string KeyPath() const { return ObjectPath() + "." + QuoteInput(document_.View(key_)); }

    StoredDocument& document_;
    Place place_ = Place::Document;
    unsigned fieldsSeen_ = 0;
    Field field_ = Field::Valid;
    StoredDocument::Text objectName_;
    StoredDocument::Text key_;
    NameList invalid_;
    NameList unavailable_;
    NameList* names_ = nullptr;
    std::vector<const NameList*> listOrder_;
    // The payload of the scalar being handed over.
    bool boolean_ = false;
    double number_ = 0.0;
    std::string_view text_;
};

}  // namespace

StoredDocumentPtr ReadDocument(std::string_view json)
{
    if (json.size() > kMaxDocumentBytes) {
        throw DocumentError("the document is larger than 16 MiB");
    }
    if (json.empty()) {
        throw DocumentError("the document is empty");
    }
    const BadByte bad = FirstBadByte(json);
    auto document = std::make_shared<StoredDocument>();
    // A text decoded into the pool, with its NUL, is never longer than it
    // is in the file with its quotes: the pool never grows.
    document->ReservePool(json.size());
    DocumentBuilder builder(*document);
    try {
        // Only the bytes before the first that a document may not hold are
        // read as JSON; a fault that reading meets at or past them is theirs.
        try {
            ReadJson(json.substr(0, bad.offset), builder);
        } catch (const JsonSyntaxError& error) {
            if (bad.offset != std::string_view::npos && error.offset >= bad.offset) {
                FailAtByte(bad);
            }
            throw DocumentError(error.what());
        }
        if (bad.offset != std::string_view::npos) {
            FailAtByte(bad);
        }
    } catch (const DocumentError&) {
        builder.FailOnRepeatedName();
        throw;
    }
    builder.FailOnRepeatedName();
    builder.CheckNameLists();
    return document;
}

}  // namespace standin
