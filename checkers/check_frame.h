// The frame every checker runs in, and the one walk over its items.
//
// The frame is a template over the checker's constant table: each checker
// gets an instance of its own, from which the tests that its table cannot
// need (emptying the text, effects that no row has) have dropped out.
#ifndef CHECKERS_CHECK_FRAME_H
#define CHECKERS_CHECK_FRAME_H

#include "checkers/report_checkers.h"
#include "checkers/report_item.h"

#include "host/odb.h"
#include "host/text.h"

#include <span>

namespace check_frame {

// `kEffects`: every effect that some row of the table has; the tests for
// the others are constant and drop out.
template <unsigned int kEffects>
class Walk {
public:
    Walk(CkxGenericObject& info, CkxSlot& slot, CkxString& messages, int* warnings, int* wrongType)
        : info_(info), slot_(slot), messages_(messages), warnings_(warnings), wrongType_(wrongType)
    {
    }

    // False when a stop row ended the walk.
    bool Items(std::span<const ReportItem> items)
    {
        for (const ReportItem& item : items) {
            if (!Item(item)) {
                return false;
            }
        }
        return true;
    }

    int fatal = 0;

private:
    // False when the item's finding stops the walk.
    bool Item(const ReportItem& item)
    {
        // Every enumerator has its case, so the switch's path past them all is
        // never taken; each case's own lines show that it is reached.
        switch (item.probe) {  // GCOVR_EXCL_BR_LINE
        case Probe::Key:
            if (Lookup(item.key) ||
                (item.alternateKey != nullptr && info_.GetValue(item.alternateKey, slot_) != 0)) {
                return item.nested.empty() || Items(item.nested);
            }
            return Apply(item.whenAbsent);
        case Probe::StreamWidth:
            return CheckStreamWidth(item.streamLimit, &info_, &messages_) == 0 || Apply(item.whenStreamTestFails);
        case Probe::UnitsText: {
            const Finding* finding = UnitsFinding(item);
            return finding == nullptr || Apply(*finding);
        }
        case Probe::KeyPair: {
            const bool first = Lookup(item.key);
            const bool second = Lookup(item.alternateKey);
            return Apply(item.whenPair[(first ? 2 : 0) + (second ? 1 : 0)]);
        }
        case Probe::Group:
            return Items(item.nested);
        }
        // Only for the compiler: every case above returns.
        return true;  // GCOVR_EXCL_LINE
    }

    bool Lookup(const char* key)
    {
        slot_.Clear();
        return info_.GetValue(key, slot_) != 0;
    }

    // Null when the units are a text without a needle.
    const Finding* UnitsFinding(const ReportItem& item)
    {
        if (!Lookup(item.key)) {
            return &item.whenAbsent;
        }
        if (slot_.IsText() == 0) {
            return &item.whenNotText;
        }
        CkxString text(slot_.Text());
        for (const char* needle : item.needles) {
            if (text.Find(needle) >= 0) {
                return &item.whenTextHasNeedle;
            }
        }
        return nullptr;
    }

    // Flags first, then the text: a host failure while writing leaves the
    // flags saying what was found. False for a stop.
    bool Apply(const Finding& finding)
    {
        const unsigned int effects = finding.effects & kEffects;
        if ((effects & kFatal) != 0) {
            fatal = 1;
        }
        if ((effects & kWarn) != 0) {
            *warnings_ = 1;
        }
        if ((effects & kWrongType) != 0 && wrongType_ != nullptr) {
            *wrongType_ = 1;
        }
        if (finding.message != nullptr) {
            if ((effects & kReplace) != 0) {
                messages_ = finding.message;
            } else {
                messages_ += finding.message;
            }
        }
        return (effects & kStop) == 0;
    }

    CkxGenericObject& info_;
    CkxSlot& slot_;
    CkxString& messages_;
    int* warnings_;
    int* wrongType_;
};

}  // namespace check_frame

// Runs `check` against the database: readiness, the check-info object, its
// copy and the walk over the items. `wrongType` may be null when no item has
// the kWrongType effect.
template <const ReportCheck& check>
int RunReportCheck(CkxODB* database, CkxString* messages, int* warnings, int* wrongType)
{
    static_assert(StopsWhenReadyAlone(check), "a check has an object name, or stops when ready and has no items");
    static_assert(EveryStopIsFatal(check.items), "a stop row must also be kFatal");
    static_assert(OnlyKeyAndGroupRowsNest(check.items), "only Key and Group rows have nested rows");

    *warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    if constexpr (check.emptiesText) {
        if (messages == nullptr) {
            return 1;
        }
        messages->Empty();
    }
    if (database == nullptr || database->IsReady() == 0 || messages == nullptr) {
        return 1;
    }
    if constexpr (check.stopsWhenReady) {
        return 0;
    } else {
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
        check_frame::Walk<EffectsIn(check.items)> walk(info, slot, *messages, warnings, wrongType);
        walk.Items(check.items);
        return walk.fatal;
    }
}

#endif
