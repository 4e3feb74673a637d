// Object database library of the test SDK (library sdkodb): the classes and
// operations of the host's database library, laid out the SDK's own way,
// with guard words in every object, and the SDK's KX_SIMULATOR_TYPE.
#ifndef KXODB_KXDATABASE_H
#define KXODB_KXDATABASE_H

#include <kxodb/KxSimulator.h>
#include <kxstr/KxStrings.h>

#if defined(_WIN32)
#  if defined(SDKODB_EXPORTS)
#    define SDKODB_API __declspec(dllexport)
#  else
#    define SDKODB_API __declspec(dllimport)
#  endif
#else
#  define SDKODB_API __attribute__((visibility("default")))
#endif

enum KX_SLOT_TYPE { KX_SLOT_ANY = 0, KX_SLOT_TEXT = 1, KX_SLOT_NUMBER = 2, KX_SLOT_LIST = 3 };

class CkxSlot;
struct KxObjectData;
struct KxDatabaseState;
struct KxSlotValue;

class SDKODB_API CkxBase {
public:
    virtual ~CkxBase();
    virtual int IsValid() const;

private:
    KxGuard base_{"CkxBase", KxGuard::kFirstOfObject};
    unsigned int references_ = 1;
};

class SDKODB_API CkxValueObject : public CkxBase {
public:
    virtual int GetValue(const char* key, CkxSlot& slot);
};

class SDKODB_API CkxGenericObject : public CkxValueObject {
public:
    CkxGenericObject(const CkxGenericObject& other);
    ~CkxGenericObject() override;

    int IsValid() const override;
    int GetValue(const char* key, CkxSlot& slot) override;

private:
    friend class CkxODB;
    CkxGenericObject(const KxObjectData* data, KxDatabaseState* owner);
    CkxGenericObject& operator=(const CkxGenericObject&) = delete;

    KxGuard head_{"CkxGenericObject"};
    KxDatabaseState* owner_;
    unsigned long long classId_[4] = {};
    const KxObjectData* data_;
    KxGuard tail_{"CkxGenericObject"};
};

class SDKODB_API CkxODB : public CkxBase {
public:
    // `databaseName` is the path of a database document.
    CkxODB(unsigned int databaseId, const char* databaseName, int flags);
    ~CkxODB() override;

    int IsValid() const override;
    virtual int IsOpen() const;
    virtual int IsReady() const;
    int Open(int mode);
    int Close(int mode);
    int ObjectExists(const char* objectName) const;
    // The object stays the database's; it is released with the database.
    CkxGenericObject* InstantiateObject(const char* objectName, int flags, const char* text);

private:
    CkxODB(const CkxODB&) = delete;
    CkxODB& operator=(const CkxODB&) = delete;

    KxGuard head_{"CkxODB"};
    int openMode_ = -1;
    unsigned int session_ = 0;
    char cachedName_[40] = {};
    KxDatabaseState* state_;
    KxGuard tail_{"CkxODB"};
};

class SDKODB_API CkxSlot {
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
    // The number held, 0 when the slot holds none.
    double Number() const;

private:
    friend class CkxGenericObject;
    CkxSlot(const CkxSlot&) = delete;
    CkxSlot& operator=(const CkxSlot&) = delete;

    KxGuard head_{"CkxSlot", KxGuard::kFirstOfObject};
    char name_[32] = {};
    KX_SLOT_TYPE kind_ = KX_SLOT_ANY;
    KxSlotValue* value_;
    KxGuard tail_{"CkxSlot"};
};

#endif
