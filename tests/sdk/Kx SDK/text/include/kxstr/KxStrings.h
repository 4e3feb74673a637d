// Text and list library of the test SDK (library sdktext): the classes and
// operations of the host's text library, laid out the SDK's own way, with
// guard words in every object.
#ifndef KXSTR_KXSTRINGS_H
#define KXSTR_KXSTRINGS_H

#include <kxstr/KxGuard.h>

class SDKTEXT_API CkxString {
public:
    CkxString();
    CkxString(const char* text);
    CkxString(const CkxString& other);
    ~CkxString();

    CkxString& operator=(const char* text);
    CkxString& operator+=(const char* text);
    void Empty();
    // Position of the first occurrence, or -1 when absent.
    int Find(const char* text) const;

    // The text held, never null, and its length in bytes.
    const char* GetText() const;
    unsigned int GetTextLength() const;

private:
    CkxString& operator=(const CkxString&) = delete;
    void Assign(const char* text, unsigned int length);

    KxGuard head_{"CkxString", KxGuard::kFirstOfObject};
    unsigned int length_;
    unsigned int codePage_ = 65001;
    char shortText_[24] = {};
    char* text_;
    KxGuard tail_{"CkxString"};
};

class SDKTEXT_API CDLList {
public:
    virtual ~CDLList();
    unsigned int GetLength() const;

protected:
    explicit CDLList(unsigned int length);

private:
    KxGuard head_{"CDLList", KxGuard::kFirstOfObject};
    void* first_ = nullptr;
    void* last_ = nullptr;
    unsigned int length_;
    KxGuard tail_{"CDLList"};
};

class SDKTEXT_API CStrList : public CDLList {
public:
    // `count` texts held back to back in the `bytes` bytes at `texts`, each
    // ending in a NUL; GetLength answers `reportedLength` when it is larger.
    CStrList(const char* texts, unsigned int bytes, unsigned int count, unsigned int reportedLength);
    CStrList(const CStrList& other);
    ~CStrList() override;

    unsigned int GetEntryCount() const;
    const char* GetEntry(unsigned int index) const;

private:
    CStrList& operator=(const CStrList&) = delete;
    void CopyEntries(const char* texts, unsigned int bytes, unsigned int count);

    KxGuard head_{"CStrList"};
    unsigned int entryCount_;
    unsigned int bytes_;
    unsigned int* starts_;
    double sortKeys_[3] = {};
    char* texts_;
    KxGuard tail_{"CStrList"};
};

#endif
