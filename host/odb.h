// Object database library of the host: the database, the objects it
// instantiates and the slots that carry their values. This is the stand-in's
// edition of the header; a real host SDK ships its own with the same classes
// and operations.
#ifndef HOST_ODB_H
#define HOST_ODB_H

#include "host/text.h"

#if defined(_WIN32)
#  if defined(KXODB_BUILDING)
#    define KXODB_API __declspec(dllexport)
#  else
#    define KXODB_API __declspec(dllimport)
#  endif
#else
#  define KXODB_API __attribute__((visibility("default")))
#endif

enum KX_SLOT_TYPE { KX_SLOT_ANY = 0 };

class CkxSlot;
struct KxObjectData;
struct KxDatabaseState;
struct KxSlotValue;

class KXODB_API CkxBase {
public:
    virtual ~CkxBase();
    virtual int IsValid() const;
};

class KXODB_API CkxValueObject : public CkxBase {
public:
    virtual int GetValue(const char* key, CkxSlot& slot);
};

class KXODB_API CkxGenericObject : public CkxValueObject {
public:
    CkxGenericObject(const CkxGenericObject& other);
    ~CkxGenericObject() override;

    int IsValid() const override;
    int GetValue(const char* key, CkxSlot& slot) override;

private:
    friend class CkxODB;
    CkxGenericObject(const KxObjectData* data, KxDatabaseState* owner);
    CkxGenericObject& operator=(const CkxGenericObject&) = delete;

    const KxObjectData* data_;
    // Set only on the object a database hands out, which the database
    // releases itself.
    KxDatabaseState* owner_;
};

class KXODB_API CkxODB : public CkxBase {
public:
    // `databaseName` is the path of a database document; without one the
    // database registered in memory under `databaseId` is used.
    CkxODB(unsigned int databaseId, const char* databaseName, int flags);
    ~CkxODB() override;

    int IsValid() const override;
    virtual int IsOpen() const;
    // Nonzero when lookups may be made: valid, open and ready.
    virtual int IsReady() const;
    int Open(int mode);
    int Close(int mode);
    int ObjectExists(const char* objectName) const;
    // The object stays the database's; it is released with the database.
    CkxGenericObject* InstantiateObject(const char* objectName, int flags, const char* text);

private:
    CkxODB(const CkxODB&) = delete;
    CkxODB& operator=(const CkxODB&) = delete;

    KxDatabaseState* state_;
};

class KXODB_API CkxSlot {
public:
    CkxSlot(const char* name, KX_SLOT_TYPE kind);
    virtual ~CkxSlot();

    void Clear();
    int IsText() const;
    int IsNumber() const;
    int IsList() const;
    CStrList List() const;
    // The text held, or an empty text when the slot holds none.
    const char* Text() const;

    // Stand-in extra: the number held, 0 when the slot holds none.
    double Number() const;

private:
    friend class CkxGenericObject;
    CkxSlot(const CkxSlot&) = delete;
    CkxSlot& operator=(const CkxSlot&) = delete;

    KxSlotValue* value_;
};

#endif
