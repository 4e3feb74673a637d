// The text and list library reduced to the declarations the library may
// rely on: no members, nothing extra, and queries that are not const.
#ifndef HOST_TEXT_H
#define HOST_TEXT_H

class CkxString {
public:
    CkxString();
    CkxString(const char* text);
    CkxString(const CkxString& other);
    ~CkxString();
    CkxString& operator=(const char* text);
    CkxString& operator+=(const char* text);
    void Empty();
    int Find(const char* text);
};

class CDLList {
public:
    virtual ~CDLList();
    unsigned int GetLength();
};

class CStrList : public CDLList {
public:
    CStrList(const CStrList& other);
    ~CStrList() override;
};

#endif
