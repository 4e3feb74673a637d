// The database document as the stand-in database holds it: every text in one
// pool, fixed-size records, objects sorted by name and each object's keys by
// key, so that a document costs a small multiple of its file and a lookup a
// binary search. Sorting is n log n comparisons whatever the names, so no
// input can make loading or a lookup slow. Built by the loader in one pass
// over the JSON, or by a test's DocumentBuilder (standin/document_builder.h).
#ifndef STANDIN_STORED_DOCUMENT_H
#define STANDIN_STORED_DOCUMENT_H

#include "standin/document.h"
#include "standin/growing_array.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

class KXODB_API StoredDocument {
public:
    // What a key's value is, as CkxSlot tells.
    enum class Kind { Text, Number, List, Other };

    // A text of the pool: where it starts and its length without the NUL
    // that follows it. Texts are added in document order, so a later text
    // has a larger offset.
    struct Text {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    struct StoredValue {
        Kind kind = Kind::Other;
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

    // Where a name first appears a second time: `object` null for a repeated
    // object name, else the object whose key it is.
    struct Repeat {
        const Object* object = nullptr;
        Text name;
    };

    // The second of two equal texts in a list, and the first; by their
    // number in the list.
    struct RepeatInList {
        std::uint32_t later = 0;
        std::uint32_t earlier = 0;
    };

    bool valid = true;
    bool open = false;
    bool opens = true;
    bool ready = true;

    // Lookups, once Sort has run.
    const Object* FindObject(std::string_view name) const;
    Object* FindObject(std::string_view name)
    {
        return const_cast<Object*>(static_cast<const StoredDocument&>(*this).FindObject(name));
    }
    const StoredValue* FindValue(const Object& object, std::string_view key) const;
    // Every object, and each object's entries, in the order of the lookups.
    std::span<const Object> Objects() const { return objects_; }
    std::span<const Entry> EntriesOf(const Object& object) const
    {
        return {entries_.data() + object.firstEntry, object.entryCount};
    }
    const char* TextAt(std::uint32_t offset) const { return pool_.get() + offset; }
    std::string_view View(Text text) const { return {pool_.get() + text.offset, text.length}; }

    // For the loader, in document order: each adds to the pool or to the
    // last object added. Repeated names are kept until Sort finds them.
    void ReservePool(std::size_t bytes);
    // Where the next text goes, with room for `bytes`: the loader may decode
    // a text there, and AddText of that very text then keeps it in place.
    char* FreeEnd(std::size_t bytes);
    // `text` must not lie in the pool but at its free end.
    Text AddText(std::string_view text);
    // The host reads list entries as C strings: an entry ends at its first NUL.
    void AppendListEntry(StoredValue& list, std::string_view entry);
    Text AddObject(std::string_view name);
    Text AddEntry(std::string_view key, const StoredValue& value);
    StoredValue& LastValue() { return entries_.back().value; }

    // Orders objects and keys for the lookups, and answers the name that
    // first appears a second time in document order, if one does.
    std::optional<Repeat> Sort();
    // The same for a list of texts of the pool, given in document order.
    std::optional<RepeatInList> FirstRepeatIn(std::span<const Text> texts);

    // The comparisons of names that Sort and FirstRepeatIn made: a test
    // holds them to n log n.
    std::uint64_t NameComparisons() const { return nameComparisons_; }

private:
    // poolUsed_ bytes of texts, each followed by a NUL, then free room.
    std::unique_ptr<char[]> pool_;
    std::size_t poolUsed_ = 0;
    std::size_t poolSize_ = 0;
    GrowingArray<Object> objects_;
    GrowingArray<Entry> entries_;
    std::uint64_t nameComparisons_ = 0;
};

}  // namespace standin

#endif
