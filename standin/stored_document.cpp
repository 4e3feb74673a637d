#include "standin/stored_document.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace standin {

void StoredDocument::ReservePool(std::size_t bytes)
{
    if (bytes <= poolSize_) {
        return;
    }
    // Not zeroed: pages that no text reaches are never touched. The free
    // end moves too, since a text may be half decoded there.
    std::unique_ptr<char[]> larger(new char[bytes]);
    // Before the first reservation pool_ is null, and memcpy must not be given a null source.
    if (poolSize_ != 0) {
        std::memcpy(larger.get(), pool_.get(), poolSize_);
    }
    pool_ = std::move(larger);
    poolSize_ = bytes;
}

char* StoredDocument::FreeEnd(std::size_t bytes)
{
    if (poolSize_ - poolUsed_ < bytes) {
        // Doubling keeps the total copying in proportion to the texts. An empty pool asked for 10
        // bytes gets 64; with 60 of those used, the next 10 make it max(128, 124) = 128. Growing
        // moves the pool, so pointers and views taken earlier no longer hold.
        ReservePool(std::max(2 * poolSize_, poolUsed_ + std::max<std::size_t>(bytes, 64)));
    }
    return pool_.get() + poolUsed_;
}

StoredDocument::Text StoredDocument::AddText(std::string_view text)
{
    const Text stored{static_cast<std::uint32_t>(poolUsed_), static_cast<std::uint32_t>(text.size())};
    // A text decoded at the free end left room for its NUL: nothing moves.
    char* const end = FreeEnd(text.size() + 1);
    if (text.data() != end && !text.empty()) {
        std::memcpy(end, text.data(), text.size());
    }
    end[text.size()] = '\0';
    poolUsed_ += text.size() + 1;
    return stored;
}

// The entries of a list lie side by side and are found by stepping over their NULs, so no other
// text may be added between two of them. Adding "ab" and then "c" leaves count 2 and length 5,
// both NULs included.
void StoredDocument::AppendListEntry(StoredValue& list, std::string_view entry)
{
    if (list.count == 0) {
        list.text.offset = static_cast<std::uint32_t>(poolUsed_);
    }
    const std::string_view held = entry.substr(0, entry.find('\0'));
    AddText(held);
    list.text.length += static_cast<std::uint32_t>(held.size() + 1);
    ++list.count;
}

StoredDocument::Text StoredDocument::AddObject(std::string_view name)
{
    Object object;
    object.name = AddText(name);
    // The run starts at the present end of entries_, so an object without keys has an empty run
    // there.
    object.firstEntry = static_cast<std::uint32_t>(entries_.size());
    objects_.push_back(object);
    return object.name;
}

// Needs an object added before it, since the entry is counted to the last one.
StoredDocument::Text StoredDocument::AddEntry(std::string_view key, const StoredValue& value)
{
    entries_.push_back(Entry{AddText(key), value});
    ++objects_.back().entryCount;
    return entries_.back().key;
}

namespace {

// A name's place in the order of names, as far as its first eight bytes and
// its length decide it: in one comparison of two integers, most names.
struct NameKey {
    std::uint64_t prefix = 0;  // the first eight bytes, big-endian, zeros past the end
    std::uint32_t length = 0;
};

std::uint64_t BigEndian(const unsigned char (&bytes)[8])
{
    return std::uint64_t{bytes[0]} << 56 | std::uint64_t{bytes[1]} << 48 | std::uint64_t{bytes[2]} << 40 |
           std::uint64_t{bytes[3]} << 32 | std::uint64_t{bytes[4]} << 24 | std::uint64_t{bytes[5]} << 16 |
           std::uint64_t{bytes[6]} << 8 | std::uint64_t{bytes[7]};
}

// `name`'s key. With `written` past the name's first eight bytes, those are
// read at once, the ones past the name then dropped.
NameKey KeyOf(std::string_view name, const char* written = nullptr)
{
    unsigned char first[8] = {};
    NameKey key;
    key.length = static_cast<std::uint32_t>(name.size());
    if (name.size() >= sizeof first || (written != nullptr && written - name.data() >= 8)) {
        std::memcpy(first, name.data(), sizeof first);
        key.prefix = BigEndian(first);
        if (name.size() < sizeof first) {
            key.prefix = name.empty() ? 0 : key.prefix & ~std::uint64_t{0} << (64 - 8 * name.size());
        }
        return key;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        first[i] = static_cast<unsigned char>(name[i]);
    }
    key.prefix = BigEndian(first);
    return key;
}

// The order of names: by their first eight bytes, then by length, then by
// the bytes after the eighth, which `textOf` gives only when they decide.
// Any total order serves the lookups; this one rarely reads the pool.
template <typename TextOf>
int Order(NameKey a, NameKey b, TextOf textOf)
{
    if (a.prefix != b.prefix) {
        return a.prefix < b.prefix ? -1 : 1;
    }
    if (a.length != b.length) {
        return a.length < b.length ? -1 : 1;
    }
    if (a.length <= 8) {
        return 0;
    }
    const auto [aText, bText] = textOf();
    return std::memcmp(aText + 8, bText + 8, a.length - 8);
}

// Whether a held name comes before the one sought, whose key is made once
// for the whole search; the pool is written up to `written`.
bool HeldBefore(std::string_view held, const char* written, NameKey soughtKey, std::string_view sought)
{
    return Order(KeyOf(held, written), soughtKey, [&] { return std::pair(held.data(), sought.data()); }) < 0;
}

// A name to sort: its key, and its place in the list it was given in.
struct SortKey {
    NameKey key;
    std::uint32_t index = 0;
};

// The names of a list, the i-th at `textOf(i)`, in the order of names; equal
// names stand together in the list's order. A merge sort: at most n log2 n
// comparisons whatever the order they come in, which no input can steer.
template <typename TextOf>
void SortNames(std::string_view pool, std::size_t count, TextOf textOf, std::vector<SortKey>& keys,
               std::uint64_t& comparisons)
{
    keys.clear();
    keys.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const StoredDocument::Text text = textOf(i);
        keys.push_back(SortKey{KeyOf({pool.data() + text.offset, text.length}, pool.data() + pool.size()),
                               static_cast<std::uint32_t>(i)});
    }
    std::uint64_t made = 0;
    std::stable_sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
        ++made;
        return Order(a.key, b.key, [&] {
                   return std::pair(pool.data() + textOf(a.index).offset, pool.data() + textOf(b.index).offset);
               }) < 0;
    });
    comparisons += made;
}

// A value that equal names share and different names mostly do not: a name
// shorter than eight bytes itself and its length, a longer one its first
// eight bytes mixed with the rest.
std::uint64_t Fingerprint(std::string_view name, const char* written)
{
    const NameKey key = KeyOf(name, written);
    if (name.size() < 8) {
        return key.prefix | name.size();
    }
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;
    std::uint64_t rest = key.length;
    for (std::size_t at = 8; at < name.size(); at += 8) {
        unsigned char word[8] = {};
        std::memcpy(word, name.data() + at, std::min<std::size_t>(8, name.size() - at));
        rest = (rest ^ BigEndian(word)) * kMix;
        rest ^= rest >> 29;
    }
    return key.prefix ^ rest;
}

// Values in order: a radix sort, from the last byte to the first, of the
// bytes that the values do not all share. A few passes whatever the values.
void SortValues(std::vector<std::uint64_t>& values)
{
    constexpr int kBytes = 8;
    constexpr std::size_t kByteValues = 256;
    std::array<std::array<std::uint32_t, kByteValues>, kBytes> counts{};
    for (const std::uint64_t value : values) {
        for (int byte = 0; byte < kBytes; ++byte) {
            ++counts[byte][(value >> (8 * byte)) & 0xFFu];
        }
    }
    std::vector<std::uint64_t> spare(values.size());
    for (int byte = 0; byte < kBytes; ++byte) {
        std::array<std::uint32_t, kByteValues>& count = counts[byte];
        if (std::find(count.begin(), count.end(), values.size()) != count.end()) {
            continue;
        }
        std::uint32_t start = 0;
        for (std::uint32_t& place : count) {
            start += std::exchange(place, start);
        }
        for (const std::uint64_t value : values) {
            spare[count[(value >> (8 * byte)) & 0xFFu]++] = value;
        }
        values.swap(spare);
    }
}

// Whether the names that `keys[i - 1]` and `keys[i]` stand for are equal.
template <typename TextOf>
bool SameAsBefore(std::string_view pool, const std::vector<SortKey>& keys, std::size_t i, TextOf textOf)
{
    const SortKey& a = keys[i - 1];
    const SortKey& b = keys[i];
    return Order(a.key, b.key, [&] {
               return std::pair(pool.data() + textOf(a.index).offset, pool.data() + textOf(b.index).offset);
           }) == 0;
}

// Puts what stood at items[begin + keys[i].index] at items[begin + i],
// moving each item once; the indexes are spent.
template <typename Item>
void Rearrange(GrowingArray<Item>& items, std::size_t begin, std::vector<SortKey>& keys)
{
    for (std::uint32_t i = 0; i < keys.size(); ++i) {
        if (keys[i].index == i) {
            continue;
        }
        const Item held = items[begin + i];
        std::uint32_t to = i;
        for (std::uint32_t from = keys[to].index; from != i; from = keys[to].index) {
            items[begin + to] = items[begin + from];
            keys[to].index = to;
            to = from;
        }
        items[begin + to] = held;
        keys[to].index = to;
    }
}

}  // namespace

std::optional<StoredDocument::Repeat> StoredDocument::Sort()
{
    // Sorted, equal names stand together, the first in the document first:
    // of the names equal to the one before them, the one with the smallest
    // offset is where a repeat first shows.
    std::optional<Repeat> first;
    const auto consider = [&](const Object* object, Text name) {
        if (!first || name.offset < first->name.offset) {
            first = Repeat{object, name};
        }
    };
    // The texts written so far, each followed by its NUL.
    const std::string_view pool(pool_.get(), poolUsed_);
    std::vector<SortKey> keys;
    const auto objectName = [this](std::size_t i) { return objects_[i].name; };
    SortNames(pool, objects_.size(), objectName, keys, nameComparisons_);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (SameAsBefore(pool, keys, i, objectName)) {
            consider(nullptr, objects_[keys[i].index].name);
        }
    }
    Rearrange(objects_, 0, keys);
    for (const Object& object : objects_) {
        if (object.entryCount < 2) {
            continue;
        }
        const auto key = [&](std::size_t i) { return entries_[object.firstEntry + i].key; };
        SortNames(pool, object.entryCount, key, keys, nameComparisons_);
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (SameAsBefore(pool, keys, i, key)) {
                consider(&object, key(keys[i].index));
            }
        }
        Rearrange(entries_, object.firstEntry, keys);
    }
    return first;
}

std::optional<StoredDocument::RepeatInList> StoredDocument::FirstRepeatIn(std::span<const Text> texts)
{
    const std::string_view pool(pool_.get(), poolUsed_);
    // Texts of different fingerprints differ: a list that holds no
    // fingerprint twice, as most do, holds no text twice.
    std::vector<std::uint64_t> fingerprints;
    fingerprints.reserve(texts.size());
    for (const Text text : texts) {
        fingerprints.push_back(Fingerprint({pool.data() + text.offset, text.length}, pool.data() + pool.size()));
    }
    SortValues(fingerprints);
    if (std::adjacent_find(fingerprints.begin(), fingerprints.end()) == fingerprints.end()) {
        return std::nullopt;
    }
    fingerprints = {};
    std::vector<SortKey> keys;
    const auto text = [&](std::size_t i) { return texts[i]; };
    SortNames(pool, texts.size(), text, keys, nameComparisons_);
    // The first two of each group of equal texts are its earliest pair.
    std::optional<RepeatInList> first;
    bool inGroup = false;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const bool same = SameAsBefore(pool, keys, i, text);
        if (same && !inGroup && (!first || keys[i].index < first->later)) {
            first = RepeatInList{keys[i].index, keys[i - 1].index};
        }
        inGroup = same;
    }
    return first;
}

const StoredDocument::Object* StoredDocument::FindObject(std::string_view name) const
{
    const NameKey sought = KeyOf(name);
    const char* const written = pool_.get() + poolUsed_;
    const auto* const found =
        std::lower_bound(objects_.begin(), objects_.end(), sought, [&](const Object& object, NameKey) {
            return HeldBefore(View(object.name), written, sought, name);
        });
    return found != objects_.end() && View(found->name) == name ? &*found : nullptr;
}

const StoredDocument::StoredValue* StoredDocument::FindValue(const Object& object, std::string_view key) const
{
    const auto* const begin = entries_.begin() + object.firstEntry;
    const auto* const end = begin + object.entryCount;
    const NameKey sought = KeyOf(key);
    const char* const written = pool_.get() + poolUsed_;
    const auto* const found = std::lower_bound(begin, end, sought, [&](const Entry& entry, NameKey) {
        return HeldBefore(View(entry.key), written, sought, key);
    });
    return found != end && View(found->key) == key ? &found->value : nullptr;
}

}  // namespace standin
