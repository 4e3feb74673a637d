#include "standin/stored_document.h"

#include <cstring>

namespace standin {

void NameIndex::Add(std::uint32_t hash, std::uint32_t item)
{
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<Slot> old(slots_.empty() ? 16 : 2 * slots_.size());
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.item != kNone) {
                Place(slot);
            }
        }
    }
    Place(Slot{hash, item});
    ++used_;
}

void NameIndex::Place(Slot slot)
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slot.hash & mask;
    while (slots_[i].item != kNone) {
        i = (i + 1) & mask;
    }
    slots_[i] = slot;
}

std::uint32_t HashOf(std::string_view text, std::uint32_t seed)
{
    // FNV-1a, then a final mix so that the low bits, which pick the slot,
    // depend on every byte.
    std::uint32_t hash = 2166136261u ^ seed;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    hash ^= hash >> 15;
    hash *= 0x2C1B3C6Du;
    hash ^= hash >> 12;
    return hash;
}

StoredDocument::Text StoredDocument::AddText(std::string_view text)
{
    const Text stored{static_cast<std::uint32_t>(pool_.size()), static_cast<std::uint32_t>(text.size())};
    pool_.append(text);
    pool_.push_back('\0');
    return stored;
}

void StoredDocument::AppendListEntry(StoredValue& list, std::string_view entry)
{
    if (list.count == 0) {
        list.text.offset = static_cast<std::uint32_t>(pool_.size());
    }
    const std::string_view held = entry.substr(0, entry.find('\0'));
    pool_.append(held);
    pool_.push_back('\0');
    list.text.length += static_cast<std::uint32_t>(held.size() + 1);
    ++list.count;
}

std::uint32_t StoredDocument::AddObject(std::string_view name)
{
    const std::uint32_t hash = HashOf(name, 0);
    const std::uint32_t found =
        objectIndex_.Find(hash, [&](std::uint32_t item) { return View(objects_[item].name) == name; });
    if (found != NameIndex::kNone) {
        return found;
    }
    Object object;
    object.name = AddText(name);
    object.firstEntry = static_cast<std::uint32_t>(entries_.size());
    objects_.push_back(object);
    objectIndex_.Add(hash, static_cast<std::uint32_t>(objects_.size() - 1));
    return NameIndex::kNone;
}

std::uint32_t StoredDocument::KeyHash(std::uint32_t object, std::string_view key) const
{
    return HashOf(key, object * 0x9E3779B9u);
}

bool StoredDocument::AddEntry(std::string_view key, const StoredValue& value)
{
    const auto objectNumber = static_cast<std::uint32_t>(objects_.size() - 1);
    const Object& object = objects_.back();
    const std::uint32_t hash = KeyHash(objectNumber, key);
    const std::uint32_t found = entryIndex_.Find(
        hash, [&](std::uint32_t item) { return item >= object.firstEntry && View(entries_[item].key) == key; });
    if (found != NameIndex::kNone) {
        return false;
    }
    entries_.push_back(Entry{AddText(key), value});
    ++objects_.back().entryCount;
    entryIndex_.Add(hash, static_cast<std::uint32_t>(entries_.size() - 1));
    return true;
}

const StoredDocument::Object* StoredDocument::FindObject(std::string_view name) const
{
    const std::uint32_t found =
        objectIndex_.Find(HashOf(name, 0), [&](std::uint32_t item) { return View(objects_[item].name) == name; });
    return found != NameIndex::kNone ? &objects_[found] : nullptr;
}

const StoredDocument::StoredValue* StoredDocument::FindValue(const Object& object, std::string_view key) const
{
    const auto objectNumber = static_cast<std::uint32_t>(&object - objects_.data());
    const std::uint32_t found = entryIndex_.Find(KeyHash(objectNumber, key), [&](std::uint32_t item) {
        return item >= object.firstEntry && item - object.firstEntry < object.entryCount &&
               View(entries_[item].key) == key;
    });
    return found != NameIndex::kNone ? &entries_[found].value : nullptr;
}

StoredDocument StoredDocument::From(const Document& document)
{
    StoredDocument stored;
    stored.valid = document.valid;
    stored.open = document.open;
    stored.opens = document.opens;
    stored.ready = document.ready;
    for (const auto& [name, info] : document.objects) {
        stored.AddObject(name);
        Object& object = stored.objects_.back();
        object.invalid = document.invalidObjects.count(name) != 0;
        object.unavailable = document.unavailableObjects.count(name) != 0;
        for (const auto& [key, value] : info) {
            StoredValue held;
            held.kind = value.kind;
            held.number = value.number;
            if (value.kind == Value::Kind::Text) {
                held.text = stored.AddText(value.text);
            } else if (value.kind == Value::Kind::List) {
                for (const std::string& entry : value.list) {
                    stored.AppendListEntry(held, entry);
                }
                held.reportedLength = value.reportedLength.value_or(0);
            }
            stored.AddEntry(key, held);
        }
    }
    return stored;
}

Document StoredDocument::Expanded() const
{
    Document document;
    document.valid = valid;
    document.open = open;
    document.opens = opens;
    document.ready = ready;
    for (const Object& object : objects_) {
        const std::string name(View(object.name));
        CheckInfo& info = document.objects[name];
        for (std::uint32_t i = 0; i < object.entryCount; ++i) {
            const Entry& entry = entries_[object.firstEntry + i];
            const StoredValue& held = entry.value;
            Value value;
            value.kind = held.kind;
            value.number = held.number;
            if (held.kind == Value::Kind::Text) {
                value.text = View(held.text);
            } else if (held.kind == Value::Kind::List) {
                const char* next = TextAt(held.text.offset);
                for (std::uint32_t k = 0; k < held.count; ++k) {
                    value.list.emplace_back(next);
                    next += value.list.back().size() + 1;
                }
                if (held.reportedLength > held.count) {
                    value.reportedLength = held.reportedLength;
                }
            }
            info.emplace(View(entry.key), std::move(value));
        }
        if (object.invalid) {
            document.invalidObjects.insert(name);
        }
        if (object.unavailable) {
            document.unavailableObjects.insert(name);
        }
    }
    return document;
}

}  // namespace standin
