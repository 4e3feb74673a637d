// Text and list library of the test SDK: the same classes and operations as
// the stand-in's host/text.h, declared the SDK's own way.
#ifndef KXSDK_KXTEXTLIST_H
#define KXSDK_KXTEXTLIST_H

#include <kxsdk/KxTypes.h>

class KXSDK_API CkxString {
public:
    CkxString();
    CkxString(const char* text);
    CkxString(const CkxString& other);
    ~CkxString();

    CkxString& operator=(const char* text);
    CkxString& operator+=(const char* text);
    void Empty();
    int Find(const char* text) const;
    const char* GetText() const;

private:
    CkxString& operator=(const CkxString&) = delete;
    KxOpaque opaque_;
};

class KXSDK_API CDLList {
public:
    virtual ~CDLList();
    unsigned int GetLength() const;

private:
    KxOpaque opaque_;
};

class KXSDK_API CStrList : public CDLList {
public:
    CStrList(const CStrList& other);
    ~CStrList() override;

private:
    CStrList& operator=(const CStrList&) = delete;
    KxOpaque opaque_;
};

#endif
