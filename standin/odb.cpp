// Stand-in object database library, backed by database documents.
#include "host/odb.h"

#include "standin/database.h"
#include "standin/instrument.h"
#include "standin/stored_document.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

using standin::StoredDocument;
using DocumentPtr = standin::StoredDocumentPtr;

// State of one CkxODB. It shares ownership of the document, so forgetting or replacing the
// registration does not pull the data from under a database in use.
struct KxDatabaseState {
    DocumentPtr document;  // null when the document could not be had
    bool open = false;
    // Tells the destructors of handed-out objects that the database itself is deleting them, so
    // they must not touch handedOut.
    bool releasing = false;
    std::vector<CkxGenericObject*> handedOut;
};

// The info pointer leads into the document, so the two are kept together: the shared document
// keeps info good even after the database is gone.
struct KxObjectData {
    DocumentPtr document;
    const StoredDocument::Object* info = nullptr;
    bool valid = false;
};

// As with objects, the document is held so that value, which points into it, stays good while the
// slot has it.
struct KxSlotValue {
    DocumentPtr document;
    const StoredDocument::StoredValue* value = nullptr;
};

namespace {

// Built on first use, so it is ready even if something registers a database during static
// initialisation. Callers must hold a RegistryLock while they use the returned map.
std::map<unsigned int, DocumentPtr>& Registry()
{
    static std::map<unsigned int, DocumentPtr> registry;
    return registry;
}

std::map<std::string, DocumentPtr>& NamedRegistry()
{
    static std::map<std::string, DocumentPtr> registry;
    return registry;
}

// Threads may register databases and check them at the same time. A spin
// lock, as some Windows toolchains have no std::mutex; what it guards takes
// a lookup.
class RegistryLock {
public:
    RegistryLock()
    {
        // Acquire pairs with the release in the destructor, so a thread that gets the lock sees
        // the map changes of the one before it.
        while (held.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~RegistryLock() { held.clear(std::memory_order_release); }
    RegistryLock(const RegistryLock&) = delete;
    RegistryLock& operator=(const RegistryLock&) = delete;

private:
    // One flag shared by all locks, so it guards both maps. It is not recursive: taking a second
    // lock in the same thread would spin forever.
    static inline std::atomic_flag held;
};

// Relaxed order is enough, since the number is only a tally and no other data is published through
// it.
std::atomic<unsigned long long> foreignReleases{0};

DocumentPtr FindDocument(unsigned int databaseId, const char* databaseName)
{
    if (databaseName == nullptr) {
        const RegistryLock lock;
        const auto found = Registry().find(databaseId);
        // The shared pointer is copied into the result before the lock is released, so another
        // thread may then erase the entry without harm to the caller.
        return found != Registry().end() ? found->second : nullptr;
    }
    // A document held under the name (standin::HeldDocument, simcheck's)
    // is answered instead of the file.
    {
        // The inner scope drops the lock before the file is read, so other threads do not spin
        // while one waits for the disk. A held document takes precedence over a file of the same
        // name.
        const RegistryLock lock;
        const auto held = NamedRegistry().find(databaseName);
        if (held != NamedRegistry().end()) {
            return held->second;
        }
    }
    // What is read here is not put into the registry, so the next database of this name reads the
    // file again. A DocumentError becomes null, which makes the database not valid; other
    // exceptions pass through.
    try {
        return standin::ReadDocument(standin::ReadDocumentFile(databaseName));
    } catch (const standin::DocumentError&) {
        return nullptr;
    }
}

bool IsValidState(const KxDatabaseState& state)
{
    return state.document != nullptr && state.document->valid;
}

// Needs all three: a valid document, an open database and the document's ready flag. IsValidState
// comes first because it rules out a null document.
bool IsReadyState(const KxDatabaseState& state)
{
    return IsValidState(state) && state.open && state.document->ready;
}

bool HoldsKind(const KxSlotValue* slot, StoredDocument::Kind kind)
{
    return slot->value != nullptr && slot->value->kind == kind;
}

}  // namespace

namespace standin {

void RegisterDatabase(unsigned int databaseId, StoredDocumentPtr document)
{
    const RegistryLock lock;
    Registry()[databaseId] = std::move(document);
}

HeldDocument::HeldDocument(std::string databaseName, StoredDocumentPtr document)
    : databaseName_(std::move(databaseName))
{
    const RegistryLock lock;
    NamedRegistry()[databaseName_] = std::move(document);
}

HeldDocument::~HeldDocument()
{
    const RegistryLock lock;
    NamedRegistry().erase(databaseName_);
}

void ForgetDatabase(unsigned int databaseId)
{
    const RegistryLock lock;
    Registry().erase(databaseId);
}

// Clears both maps under one lock, so no other thread finds one emptied and the other still
// filled. Databases, objects and slots in use still hold their documents.
void ForgetAllDatabases()
{
    const RegistryLock lock;
    Registry().clear();
    NamedRegistry().clear();
}

unsigned long long ForeignReleases()
{
    return foreignReleases.load(std::memory_order_relaxed);
}

}  // namespace standin

CkxBase::~CkxBase() = default;

int CkxBase::IsValid() const
{
    const auto call = standin::Enter("CkxBase::IsValid");
    return standin::Answered(call, 1);
}

int CkxValueObject::GetValue(const char* key, CkxSlot&)
{
    using standin::Argument;
    const auto call = standin::Enter("CkxValueObject::GetValue", Argument::Text(key), Argument::Object("CkxSlot"));
    return standin::Answered(call, 0);
}

CkxGenericObject::CkxGenericObject(const KxObjectData* data, KxDatabaseState* owner) : data_(data), owner_(owner)
{
    standin::NoteConstructed(standin::HostClass::GenericObject);
}

// The copy shares the document but has its own KxObjectData and no owner, so its holder deletes
// it, and it may outlive the database it came from.
CkxGenericObject::CkxGenericObject(const CkxGenericObject& other)
    : CkxValueObject(other), data_(nullptr), owner_(nullptr)
{
    standin::Enter("CkxGenericObject::CkxGenericObject", standin::Argument::Object("CkxGenericObject"));
    data_ = new KxObjectData(*other.data_);
    standin::NoteConstructed(standin::HostClass::GenericObject);
}

CkxGenericObject::~CkxGenericObject()
{
    const bool releasedByOwner = owner_ != nullptr && owner_->releasing;
    if (owner_ != nullptr && !releasedByOwner) {
        foreignReleases.fetch_add(1, std::memory_order_relaxed);
        auto& handedOut = owner_->handedOut;
        // Takes the object off the list so that ~CkxODB does not delete it again.
        handedOut.erase(std::remove(handedOut.begin(), handedOut.end(), this), handedOut.end());
    }
    delete data_;
    // The two notes keep apart an object that went down with its database and one deleted from
    // outside, copies included.
    if (releasedByOwner) {
        standin::NoteReleasedInside(standin::HostClass::GenericObject);
    } else {
        standin::NoteDestroyed(standin::HostClass::GenericObject, "CkxGenericObject::~CkxGenericObject");
    }
}

int CkxGenericObject::IsValid() const
{
    const auto call = standin::Enter("CkxGenericObject::IsValid");
    return standin::Answered(call, data_->valid ? 1 : 0);
}

int CkxGenericObject::GetValue(const char* key, CkxSlot& slot)
{
    using standin::Argument;
    const auto call = standin::Enter("CkxGenericObject::GetValue", Argument::Text(key), Argument::Object("CkxSlot"));
    if (key == nullptr || data_->info == nullptr) {
        return standin::Answered(call, 0);
    }
    // The slot is written only after a hit, so on a null or unknown key it keeps whatever it held
    // before.
    const StoredDocument::StoredValue* found = data_->document->FindValue(*data_->info, key);
    if (found == nullptr) {
        return standin::Answered(call, 0);
    }
    // Giving the slot a share in the document lets the value be read after the object, and even
    // the database, has been destroyed.
    slot.value_->document = data_->document;
    slot.value_->value = found;
    return standin::Answered(call, 1);
}

CkxODB::CkxODB(unsigned int databaseId, const char* databaseName, int flags) : state_(nullptr)
{
    using standin::Argument;
    standin::Enter("CkxODB::CkxODB", Argument::Integer(databaseId), Argument::Text(databaseName),
                   Argument::Integer(flags));
    // Held by a unique_ptr until the document is found: if FindDocument throws, the state is
    // freed, which the destructor of an unfinished CkxODB would not do.
    auto state = std::make_unique<KxDatabaseState>();
    state->document = FindDocument(databaseId, databaseName);
    state->open = IsValidState(*state) && state->document->open;
    state_ = state.release();
    standin::NoteConstructed(standin::HostClass::Database);
}

CkxODB::~CkxODB()
{
    // Has to be set before the loop: otherwise each object's destructor would erase itself from
    // the vector that the loop is walking.
    state_->releasing = true;
    for (CkxGenericObject* object : state_->handedOut) {
        delete object;
    }
    delete state_;
    standin::NoteDestroyed(standin::HostClass::Database, "CkxODB::~CkxODB");
}

int CkxODB::IsValid() const
{
    const auto call = standin::Enter("CkxODB::IsValid");
    return standin::Answered(call, IsValidState(*state_) ? 1 : 0);
}

int CkxODB::IsOpen() const
{
    const auto call = standin::Enter("CkxODB::IsOpen");
    return standin::Answered(call, state_->open ? 1 : 0);
}

int CkxODB::IsReady() const
{
    const auto call = standin::Enter("CkxODB::IsReady");
    return standin::Answered(call, IsReadyState(*state_) ? 1 : 0);
}

int CkxODB::Open(int mode)
{
    const auto call = standin::Enter("CkxODB::Open", standin::Argument::Integer(mode));
    // A database that does not open answers 0 and keeps its state, so one that started out open
    // remains open.
    if (!IsValidState(*state_) || !state_->document->opens) {
        return standin::Answered(call, 0);
    }
    state_->open = true;
    return standin::Answered(call, 1);
}

int CkxODB::Close(int mode)
{
    const auto call = standin::Enter("CkxODB::Close", standin::Argument::Integer(mode));
    // Remembered before the change, so the answer tells whether this call closed it: 1 the first
    // time, 0 on a repeat.
    const bool wasOpen = state_->open;
    state_->open = false;
    return standin::Answered(call, wasOpen ? 1 : 0);
}

int CkxODB::ObjectExists(const char* objectName) const
{
    const auto call = standin::Enter("CkxODB::ObjectExists", standin::Argument::Text(objectName));
    if (objectName == nullptr || !IsReadyState(*state_)) {
        return standin::Answered(call, 0);
    }
    // Objects marked unavailable are reported as existing, though InstantiateObject gives null for
    // them.
    return standin::Answered(call, state_->document->FindObject(objectName) != nullptr ? 1 : 0);
}

// Gives an object that the database owns and deletes in its destructor. The answer is null for a
// null or unknown name, a database that is not ready, or an unavailable object. An object marked
// invalid is still handed out, and its IsValid answers 0.
CkxGenericObject* CkxODB::InstantiateObject(const char* objectName, int flags, const char* text)
{
    using standin::Argument;
    const auto call = standin::Enter("CkxODB::InstantiateObject", Argument::Text(objectName), Argument::Integer(flags),
                                     Argument::Text(text));
    CkxGenericObject* none = nullptr;
    if (objectName == nullptr || !IsReadyState(*state_)) {
        return standin::AnsweredObject(call, none, "CkxGenericObject");
    }
    const StoredDocument::Object* found = state_->document->FindObject(objectName);
    if (found == nullptr || found->unavailable) {
        return standin::AnsweredObject(call, none, "CkxGenericObject");
    }
    auto data = std::make_unique<KxObjectData>();
    data->document = state_->document;
    data->info = found;
    data->valid = !found->invalid;
    // Room is made before the object exists, so the push_back below cannot fail for lack of memory
    // and leave an object that nobody owns.
    state_->handedOut.reserve(state_->handedOut.size() + 1);
    // Passes only the raw pointer: should the allocation fail, data still owns the block and frees
    // it.
    auto* object = new CkxGenericObject(data.get(), state_);
    // The object owns its data from here on.
    static_cast<void>(data.release());
    state_->handedOut.push_back(object);
    return standin::AnsweredObject(call, object, "CkxGenericObject");
}

CkxSlot::CkxSlot(const char* name, KX_SLOT_TYPE kind) : value_(nullptr)
{
    using standin::Argument;
    standin::Enter("CkxSlot::CkxSlot", Argument::Text(name), Argument::Integer(kind));
    value_ = new KxSlotValue;
    standin::NoteConstructed(standin::HostClass::Slot);
}

CkxSlot::~CkxSlot()
{
    delete value_;
    standin::NoteDestroyed(standin::HostClass::Slot, "CkxSlot::~CkxSlot");
}

void CkxSlot::Clear()
{
    standin::Enter("CkxSlot::Clear");
    // Gives up the slot's share in the document. If it was the last one, the document goes too,
    // along with the texts that Text returned from it.
    value_->document.reset();
    value_->value = nullptr;
}

int CkxSlot::IsText() const
{
    const auto call = standin::Enter("CkxSlot::IsText");
    return standin::Answered(call, HoldsKind(value_, StoredDocument::Kind::Text) ? 1 : 0);
}

int CkxSlot::IsNumber() const
{
    const auto call = standin::Enter("CkxSlot::IsNumber");
    return standin::Answered(call, HoldsKind(value_, StoredDocument::Kind::Number) ? 1 : 0);
}

int CkxSlot::IsList() const
{
    const auto call = standin::Enter("CkxSlot::IsList");
    return standin::Answered(call, HoldsKind(value_, StoredDocument::Kind::List) ? 1 : 0);
}

CStrList CkxSlot::List() const
{
    const auto call = standin::Enter("CkxSlot::List");
    const StoredDocument::StoredValue* list = HoldsKind(value_, StoredDocument::Kind::List) ? value_->value : nullptr;
    const char* texts = list != nullptr ? value_->document->TextAt(list->text.offset) : nullptr;
    const unsigned int count = list != nullptr ? list->count : 0;
    // One object on every path, so that it is returned without a copy: the
    // record lists what the library called, and it asked for no copy.
    CStrList answer(texts, list != nullptr ? list->text.length : 0, count, list != nullptr ? list->reportedLength : 0);
    if (call != 0) {
        standin::NoteAnswer(call, standin::Argument::List(texts, count));
    }
    return answer;
}

const char* CkxSlot::Text() const
{
    const auto call = standin::Enter("CkxSlot::Text");
    return standin::Answered(call, HoldsKind(value_, StoredDocument::Kind::Text)
                                       ? value_->document->TextAt(value_->value->text.offset)
                                       : "");
}

double CkxSlot::Number() const
{
    return HoldsKind(value_, StoredDocument::Kind::Number) ? value_->value->number : 0.0;
}
