// Text and list library of the host: the caller's message text and lists of
// texts. This is the stand-in's edition of the header; a real host SDK ships
// its own with the same classes and operations.
#ifndef HOST_TEXT_H
#define HOST_TEXT_H

#if defined(_WIN32)
#  if defined(KXTEXT_BUILDING)
#    define KXTEXT_API __declspec(dllexport)
#  else
#    define KXTEXT_API __declspec(dllimport)
#  endif
#else
#  define KXTEXT_API __attribute__((visibility("default")))
#endif

class KXTEXT_API CkxString {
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

    // Stand-in extras for hosts and tests: the text held, never null, and its
    // length in bytes.
    const char* GetText() const;
    unsigned int GetTextLength() const;

private:
    CkxString& operator=(const CkxString&) = delete;
    void Assign(const char* text, unsigned int length);

    char* text_;
    unsigned int length_;
};

class KXTEXT_API CDLList {
public:
    virtual ~CDLList();
    unsigned int GetLength() const;

protected:
    explicit CDLList(unsigned int length);

private:
    unsigned int length_;
};

class KXTEXT_API CStrList : public CDLList {
public:
    // Stand-in extra: a list of `count` texts, held back to back in the
    // `bytes` bytes at `texts`, each ending in a NUL. `reportedLength`, when
    // larger than `count`, is what GetLength answers although only `count`
    // entries are held, so that tests can fake lists of any length.
    CStrList(const char* texts, unsigned int bytes, unsigned int count, unsigned int reportedLength);
    CStrList(const CStrList& other);
    ~CStrList() override;

    // Stand-in extras: the entries actually held.
    unsigned int GetEntryCount() const;
    const char* GetEntry(unsigned int index) const;

private:
    CStrList& operator=(const CStrList&) = delete;
    void CopyEntries(const char* texts, unsigned int bytes, unsigned int count);

    // One block for the texts and one for where each starts: a list of
    // millions of short texts costs a few bytes per entry.
    char* texts_;
    unsigned int* starts_;
    unsigned int bytes_;
    unsigned int entryCount_;
};

#endif
