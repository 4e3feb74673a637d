// The database document as the stand-in database holds it: every text in one
// pool, fixed-size records and two hash indexes, so that a document costs a
// small multiple of its file and a lookup one probe. Built by the loader in
// one pass over the JSON, or from a Document that a test made in code.
#ifndef STANDIN_STORED_DOCUMENT_H
#define STANDIN_STORED_DOCUMENT_H

#include "standin/document.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// Item numbers found through the hash of their text: open addressing, at
// most half full. The caller says which stored item matches.
class NameIndex {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    template <typename Matches>
    std::uint32_t Find(std::uint32_t hash, Matches matches) const
    {
        if (slots_.empty()) {
            return kNone;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.item == kNone) {
                return kNone;
            }
            if (slot.hash == hash && matches(slot.item)) {
                return slot.item;
            }
        }
    }

    void Add(std::uint32_t hash, std::uint32_t item);

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t item = kNone;
    };

    void Place(Slot slot);

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

std::uint32_t HashOf(std::string_view text, std::uint32_t seed);

class StoredDocument {
public:
    // A text of the pool: where it starts and its length without the NUL
    // that follows it.
    struct Text {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    struct StoredValue {
        Value::Kind kind = Value::Kind::Other;
        std::uint32_t count = 0;           // list: the entries held
        std::uint32_t reportedLength = 0;  // list: what GetLength answers, when more than count
        Text text;                         // text: the text; list: the entries, each ending in a NUL
        double number = 0.0;
    };

    struct Entry {
        Text key;
        StoredValue value;
    };

    struct Object {
        Text name;
        std::uint32_t firstEntry = 0;
        std::uint32_t entryCount = 0;
        bool invalid = false;
        bool unavailable = false;
    };

    bool valid = true;
    bool open = false;
    bool opens = true;
    bool ready = true;

    static StoredDocument From(const Document& document);
    Document Expanded() const;

    const Object* FindObject(std::string_view name) const;
    Object* FindObject(std::string_view name)
    {
        return const_cast<Object*>(static_cast<const StoredDocument&>(*this).FindObject(name));
    }
    const StoredValue* FindValue(const Object& object, std::string_view key) const;
    const char* TextAt(std::uint32_t offset) const { return pool_.data() + offset; }
    std::string_view View(Text text) const { return {pool_.data() + text.offset, text.length}; }

    // For the loader: each adds to the pool or to the last object added.
    Text AddText(std::string_view text);
    // The host reads list entries as C strings: an entry ends at its first NUL.
    void AppendListEntry(StoredValue& list, std::string_view entry);
    // kNone when the object is new, else the number of the one of that name.
    std::uint32_t AddObject(std::string_view name);
    // False when the last object already has the key.
    bool AddEntry(std::string_view key, const StoredValue& value);
    StoredValue& LastValue() { return entries_.back().value; }

private:
    std::uint32_t KeyHash(std::uint32_t object, std::string_view key) const;

    std::string pool_;
    std::vector<Object> objects_;
    std::vector<Entry> entries_;
    NameIndex objectIndex_;
    NameIndex entryIndex_;
};

}  // namespace standin

#endif
