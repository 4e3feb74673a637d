#include "standin/stored_document.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace standin {

void StoredDocument::ReservePool(std::size_t bytes)
{
    if (bytes <= poolSize_) {
        return;
    }
    // Not zeroed: pages that no text reaches are never touched. The free
    // end moves too, since a text may be half decoded there.
    std::unique_ptr<char[]> larger(new char[bytes]);
    if (poolSize_ != 0) {
        std::memcpy(larger.get(), pool_.get(), poolSize_);
    }
    pool_ = std::move(larger);
    poolSize_ = bytes;
}

char* StoredDocument::FreeEnd(std::size_t bytes)
{
    if (poolSize_ - poolUsed_ < bytes) {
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
    object.firstEntry = static_cast<std::uint32_t>(entries_.size());
    objects_.push_back(object);
    return object.name;
}

StoredDocument::Text StoredDocument::AddEntry(std::string_view key, const StoredValue& value)
{
    entries_.push_back(Entry{AddText(key), value});
    ++objects_.back().entryCount;
    return entries_.back().key;
}

bool StoredDocument::Before(Text a, Text b)
{
    ++nameComparisons_;
    const int order = View(a).compare(View(b));
    return order < 0 || (order == 0 && a.offset < b.offset);
}

std::optional<StoredDocument::Repeat> StoredDocument::Sort()
{
    // Sorted, equal names stand together, the first in the document first:
    // of all the names equal to the one before them, the one with the
    // smallest offset is where a repeat first shows.
    std::optional<Repeat> first;
    const auto consider = [&](const Object* object, Text name) {
        if (!first || name.offset < first->name.offset) {
            first = Repeat{object, name};
        }
    };
    std::sort(objects_.begin(), objects_.end(),
              [this](const Object& a, const Object& b) { return Before(a.name, b.name); });
    for (std::size_t i = 1; i < objects_.size(); ++i) {
        if (View(objects_[i].name) == View(objects_[i - 1].name)) {
            consider(nullptr, objects_[i].name);
        }
    }
    for (const Object& object : objects_) {
        const auto begin = entries_.begin() + object.firstEntry;
        const auto end = begin + object.entryCount;
        std::sort(begin, end, [this](const Entry& a, const Entry& b) { return Before(a.key, b.key); });
        for (auto entry = begin; entry != end && entry + 1 != end; ++entry) {
            if (View(entry[1].key) == View(entry[0].key)) {
                consider(&object, entry[1].key);
            }
        }
    }
    return first;
}

std::optional<StoredDocument::RepeatInList> StoredDocument::FirstRepeatIn(const std::vector<Text>& texts)
{
    std::vector<std::uint32_t> order(texts.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return Before(texts[a], texts[b]); });
    std::optional<RepeatInList> first;
    std::size_t group = 0;
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (View(texts[order[i]]) != View(texts[order[group]])) {
            group = i;
        } else if (i == group + 1 && (!first || order[i] < first->later)) {
            first = RepeatInList{order[i], order[group]};
        }
    }
    return first;
}

const StoredDocument::Object* StoredDocument::FindObject(std::string_view name) const
{
    const auto found =
        std::lower_bound(objects_.begin(), objects_.end(), name,
                         [this](const Object& object, std::string_view sought) { return View(object.name) < sought; });
    return found != objects_.end() && View(found->name) == name ? &*found : nullptr;
}

const StoredDocument::StoredValue* StoredDocument::FindValue(const Object& object, std::string_view key) const
{
    const auto begin = entries_.begin() + object.firstEntry;
    const auto end = begin + object.entryCount;
    const auto found = std::lower_bound(
        begin, end, key, [this](const Entry& entry, std::string_view sought) { return View(entry.key) < sought; });
    return found != end && View(found->key) == key ? &found->value : nullptr;
}

}  // namespace standin
