// Stand-in text and list library of the MSVC-ABI edition, over the C
// runtime alone.
#include "host/text.h"

#include "standin/msvc/c_runtime.h"
#include "standin/msvc/instrument.h"

using msvcstandin::EnterOperation;
using msvcstandin::HostClass;

namespace {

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
    Assign("", 0);
}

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

CStrList::CStrList(const char* const* entries, unsigned int count, unsigned int reportedLength)
    : CDLList(reportedLength > count ? reportedLength : count), entries_(nullptr), entryCount_(0)
{
    EnterOperation("CStrList::CStrList");
    CopyEntries(entries, count);
    msvcstandin::NoteConstructed(HostClass::StringList);
}

CStrList::CStrList(const CStrList& other) : CDLList(other), entries_(nullptr), entryCount_(0)
{
    EnterOperation("CStrList::CStrList(copy)");
    CopyEntries(other.entries_, other.entryCount_);
    msvcstandin::NoteConstructed(HostClass::StringList);
}

void CStrList::CopyEntries(const char* const* entries, unsigned int count)
{
    entries_ = new char*[count == 0 ? 1 : count];
    for (; entryCount_ < count; ++entryCount_) {
        const char* entry = entries[entryCount_];
        entries_[entryCount_] = CopyText(entry, LengthOf(entry));
    }
}

void CStrList::ReleaseEntries()
{
    for (unsigned int i = 0; i < entryCount_; ++i) {
        free(entries_[i]);
    }
    delete[] entries_;
}

CStrList::~CStrList()
{
    ReleaseEntries();
    msvcstandin::NoteDestroyed(HostClass::StringList);
}

unsigned int CStrList::GetEntryCount() const
{
    return entryCount_;
}

const char* CStrList::GetEntry(unsigned int index) const
{
    return index < entryCount_ ? entries_[index] : nullptr;
}
