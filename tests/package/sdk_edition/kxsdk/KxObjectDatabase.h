// Object database library of the test SDK: the same classes and operations
// as the stand-in's host/odb.h, declared the SDK's own way, and the SDK's
// declaration of KX_SIMULATOR_TYPE.
#ifndef KXSDK_KXOBJECTDATABASE_H
#define KXSDK_KXOBJECTDATABASE_H

#include <kxsdk/KxTextList.h>
#include <kxsdk/KxTypes.h>

// Declares the database half of a host interface whose bodies live in a separately built library.
// A CkxODB yields CkxGenericObject pointers by name, and GetValue takes a key and a CkxSlot that
// the caller supplies by reference. The slot then tells which kind of value it holds and gives
// access to it as text or list.
enum KX_SLOT_TYPE { KX_SLOT_ANY = 0 };

class CkxSlot;

class KXSDK_API CkxBase {
public:
    virtual ~CkxBase();
    virtual int IsValid() const;
};

class KXSDK_API CkxValueObject : public CkxBase {
public:
    virtual int GetValue(const char* key, CkxSlot& slot);
};

class KXSDK_API CkxGenericObject : public CkxValueObject {
public:
    CkxGenericObject(const CkxGenericObject& other);
    ~CkxGenericObject() override;
    int IsValid() const override;
    int GetValue(const char* key, CkxSlot& slot) override;

private:
    // A generated assignment would copy the opaque words blindly, without the library's code
    // running; copies go through the constructor above.
    CkxGenericObject& operator=(const CkxGenericObject&) = delete;
    KxOpaque opaque_;
};

class KXSDK_API CkxODB : public CkxBase {
public:
    CkxODB(unsigned int databaseId, const char* databaseName, int flags);
    ~CkxODB() override;
    int IsValid() const override;
    // Declaration order of virtual functions fixes their vtable slots, so it must match the built
    // library.
    virtual int IsOpen() const;
    virtual int IsReady() const;
    int Open(int mode);
    int Close(int mode);
    int ObjectExists(const char* objectName) const;
    CkxGenericObject* InstantiateObject(const char* objectName, int flags, const char* text);

private:
    CkxODB(const CkxODB&) = delete;
    CkxODB& operator=(const CkxODB&) = delete;
    KxOpaque opaque_;
};

class KXSDK_API CkxSlot {
public:
    CkxSlot(const char* name, KX_SLOT_TYPE kind);
    virtual ~CkxSlot();
    void Clear();
    int IsText() const;
    int IsNumber() const;
    int IsList() const;
    CStrList List() const;
    const char* Text() const;

private:
    CkxSlot(const CkxSlot&) = delete;
    CkxSlot& operator=(const CkxSlot&) = delete;
    // Callers reserve this space themselves: with 8-byte pointers a slot takes 8 + 4 * 8 = 40
    // bytes, and a library object larger than that would overwrite its neighbours.
    KxOpaque opaque_;
};

#endif
