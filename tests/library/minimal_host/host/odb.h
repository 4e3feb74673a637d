// The object database library reduced to the declarations the library may
// rely on: no members, nothing extra, and queries that are not const, so
// that a call on a const object does not compile.
#ifndef HOST_ODB_H
#define HOST_ODB_H

#include "host/text.h"

enum KX_SLOT_TYPE { KX_SLOT_ANY = 0 };

class CkxSlot;

class CkxBase {
public:
    virtual ~CkxBase();
    virtual int IsValid();
};

class CkxValueObject : public CkxBase {
public:
    virtual int GetValue(const char* key, CkxSlot& slot);
};

class CkxGenericObject : public CkxValueObject {
public:
    CkxGenericObject(const CkxGenericObject& other);
    ~CkxGenericObject() override;
    int IsValid() override;
    int GetValue(const char* key, CkxSlot& slot) override;
};

class CkxODB : public CkxBase {
public:
    CkxODB(unsigned int databaseId, const char* databaseName, int flags);
    ~CkxODB() override;
    int IsValid() override;
    virtual int IsOpen();
    virtual int IsReady();
    int Open(int mode);
    int Close(int mode);
    int ObjectExists(const char* objectName);
    CkxGenericObject* InstantiateObject(const char* objectName, int flags, const char* text);
};

class CkxSlot {
public:
    CkxSlot(const char* name, KX_SLOT_TYPE kind);
    virtual ~CkxSlot();
    void Clear();
    int IsText();
    int IsNumber();
    int IsList();
    CStrList List();
    const char* Text();
};

#endif
