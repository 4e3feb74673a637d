// The frame every checker runs in: a template over the checker's constant
// table, so that each checker's instance keeps only the steps its table
// needs (emptying the text, reading a check-info object) and a table that the
// walk gives no meaning to does not compile.
#ifndef CHECKERS_CHECK_FRAME_H
#define CHECKERS_CHECK_FRAME_H

#include "checkers/report_item.h"

#include "host/odb.h"
#include "host/text.h"

#include <span>

namespace check_frame {

// The walk over a table's items on the check-info object's copy: one for
// every checker, in checkers/check_frame.cpp.
class Walk {
public:
    Walk(CkxGenericObject& info, CkxSlot& slot, CkxString& messages, int* warnings, int* wrongType)
        : info_(info), slot_(slot), messages_(messages), warnings_(warnings), wrongType_(wrongType)
    {
    }

    // False when a stop row ended the walk.
    bool Items(std::span<const ReportItem> items);

    int fatal = 0;

private:
    bool Item(const ReportItem& item);
    bool Lookup(const char* key);
    const Finding& ValueFinding(const ReportItem& item);
    const Finding& UnitsFinding(const ReportItem& item);
    bool Apply(const Finding& finding);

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
        check_frame::Walk walk(info, slot, *messages, warnings, wrongType);
        walk.Items(check.items);
        return walk.fatal;
    }
}

#endif
