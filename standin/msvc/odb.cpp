// Stand-in object database library of the MSVC-ABI edition, over registered
// constant data and the C runtime alone.
#include "host/odb.h"

#include "standin/msvc/c_runtime.h"
#include "standin/msvc/database.h"
#include "standin/msvc/instrument.h"

using msvcstandin::DatabaseData;
using msvcstandin::ObjectData;
using msvcstandin::ValueData;
using msvcstandin::ValueKind;
using standin::HostClass;

// A check's database hands out one object; a few more leave room.
constexpr unsigned int kMaxHandedOut = 8;

// State of one CkxODB. The first handedOutCount entries of handedOut are the live objects that the
// database still has to delete.
struct KxDatabaseState {
    const DatabaseData* data;  // null when not registered
    bool open;
    // Set once the database starts deleting its own objects, so that their destructors leave
    // handedOut alone while it is being walked.
    bool releasing;
    CkxGenericObject* handedOut[kMaxHandedOut];
    unsigned int handedOutCount;
};

struct KxObjectData {
    const ObjectData* object;
};

// Points straight into the registered constant data, so filling a slot copies no text and takes no
// ownership.
struct KxSlotValue {
    const ValueData* value;
};

namespace {

struct Registered {
    unsigned int databaseId;
    const DatabaseData* data;
};

constexpr unsigned int kMaxDatabases = 256;
Registered registry[kMaxDatabases] = {};
unsigned int registered = 0;
unsigned long long foreignReleases = 0;

// Only the registry: there are no database documents here.
const DatabaseData* FindDatabase(unsigned int databaseId, const char* databaseName)
{
    // The name test sits in the loop condition: a request that gives a database name skips the
    // loop and gets null, whatever its id.
    for (unsigned int i = 0; databaseName == nullptr && i < registered; ++i) {
        if (registry[i].databaseId == databaseId) {
            return registry[i].data;
        }
    }
    return nullptr;
}

const ObjectData* FindObject(const DatabaseData& data, const char* name)
{
    for (unsigned int i = 0; i < data.objectCount; ++i) {
        if (strcmp(data.objects[i].name, name) == 0) {
            return &data.objects[i];
        }
    }
    return nullptr;
}

bool IsValidState(const KxDatabaseState& state)
{
    return state.data != nullptr && state.data->valid;
}

// The order matters: IsValidState rules out null data before data->ready is read.
bool IsReadyState(const KxDatabaseState& state)
{
    return IsValidState(state) && state.open && state.data->ready;
}

bool HoldsKind(const KxSlotValue* slot, ValueKind kind)
{
    return slot->value != nullptr && slot->value->kind == kind;
}

}  // namespace

namespace msvcstandin {

bool RegisterDatabase(unsigned int databaseId, const DatabaseData* data)
{
    // A known id has its data replaced in place, which works even when the table is full. A CkxODB
    // that already exists keeps the pointer it looked up in its constructor.
    for (unsigned int i = 0; i < registered; ++i) {
        if (registry[i].databaseId == databaseId) {
            registry[i].data = data;
            return true;
        }
    }
    if (registered == kMaxDatabases) {
        return false;
    }
    registry[registered++] = Registered{databaseId, data};
    return true;
}

unsigned long long ForeignReleases()
{
    return foreignReleases;
}

}  // namespace msvcstandin

CkxBase::~CkxBase() = default;

int CkxBase::IsValid() const
{
    standin::Enter("CkxBase::IsValid");
    return 1;
}

int CkxValueObject::GetValue(const char*, CkxSlot&)
{
    standin::Enter("CkxValueObject::GetValue");
    return 0;
}

CkxGenericObject::CkxGenericObject(const KxObjectData* data, KxDatabaseState* owner) : data_(data), owner_(owner)
{
    standin::NoteConstructed(HostClass::GenericObject);
}

// A copy has its own KxObjectData and no owner. Deleting it is therefore no foreign release, and
// it may outlive the database, since it refers only to the registered data.
CkxGenericObject::CkxGenericObject(const CkxGenericObject& other)
    : CkxValueObject(other), data_(nullptr), owner_(nullptr)
{
    standin::Enter("CkxGenericObject::CkxGenericObject");
    data_ = new KxObjectData(*other.data_);
    standin::NoteConstructed(HostClass::GenericObject);
}

CkxGenericObject::~CkxGenericObject()
{
    // Three cases meet here: a copy without an owner, an object deleted by its database, and an
    // object that someone else deletes while the database lives. Only the last one counts as a
    // foreign release.
    const bool releasedByOwner = owner_ != nullptr && owner_->releasing;
    if (owner_ != nullptr && !releasedByOwner) {
        ++foreignReleases;
        unsigned int kept = 0;
        // Closes the gap in place, keeping the order: from A, B, C, deleting B leaves A, C and a
        // count of 2. Without this the database would delete the object a second time.
        for (unsigned int i = 0; i < owner_->handedOutCount; ++i) {
            if (owner_->handedOut[i] != this) {
                owner_->handedOut[kept++] = owner_->handedOut[i];
            }
        }
        owner_->handedOutCount = kept;
    }
    delete data_;
    if (releasedByOwner) {
        standin::NoteReleasedInside(HostClass::GenericObject);
    } else {
        standin::NoteDestroyed(HostClass::GenericObject, "CkxGenericObject::~CkxGenericObject");
    }
}

int CkxGenericObject::IsValid() const
{
    standin::Enter("CkxGenericObject::IsValid");
    return data_->object->invalid ? 0 : 1;
}

// Finds the first entry with this key. On a null or unknown key the slot is left as it was, so a
// value from an earlier call stays in it until Clear.
int CkxGenericObject::GetValue(const char* key, CkxSlot& slot)
{
    standin::Enter("CkxGenericObject::GetValue");
    if (key == nullptr) {
        return 0;
    }
    const ObjectData& object = *data_->object;
    for (unsigned int i = 0; i < object.keyCount; ++i) {
        if (strcmp(object.keys[i].key, key) == 0) {
            slot.value_->value = &object.keys[i].value;
            return 1;
        }
    }
    return 0;
}

CkxODB::CkxODB(unsigned int databaseId, const char* databaseName, int) : state_(nullptr)
{
    // Entered before anything is allocated: if this throws, the destructor does not run for the
    // unfinished object, and there is nothing to free.
    standin::Enter("CkxODB::CkxODB");
    state_ = new KxDatabaseState{};
    state_->data = FindDatabase(databaseId, databaseName);
    // A database can start out open without a call to Open, but only when it is valid.
    state_->open = IsValidState(*state_) && state_->data->open;
    standin::NoteConstructed(HostClass::Database);
}

CkxODB::~CkxODB()
{
    // Must come before the loop. Otherwise each deleted object would count as a foreign release
    // and shift handedOut under the running index.
    state_->releasing = true;
    for (unsigned int i = 0; i < state_->handedOutCount; ++i) {
        delete state_->handedOut[i];
    }
    delete state_;
    standin::NoteDestroyed(HostClass::Database, "CkxODB::~CkxODB");
}

int CkxODB::IsValid() const
{
    standin::Enter("CkxODB::IsValid");
    return IsValidState(*state_) ? 1 : 0;
}

int CkxODB::IsOpen() const
{
    standin::Enter("CkxODB::IsOpen");
    return state_->open ? 1 : 0;
}

int CkxODB::IsReady() const
{
    standin::Enter("CkxODB::IsReady");
    return IsReadyState(*state_) ? 1 : 0;
}

int CkxODB::Open(int)
{
    standin::Enter("CkxODB::Open");
    if (!IsValidState(*state_) || !state_->data->opens) {
        return 0;
    }
    state_->open = true;
    return 1;
}

// Answers whether the call changed anything: closing an open database gives 1, closing it again
// gives 0. Objects already handed out stay alive.
int CkxODB::Close(int)
{
    standin::Enter("CkxODB::Close");
    const bool wasOpen = state_->open;
    state_->open = false;
    return wasOpen ? 1 : 0;
}

int CkxODB::ObjectExists(const char* objectName) const
{
    standin::Enter("CkxODB::ObjectExists");
    if (objectName == nullptr || !IsReadyState(*state_)) {
        return 0;
    }
    // The unavailable flag is not looked at, so an object can exist here and still not be
    // instantiated.
    return FindObject(*state_->data, objectName) != nullptr ? 1 : 0;
}

CkxGenericObject* CkxODB::InstantiateObject(const char* objectName, int, const char*)
{
    standin::Enter("CkxODB::InstantiateObject");
    // With eight live objects the answer is null, as for an unknown name. An object deleted by the
    // caller makes room again.
    if (objectName == nullptr || !IsReadyState(*state_) || state_->handedOutCount == kMaxHandedOut) {
        return nullptr;
    }
    const ObjectData* object = FindObject(*state_->data, objectName);
    if (object == nullptr || object->unavailable) {
        return nullptr;
    }
    auto* object_data = new KxObjectData{object};
    auto* instance = new CkxGenericObject(object_data, state_);
    // From here the database owns the instance; the caller only borrows it until the CkxODB is
    // destroyed.
    state_->handedOut[state_->handedOutCount++] = instance;
    return instance;
}

CkxSlot::CkxSlot(const char*, KX_SLOT_TYPE) : value_(nullptr)
{
    standin::Enter("CkxSlot::CkxSlot");
    value_ = new KxSlotValue{nullptr};
    standin::NoteConstructed(HostClass::Slot);
}

CkxSlot::~CkxSlot()
{
    delete value_;
    standin::NoteDestroyed(HostClass::Slot, "CkxSlot::~CkxSlot");
}

void CkxSlot::Clear()
{
    standin::Enter("CkxSlot::Clear");
    value_->value = nullptr;
}

int CkxSlot::IsText() const
{
    standin::Enter("CkxSlot::IsText");
    return HoldsKind(value_, ValueKind::Text) ? 1 : 0;
}

int CkxSlot::IsNumber() const
{
    standin::Enter("CkxSlot::IsNumber");
    return HoldsKind(value_, ValueKind::Number) ? 1 : 0;
}

int CkxSlot::IsList() const
{
    standin::Enter("CkxSlot::IsList");
    return HoldsKind(value_, ValueKind::List) ? 1 : 0;
}

CStrList CkxSlot::List() const
{
    standin::Enter("CkxSlot::List");
    if (!HoldsKind(value_, ValueKind::List)) {
        // Anything but a list, an empty slot included, gives a list with no entries and length 0.
        return CStrList(nullptr, 0, 0, 0);
    }
    const ValueData& list = *value_->value;
    return CStrList(list.text, list.listBytes, list.entryCount, list.reportedLength);
}

const char* CkxSlot::Text() const
{
    standin::Enter("CkxSlot::Text");
    // The pointer leads into the registered data, so it stays good after the slot is cleared or
    // destroyed. Other kinds give an empty text, not null.
    return HoldsKind(value_, ValueKind::Text) ? value_->value->text : "";
}
