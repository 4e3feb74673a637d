// An array of records that grows by reallocation: where the C runtime can
// grow a large block in place or remap its pages (glibc does), growing copies
// nothing and touches no page twice, which for a document of millions of
// names is most of the time and the peak memory that std::vector's copies
// to a new block would cost.
#ifndef STANDIN_GROWING_ARRAY_H
#define STANDIN_GROWING_ARRAY_H

#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace standin {

template <typename Record>
class GrowingArray {
    static_assert(std::is_trivially_copyable_v<Record> && std::is_trivially_destructible_v<Record>,
                  "records are moved as bytes");

public:
    GrowingArray() = default;
    GrowingArray(GrowingArray&& other) noexcept
        : records_(std::exchange(other.records_, nullptr)), size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0))
    {
    }
    GrowingArray& operator=(GrowingArray&& other) noexcept
    {
        std::swap(records_, other.records_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return *this;
    }
    GrowingArray(const GrowingArray&) = delete;
    GrowingArray& operator=(const GrowingArray&) = delete;
    ~GrowingArray() { std::free(records_); }

    void push_back(const Record& record)
    {
        if (size_ == capacity_) {
            Grow();
        }
        records_[size_++] = record;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Record* data() { return records_; }
    const Record* data() const { return records_; }
    Record* begin() { return records_; }
    Record* end() { return records_ + size_; }
    const Record* begin() const { return records_; }
    const Record* end() const { return records_ + size_; }
    Record& operator[](std::size_t i) { return records_[i]; }
    const Record& operator[](std::size_t i) const { return records_[i]; }
    Record& back() { return records_[size_ - 1]; }

private:
    void Grow()
    {
        const std::size_t capacity = capacity_ == 0 ? 64 : 2 * capacity_;
        if (capacity > static_cast<std::size_t>(-1) / sizeof(Record)) {
            throw std::bad_alloc();
        }
        void* const grown = std::realloc(records_, capacity * sizeof(Record));
        if (grown == nullptr) {
            throw std::bad_alloc();
        }
        records_ = static_cast<Record*>(grown);
        capacity_ = capacity;
    }

    Record* records_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace standin

#endif
