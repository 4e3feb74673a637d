// Stand-in object database library, backed by database documents.
#include "host/odb.h"

#include "standin/database.h"
#include "standin/instrument.h"
#include "standin/stored_document.h"

#include <algorithm>
#include <map>
#include <string>
#include <memory>
#include <vector>

using standin::StoredDocument;
using DocumentPtr = standin::StoredDocumentPtr;

struct KxDatabaseState {
    DocumentPtr document;  // null when the document could not be had
    bool open = false;
    bool releasing = false;
    std::vector<CkxGenericObject*> handedOut;
};

struct KxObjectData {
    DocumentPtr document;
    const StoredDocument::Object* info = nullptr;
    bool valid = false;
};

struct KxSlotValue {
    DocumentPtr document;
    const StoredDocument::StoredValue* value = nullptr;
};

namespace {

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

unsigned long long foreignReleases = 0;

DocumentPtr FindDocument(unsigned int databaseId, const char* databaseName)
{
    if (databaseName == nullptr) {
        const auto found = Registry().find(databaseId);
        return found != Registry().end() ? found->second : nullptr;
    }
    const auto held = NamedRegistry().find(databaseName);
    if (held != NamedRegistry().end()) {
        return held->second;
    }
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

bool IsReadyState(const KxDatabaseState& state)
{
    return IsValidState(state) && state.open && state.document->ready;
}

bool HoldsKind(const KxSlotValue* slot, standin::Value::Kind kind)
{
    return slot->value != nullptr && slot->value->kind == kind;
}

}  // namespace

namespace standin {

void RegisterDatabase(unsigned int databaseId, const Document& document)
{
    Registry()[databaseId] = std::make_shared<const StoredDocument>(StoredDocument::From(document));
}

void HoldDatabase(const std::string& databaseName, StoredDocumentPtr document)
{
    NamedRegistry()[databaseName] = std::move(document);
}

void ReleaseDatabase(const std::string& databaseName)
{
    NamedRegistry().erase(databaseName);
}

void ForgetDatabase(unsigned int databaseId)
{
    Registry().erase(databaseId);
}

void ForgetAllDatabases()
{
    Registry().clear();
    NamedRegistry().clear();
}

unsigned long long ForeignReleases()
{
    return foreignReleases;
}

}  // namespace standin

CkxBase::~CkxBase() = default;

int CkxBase::IsValid() const
{
    standin::EnterOperation("CkxBase::IsValid", "");
    return 1;
}

int CkxValueObject::GetValue(const char* key, CkxSlot&)
{
    standin::EnterOperation("CkxValueObject::GetValue", key);
    return 0;
}

CkxGenericObject::CkxGenericObject(const KxObjectData* data, KxDatabaseState* owner)
    : data_(data), owner_(owner)
{
    standin::NoteConstructed(standin::HostClass::GenericObject);
}

CkxGenericObject::CkxGenericObject(const CkxGenericObject& other)
    : CkxValueObject(other), data_(nullptr), owner_(nullptr)
{
    standin::EnterOperation("CkxGenericObject::CkxGenericObject(copy)", "");
    data_ = new KxObjectData(*other.data_);
    standin::NoteConstructed(standin::HostClass::GenericObject);
}

CkxGenericObject::~CkxGenericObject()
{
    if (owner_ != nullptr && !owner_->releasing) {
        ++foreignReleases;
        auto& handedOut = owner_->handedOut;
        handedOut.erase(std::remove(handedOut.begin(), handedOut.end(), this), handedOut.end());
    }
    delete data_;
    standin::NoteDestroyed(standin::HostClass::GenericObject, "~CkxGenericObject");
}

int CkxGenericObject::IsValid() const
{
    standin::EnterOperation("CkxGenericObject::IsValid", "");
    return data_->valid ? 1 : 0;
}

int CkxGenericObject::GetValue(const char* key, CkxSlot& slot)
{
    standin::EnterOperation("CkxGenericObject::GetValue", key);
    if (key == nullptr || data_->info == nullptr) {
        return 0;
    }
    const StoredDocument::StoredValue* found = data_->document->FindValue(*data_->info, key);
    if (found == nullptr) {
        return 0;
    }
    slot.value_->document = data_->document;
    slot.value_->value = found;
    return 1;
}

CkxODB::CkxODB(unsigned int databaseId, const char* databaseName, int) : state_(nullptr)
{
    standin::EnterOperation("CkxODB::CkxODB", databaseName);
    auto state = std::make_unique<KxDatabaseState>();
    state->document = FindDocument(databaseId, databaseName);
    state->open = IsValidState(*state) && state->document->open;
    state_ = state.release();
    standin::NoteConstructed(standin::HostClass::Database);
}

CkxODB::~CkxODB()
{
    state_->releasing = true;
    for (CkxGenericObject* object : state_->handedOut) {
        delete object;
    }
    delete state_;
    standin::NoteDestroyed(standin::HostClass::Database, "~CkxODB");
}

int CkxODB::IsValid() const
{
    standin::EnterOperation("CkxODB::IsValid", "");
    return IsValidState(*state_) ? 1 : 0;
}

int CkxODB::IsOpen() const
{
    standin::EnterOperation("CkxODB::IsOpen", "");
    return state_->open ? 1 : 0;
}

int CkxODB::IsReady() const
{
    standin::EnterOperation("CkxODB::IsReady", "");
    return IsReadyState(*state_) ? 1 : 0;
}

int CkxODB::Open(int)
{
    standin::EnterOperation("CkxODB::Open", "");
    if (!IsValidState(*state_) || !state_->document->opens) {
        return 0;
    }
    state_->open = true;
    return 1;
}

int CkxODB::Close(int)
{
    standin::EnterOperation("CkxODB::Close", "");
    const bool wasOpen = state_->open;
    state_->open = false;
    return wasOpen ? 1 : 0;
}

int CkxODB::ObjectExists(const char* objectName) const
{
    standin::EnterOperation("CkxODB::ObjectExists", objectName);
    if (objectName == nullptr || !IsReadyState(*state_)) {
        return 0;
    }
    return state_->document->FindObject(objectName) != nullptr ? 1 : 0;
}

CkxGenericObject* CkxODB::InstantiateObject(const char* objectName, int, const char*)
{
    standin::EnterOperation("CkxODB::InstantiateObject", objectName);
    if (objectName == nullptr || !IsReadyState(*state_)) {
        return nullptr;
    }
    const StoredDocument::Object* found = state_->document->FindObject(objectName);
    if (found == nullptr || found->unavailable) {
        return nullptr;
    }
    auto data = std::make_unique<KxObjectData>();
    data->document = state_->document;
    data->info = found;
    data->valid = !found->invalid;
    state_->handedOut.reserve(state_->handedOut.size() + 1);
    auto* object = new CkxGenericObject(data.get(), state_);
    data.release();
    state_->handedOut.push_back(object);
    return object;
}

CkxSlot::CkxSlot(const char* name, KX_SLOT_TYPE) : value_(nullptr)
{
    standin::EnterOperation("CkxSlot::CkxSlot", name);
    value_ = new KxSlotValue;
    standin::NoteConstructed(standin::HostClass::Slot);
}

CkxSlot::~CkxSlot()
{
    delete value_;
    standin::NoteDestroyed(standin::HostClass::Slot, "~CkxSlot");
}

void CkxSlot::Clear()
{
    standin::EnterOperation("CkxSlot::Clear", "");
    value_->document.reset();
    value_->value = nullptr;
}

int CkxSlot::IsText() const
{
    standin::EnterOperation("CkxSlot::IsText", "");
    return HoldsKind(value_, standin::Value::Kind::Text) ? 1 : 0;
}

int CkxSlot::IsNumber() const
{
    standin::EnterOperation("CkxSlot::IsNumber", "");
    return HoldsKind(value_, standin::Value::Kind::Number) ? 1 : 0;
}

int CkxSlot::IsList() const
{
    standin::EnterOperation("CkxSlot::IsList", "");
    return HoldsKind(value_, standin::Value::Kind::List) ? 1 : 0;
}

CStrList CkxSlot::List() const
{
    standin::EnterOperation("CkxSlot::List", "");
    if (!HoldsKind(value_, standin::Value::Kind::List)) {
        return CStrList(nullptr, 0, 0, 0);
    }
    const StoredDocument::StoredValue& list = *value_->value;
    return CStrList(value_->document->TextAt(list.text.offset), list.text.length, list.count, list.reportedLength);
}

const char* CkxSlot::Text() const
{
    standin::EnterOperation("CkxSlot::Text", "");
    return HoldsKind(value_, standin::Value::Kind::Text) ? value_->document->TextAt(value_->value->text.offset) : "";
}

double CkxSlot::Number() const
{
    return HoldsKind(value_, standin::Value::Kind::Number) ? value_->value->number : 0.0;
}
