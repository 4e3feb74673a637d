// Stand-in text and list library, of both stand-ins: the MSVC-ABI build
// compiles it too, over the few standard headers of standin/msvc/std/.
#include "host/text.h"

#include "standin/instrument_core.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The caller owns the copy and must release it with free. The extra byte holds the NUL, so length
// 0 still gives an empty string, and text, which may then be null, is not read.
char* CopyText(const char* text, unsigned int length)
{
    char* copy = static_cast<char*>(std::malloc(length + 1u));
    if (copy == nullptr) {
        throw std::bad_alloc();
    }
    if (length != 0) {
        std::memcpy(copy, text, length);
    }
    copy[length] = '\0';
    return copy;
}

// A null text counts as length 0, so the callers treat it as empty.
unsigned int LengthOf(const char* text)
{
    return text != nullptr ? static_cast<unsigned int>(std::strlen(text)) : 0u;
}

}  // namespace

CkxString::CkxString() : text_(nullptr), length_(0)
{
    standin::Enter("CkxString::CkxString");
    text_ = CopyText("", 0);
    standin::NoteConstructed(standin::HostClass::String);
}

CkxString::CkxString(const char* text) : text_(nullptr), length_(0)
{
    standin::Enter("CkxString::CkxString", standin::Argument::Text(text));
    length_ = LengthOf(text);
    text_ = CopyText(text, length_);
    // Counted only once the copy exists: if CopyText throws, the destructor does not run, and no
    // count is left to balance.
    standin::NoteConstructed(standin::HostClass::String);
}

CkxString::CkxString(const CkxString& other) : text_(nullptr), length_(0)
{
    standin::Enter("CkxString::CkxString", standin::Argument::Object("CkxString"));
    length_ = other.length_;
    text_ = CopyText(other.text_, length_);
    standin::NoteConstructed(standin::HostClass::String);
}

CkxString::~CkxString()
{
    std::free(text_);
    standin::NoteDestroyed(standin::HostClass::String, "CkxString::~CkxString");
}

void CkxString::Assign(const char* text, unsigned int length)
{
    // Copies before freeing, so text may point into text_ itself, and a failed allocation leaves
    // the old string whole.
    char* copy = CopyText(text, length);
    std::free(text_);
    text_ = copy;
    length_ = length;
}

CkxString& CkxString::operator=(const char* text)
{
    standin::Enter("CkxString::operator=", standin::Argument::Text(text));
    Assign(text, LengthOf(text));
    return *this;
}

CkxString& CkxString::operator+=(const char* text)
{
    standin::Enter("CkxString::operator+=", standin::Argument::Text(text));
    const unsigned int added = LengthOf(text);
    // realloc keeps the old block when it fails, so text_ and length_ change only after success.
    // Appending "cd" to "ab" asks for 2 + 2 + 1 = 5 bytes, copies to index 2 and puts the NUL at
    // index 4.
    char* joined = static_cast<char*>(std::realloc(text_, length_ + added + 1u));
    if (joined == nullptr) {
        throw std::bad_alloc();
    }
    if (added != 0) {
        std::memcpy(joined + length_, text, added);
    }
    length_ += added;
    joined[length_] = '\0';
    text_ = joined;
    return *this;
}

void CkxString::Empty()
{
    standin::Enter("CkxString::Empty");
    Assign("", 0);
}

int CkxString::Find(const char* text) const
{
    const auto call = standin::Enter("CkxString::Find", standin::Argument::Text(text));
    if (text == nullptr) {
        return standin::Answered(call, -1);
    }
    const char* found = std::strstr(text_, text);
    // The answer is a byte offset: "b" in "ab" gives 1, and an empty text gives 0, as strstr
    // matches it at the start.
    return standin::Answered(call, found != nullptr ? static_cast<int>(found - text_) : -1);
}

// The pointer is the string's own buffer, to be used only until the next assignment, append, Empty
// or destruction.
const char* CkxString::GetText() const
{
    return text_;
}

unsigned int CkxString::GetTextLength() const
{
    return length_;
}

CDLList::CDLList(unsigned int length) : length_(length) {}

CDLList::~CDLList() = default;

unsigned int CDLList::GetLength() const
{
    const auto call = standin::Enter("CDLList::GetLength");
    return standin::Answered(call, length_);
}

// The list can report more entries than it holds: count 3 with reportedLength 5 makes GetLength
// answer 5, while reportedLength 0 leaves it at 3.
CStrList::CStrList(const char* texts, unsigned int bytes, unsigned int count, unsigned int reportedLength)
    : CDLList(reportedLength > count ? reportedLength : count), texts_(nullptr), starts_(nullptr), bytes_(0),
      entryCount_(0)
{
    CopyEntries(texts, bytes, count);
    standin::NoteConstructed(standin::HostClass::StringList);
}

CStrList::CStrList(const CStrList& other) : CDLList(other), texts_(nullptr), starts_(nullptr), bytes_(0), entryCount_(0)
{
    standin::Enter("CStrList::CStrList", standin::Argument::Object("CStrList"));
    CopyEntries(other.texts_, other.bytes_, other.entryCount_);
    standin::NoteConstructed(standin::HostClass::StringList);
}

void CStrList::CopyEntries(const char* texts, unsigned int bytes, unsigned int count)
{
    // At least one byte and one start are asked for, since malloc(0) may return null, which the
    // check below would take for a failure.
    char* copy = static_cast<char*>(std::malloc(bytes == 0 ? 1u : bytes));
    auto* starts =
        static_cast<unsigned int*>(std::malloc(count == 0 ? sizeof(unsigned int) : count * sizeof(unsigned int)));
    if (copy == nullptr || starts == nullptr) {
        std::free(copy);
        std::free(starts);
        throw std::bad_alloc();
    }
    if (bytes != 0) {
        std::memcpy(copy, texts, bytes);
    }
    // Entries are mostly short: a plain scan to each NUL costs less than a
    // call per entry. It stays within the bytes given.
    unsigned int at = 0;
    for (unsigned int i = 0; i < count; ++i) {
        starts[i] = at;
        while (at < bytes && copy[at] != '\0') {
            ++at;
        }
        // Steps over the NUL: with "ab" and "c" in 5 bytes, the starts are 0 and 3.
        ++at;
    }
    texts_ = copy;
    starts_ = starts;
    bytes_ = bytes;
    entryCount_ = count;
}

CStrList::~CStrList()
{
    std::free(texts_);
    std::free(starts_);
    standin::NoteDestroyed(standin::HostClass::StringList, "CStrList::~CStrList");
}

unsigned int CStrList::GetEntryCount() const
{
    return entryCount_;
}

const char* CStrList::GetEntry(unsigned int index) const
{
    // An index from the held count up to the reported length answers null.
    return index < entryCount_ ? texts_ + starts_[index] : nullptr;
}
