// Stand-in text and list library of the MSVC-ABI edition, over the C
// runtime alone.
#include "host/text.h"

#include "standin/msvc/c_runtime.h"
#include "standin/msvc/instrument.h"

using msvcstandin::EnterOperation;
using msvcstandin::HostClass;

namespace {

// Returns a malloc block that the caller must free, one byte longer than length for the NUL:
// length 3 takes 4 bytes. The text may be null when length is 0, as nothing is then read from it.
char* CopyText(const char* text, unsigned int length)
{
    char* copy = static_cast<char*>(malloc(length + 1u));
    if (copy == nullptr) {
        abort();
    }
    if (length != 0) {
        memcpy(copy, text, length);
    }
    copy[length] = '\0';
    return copy;
}

// Counts a null text as empty, so constructing, assigning or appending from null needs no check of
// its own.
unsigned int LengthOf(const char* text)
{
    return text != nullptr ? static_cast<unsigned int>(strlen(text)) : 0u;
}

}  // namespace

CkxString::CkxString() : text_(nullptr), length_(0)
{
    EnterOperation("CkxString::CkxString");
    text_ = CopyText("", 0);
    msvcstandin::NoteConstructed(HostClass::String);
}

CkxString::CkxString(const char* text) : text_(nullptr), length_(0)
{
    EnterOperation("CkxString::CkxString");
    length_ = LengthOf(text);
    text_ = CopyText(text, length_);
    msvcstandin::NoteConstructed(HostClass::String);
}

CkxString::CkxString(const CkxString& other) : text_(nullptr), length_(0)
{
    EnterOperation("CkxString::CkxString(copy)");
    length_ = other.length_;
    text_ = CopyText(other.text_, length_);
    msvcstandin::NoteConstructed(HostClass::String);
}

CkxString::~CkxString()
{
    free(text_);
    msvcstandin::NoteDestroyed(HostClass::String);
}

void CkxString::Assign(const char* text, unsigned int length)
{
    // The copy is made before the old block is freed, so the text may point into this string's own
    // buffer.
    char* copy = CopyText(text, length);
    free(text_);
    text_ = copy;
    length_ = length;
}

CkxString& CkxString::operator=(const char* text)
{
    EnterOperation("CkxString::operator=");
    Assign(text, LengthOf(text));
    return *this;
}

CkxString& CkxString::operator+=(const char* text)
{
    EnterOperation("CkxString::operator+=");
    const unsigned int added = LengthOf(text);
    // Appending "cd" to "ab" asks for 2 + 2 + 1 = 5 bytes; the new bytes overwrite the old NUL at
    // index 2 and the new NUL goes to index 4. The block may move, so pointers from an earlier
    // GetText are no longer good.
    char* joined = static_cast<char*>(realloc(text_, length_ + added + 1u));
    if (joined == nullptr) {
        abort();
    }
    if (added != 0) {
        memcpy(joined + length_, text, added);
    }
    length_ += added;
    joined[length_] = '\0';
    text_ = joined;
    return *this;
}

void CkxString::Empty()
{
    EnterOperation("CkxString::Empty");
    // Leaves a one-byte block holding just the NUL, so text_ is still not null and GetText and
    // Find keep working.
    Assign("", 0);
}

// Gives the byte offset of the first match, or -1 for no match or a null text. An empty text
// matches at 0.
int CkxString::Find(const char* text) const
{
    EnterOperation("CkxString::Find");
    if (text == nullptr) {
        return -1;
    }
    const char* found = strstr(text_, text);
    return found != nullptr ? static_cast<int>(found - text_) : -1;
}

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
    EnterOperation("CDLList::GetLength");
    return length_;
}

// The length given to the base is at least count: with 3 entries, a reported length of 0 becomes 3
// and one of 5 stays 5. GetLength can therefore exceed GetEntryCount.
CStrList::CStrList(const char* texts, unsigned int bytes, unsigned int count, unsigned int reportedLength)
    : CDLList(reportedLength > count ? reportedLength : count), texts_(nullptr), starts_(nullptr), bytes_(0),
      entryCount_(0)
{
    CopyEntries(texts, bytes, count);
    msvcstandin::NoteConstructed(HostClass::StringList);
}

CStrList::CStrList(const CStrList& other) : CDLList(other), texts_(nullptr), starts_(nullptr), bytes_(0), entryCount_(0)
{
    EnterOperation("CStrList::CStrList(copy)");
    CopyEntries(other.texts_, other.bytes_, other.entryCount_);
    msvcstandin::NoteConstructed(HostClass::StringList);
}

// Takes over no memory: both blocks are fresh and belong to this list. The count entries must each
// end in a NUL within bytes, as the walk below relies on it.
void CStrList::CopyEntries(const char* texts, unsigned int bytes, unsigned int count)
{
    char* copy = static_cast<char*>(malloc(bytes == 0 ? 1u : bytes));
    auto* starts = static_cast<unsigned int*>(malloc((count == 0 ? 1u : count) * sizeof(unsigned int)));
    if (copy == nullptr || starts == nullptr) {
        abort();
    }
    if (bytes != 0) {
        memcpy(copy, texts, bytes);
    }
    unsigned int at = 0;
    for (unsigned int i = 0; i < count; ++i) {
        starts[i] = at;
        // Steps over the entry and its NUL. For "ab" and "c", 5 bytes in all, starts becomes 0, 3.
        // These are offsets into the block, not pointers.
        at += LengthOf(copy + at) + 1u;
    }
    texts_ = copy;
    starts_ = starts;
    bytes_ = bytes;
    entryCount_ = count;
}

CStrList::~CStrList()
{
    free(texts_);
    free(starts_);
    msvcstandin::NoteDestroyed(HostClass::StringList);
}

unsigned int CStrList::GetEntryCount() const
{
    return entryCount_;
}

const char* CStrList::GetEntry(unsigned int index) const
{
    // An index from entryCount_ up gives null, which a caller counting up to GetLength can meet.
    return index < entryCount_ ? texts_ + starts_[index] : nullptr;
}
