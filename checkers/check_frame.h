// The frame every table-driven checker runs in, and the walk over its table.
// Both are templates over the checker's registered report, so that each
// checker's code is its table spelt out: every row's probe and effects are
// decided when the table is compiled, and only the lookups and the answers
// they test are left to run.
#ifndef CHECKERS_CHECK_FRAME_H
#define CHECKERS_CHECK_FRAME_H

#include "checkers/report.h"
#include "checkers/report_rows.h"
#include "checkers/stream_width.h"

#include "host/odb.h"
#include "host/text.h"

#include <span>

namespace checks {

// The rows nested under the row at `path` (a row's index in its list, at
// each level down), or the table itself for no path.
constexpr std::span<const Row> RowsAt(std::span<const Row> rows)
{
    return rows;
}
template <class... Indexes>
constexpr std::span<const Row> RowsAt(std::span<const Row> rows, unsigned int first, Indexes... rest)
{
    return RowsAt(rows[first].nested, rest...);
}

// One run through a report's rows on the check-info object's copy.
template <const Report& report>
class Walk {
public:
    Walk(CkxGenericObject& info, CkxSlot& slot, CkxString& messages, int* warnings, int* wrongType)
        : info_(info), slot_(slot), messages_(messages), warnings_(warnings), wrongType_(wrongType)
    {
    }

    // The fatal flag, once every row is checked or a stop ended the walk.
    int Run()
    {
        Rows<0>();
        return fatal_;
    }

private:
    // Each row of the list at `path`, from `index` on, in turn: a loop over
    // the list, unrolled when the table is compiled. False when a stop row
    // ended the walk.
    template <unsigned int index, unsigned int... path>
    bool Rows()
    {
        if constexpr (index == RowsAt(report.rows, path...).size()) {
            return true;
        } else {
            if (!Check<index, path...>()) {
                return false;
            }
            return Rows<index + 1, path...>();
        }
    }

    template <unsigned int index, unsigned int... path>
    bool Check()
    {
        constexpr const Row& row = RowsAt(report.rows, path...)[index];
        if constexpr (row.probe == Probe::Key) {
            if (Present(row.key)) {
                return Rows<0, path..., index>();
            }
            if constexpr (row.orKey != nullptr) {
                // Tried on the same slot, without a Clear.
                if (info_.GetValue(row.orKey, slot_) != 0) {
                    return Rows<0, path..., index>();
                }
            }
            return Apply<row.absent.effects>(row.absent.message);
        } else if constexpr (row.probe == Probe::Group) {
            return Rows<0, path..., index>();
        } else if constexpr (row.probe == Probe::StreamWidth) {
            if (CheckStreamWidth(row.streamLimit, &info_, &messages_) != 0) {
                fatal_ = 1;
            }
            return true;
        } else if constexpr (row.probe == Probe::UnitsText) {
            if (!Present(row.key)) {
                return Apply<row.absent.effects>(row.absent.message);
            }
            if (slot_.IsText() == 0) {
                return Apply<row.notText.effects>(row.notText.message);
            }
            CkxString text(slot_.Text());
            for (const char* needle : row.needles) {
                if (text.Find(needle) >= 0) {
                    return Apply<row.hasNeedle.effects>(row.hasNeedle.message);
                }
            }
            return true;
        } else {
            static_assert(row.probe == Probe::KeyPair);
            const bool first = Present(row.key);
            const bool second = Present(row.orKey);
            if (first) {
                return second ? Apply<row.pair[3].effects>(row.pair[3].message)
                              : Apply<row.pair[2].effects>(row.pair[2].message);
            }
            return second ? Apply<row.pair[1].effects>(row.pair[1].message)
                          : Apply<row.pair[0].effects>(row.pair[0].message);
        }
    }

    bool Present(const char* key)
    {
        slot_.Clear();
        return info_.GetValue(key, slot_) != 0;
    }

    // Flags first, then the text: a host failure while writing leaves the
    // flags saying what was found. False for a stop.
    template <unsigned int effects>
    bool Apply(const char* message)
    {
        if constexpr ((effects & kFatal) != 0) {
            fatal_ = 1;
        }
        if constexpr ((effects & kWarns) != 0) {
            *warnings_ = 1;
        }
        if constexpr ((effects & kWrongType) != 0) {
            if (wrongType_ != nullptr) {
                *wrongType_ = 1;
            }
        }
        if (message != nullptr) {
            if constexpr ((effects & kReplaces) != 0) {
                messages_ = message;
            } else {
                messages_ += message;
            }
        }
        return (effects & kStops) == 0;
    }

    CkxGenericObject& info_;
    CkxSlot& slot_;
    CkxString& messages_;
    int* warnings_;
    int* wrongType_;
    int fatal_ = 0;
};

// Runs `report`'s table against the database: readiness, the check-info
// object, its copy and the walk. `wrongType` may be null; a row that would
// set it then sets nothing.
template <const Report& report>
int RunReportCheck(CkxODB* database, CkxString* messages, int* warnings, int* wrongType)
{
    *warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    if constexpr (report.emptiesText) {
        if (messages == nullptr) {
            return 1;
        }
        messages->Empty();
    }
    if (database == nullptr || database->IsReady() == 0 || messages == nullptr) {
        return 1;
    }
    if (database->ObjectExists(report.objectName.Text()) == 0) {
        return 1;
    }
    // The database keeps what it hands out; only the copy is ours.
    CkxGenericObject* instance = database->InstantiateObject(report.objectName.Text(), 0, nullptr);
    if (instance == nullptr) {
        return 1;
    }
    CkxGenericObject info(*instance);
    if (info.IsValid() == 0) {
        return 1;
    }
    return Walk<report>(info, slot, *messages, warnings, wrongType).Run();
}

}  // namespace checks

#endif
