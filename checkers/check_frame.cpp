// The frame every checker runs in, and the one walk over its items.
#include "checkers/report_checkers.h"
#include "checkers/report_item.h"

#include "host/odb.h"
#include "host/text.h"

namespace {

struct Walk {
    CkxGenericObject& info;
    CkxSlot& slot;
    CkxString& messages;
    int* warnings;
    int* wrongType;
    int fatal;
};

// Flags first, then the text: a host failure while writing leaves the
// flags saying what was found.
void Apply(const Finding& finding, Walk& walk)
{
    if ((finding.effects & kFatal) != 0) {
        walk.fatal = 1;
    }
    if ((finding.effects & kWarn) != 0) {
        *walk.warnings = 1;
    }
    if ((finding.effects & kWrongType) != 0 && walk.wrongType != nullptr) {
        *walk.wrongType = 1;
    }
    if (finding.message != nullptr) {
        if ((finding.effects & kReplace) != 0) {
            walk.messages = finding.message;
        } else {
            walk.messages += finding.message;
        }
    }
}

bool Lookup(Walk& walk, const char* key)
{
    walk.slot.Clear();
    return walk.info.GetValue(key, walk.slot) != 0;
}

// The finding an item makes, or null when it finds nothing to report. For a
// present Key item, its nested rows are walked by the caller.
const Finding* Examine(const ReportItem& item, Walk& walk, bool& present)
{
    present = false;
    // Every enumerator has its case, so the switch's path past them all is
    // never taken; each case's own lines show that it is reached.
    switch (item.probe) {  // GCOVR_EXCL_BR_LINE
    case Probe::Key:
        present = Lookup(walk, item.key) ||
                  (item.alternateKey != nullptr && walk.info.GetValue(item.alternateKey, walk.slot) != 0);
        return present ? nullptr : &item.whenAbsent;
    case Probe::StreamWidth:
        return CheckStreamWidth(item.streamLimit, &walk.info, &walk.messages) != 0 ? &item.whenAbsent : nullptr;
    case Probe::UnitsText: {
        if (!Lookup(walk, item.key)) {
            return &item.whenAbsent;
        }
        if (walk.slot.IsText() == 0) {
            return &item.whenNotText;
        }
        CkxString text(walk.slot.Text());
        for (const char* needle : item.needles) {
            if (text.Find(needle) >= 0) {
                return &item.whenTextHasNeedle;
            }
        }
        return nullptr;
    }
    case Probe::KeyPair: {
        const bool first = Lookup(walk, item.key);
        const bool second = Lookup(walk, item.alternateKey);
        return &item.whenPair[(first ? 2 : 0) + (second ? 1 : 0)];
    }
    case Probe::Group:
        present = true;
        return nullptr;
    }
    // Only for the compiler: every case above returns.
    return nullptr;  // GCOVR_EXCL_LINE
}

// False when a stop item ended the walk.
bool WalkItems(std::span<const ReportItem> items, Walk& walk)
{
    for (const ReportItem& item : items) {
        bool present = false;
        const Finding* finding = Examine(item, walk, present);
        if (finding != nullptr) {
            Apply(*finding, walk);
            if ((finding->effects & kStop) != 0) {
                return false;
            }
        }
        if (present && !item.nested.empty() && !WalkItems(item.nested, walk)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int RunReportCheck(const ReportCheck& check, CkxODB* database, CkxString* messages, int* warnings, int* wrongType)
{
    *warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    if (check.emptiesText) {
        if (messages == nullptr) {
            return 1;
        }
        messages->Empty();
    }
    if (database == nullptr || database->IsReady() == 0 || messages == nullptr) {
        return 1;
    }
    if (check.objectName == nullptr) {
        return 0;
    }
    if (database->ObjectExists(check.objectName) == 0) {
        return 1;
    }
    // The database keeps what it hands out; only the copy is ours.
    CkxGenericObject* instance = database->InstantiateObject(check.objectName, 0, nullptr);
    if (instance == nullptr) {
        return 1;
    }
    CkxGenericObject info(*instance);
    if (info.IsValid() == 0) {
        return 1;
    }
    Walk walk{info, slot, *messages, warnings, wrongType, 0};
    WalkItems(check.items, walk);
    return walk.fatal;
}
