#include "standin/document_builder.h"

#include "standin/quote.h"

namespace standin {
namespace {

std::string JsonOf(const Value& value)
{
    switch (value.kind) {
    case Value::Kind::Text:
        return Quoted(value.text, kJsonText);
    case Value::Kind::Number:
        return std::to_string(value.number);
    case Value::Kind::List: {
        std::string list = "[";
        for (const std::string& entry : value.list) {
            list += (list.size() > 1 ? ", " : "") + Quoted(entry, kJsonText);
        }
        return list + "]";
    }
    case Value::Kind::Other:
        break;
    }
    return "null";
}

std::string JsonOf(const std::set<std::string>& names)
{
    std::string list = "[";
    for (const std::string& name : names) {
        list += (list.size() > 1 ? ", " : "") + Quoted(name, kJsonText);
    }
    return list + "]";
}

const char* JsonOf(bool flag)
{
    return flag ? "true" : "false";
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

StoredDocumentPtr DocumentBuilder::Build() const
{
    auto stored = std::make_shared<StoredDocument>();
    stored->valid = valid;
    stored->open = open;
    stored->opens = opens;
    stored->ready = ready;
    for (const auto& [name, info] : objects) {
        stored->AddObject(name);
        for (const auto& [key, value] : info) {
            StoredDocument::StoredValue held;
            held.kind = value.kind;
            held.number = value.number;
            if (value.kind == Value::Kind::Text) {
                held.text = stored->AddText(value.text);
            } else if (value.kind == Value::Kind::List) {
                for (const std::string& entry : value.list) {
                    stored->AppendListEntry(held, entry);
                }
                held.reportedLength = value.reportedLength;
            }
            stored->AddEntry(key, held);
        }
    }
    // A map holds no name twice.
    stored->Sort();
    for (const std::string& name : invalidObjects) {
        if (StoredDocument::Object* object = stored->FindObject(name)) {
            object->invalid = true;
        }
    }
    for (const std::string& name : unavailableObjects) {
        if (StoredDocument::Object* object = stored->FindObject(name)) {
            object->unavailable = true;
        }
    }
    return stored;
}

std::string DocumentBuilder::Json() const
{
    std::string json = "{\n";
    json += std::string("  \"valid\": ") + JsonOf(valid) + ",\n";
    json += std::string("  \"open\": ") + JsonOf(open) + ",\n";
    json += std::string("  \"opens\": ") + JsonOf(opens) + ",\n";
    json += std::string("  \"ready\": ") + JsonOf(ready) + ",\n";
    json += "  \"invalid_objects\": " + JsonOf(invalidObjects) + ",\n";
    json += "  \"unavailable_objects\": " + JsonOf(unavailableObjects) + ",\n";
    json += "  \"objects\": {";
    const char* objectSeparator = "\n";
    for (const auto& [name, info] : objects) {
        json += objectSeparator + std::string("    ") + Quoted(name, kJsonText) + ": {";
        const char* keySeparator = "\n";
        for (const auto& [key, value] : info) {
            json += keySeparator + std::string("      ") + Quoted(key, kJsonText) + ": " + JsonOf(value);
            keySeparator = ",\n";
        }
        json += "\n    }";
        objectSeparator = ",\n";
    }
    return json + "\n  }\n}\n";
}

}  // namespace standin
