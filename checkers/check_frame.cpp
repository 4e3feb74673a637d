// The one walk over a checker's items, shared by every checker's frame.
#include "checkers/check_frame.h"

#include "checkers/report_checkers.h"

#include "host/odb.h"
#include "host/text.h"

namespace check_frame {
namespace {

// What a probe that found nothing to report applies.
constexpr Finding kNothing{};

}  // namespace

bool Walk::Items(std::span<const ReportItem> items)
{
    for (const ReportItem& item : items) {
        if (!Item(item)) {
            return false;
        }
    }
    return true;
}

// False when the item, or a row nested under it, stops the walk. Only Key
// and Group rows have nested rows.
bool Walk::Item(const ReportItem& item)
{
    // Tested in turn, Key rows first, and not switched on: most rows are Key
    // rows, and a jump table cost each row a few instructions more.
    if (item.probe == Probe::Key) {
        if (Lookup(item.key) || (item.alternateKey != nullptr && info_.GetValue(item.alternateKey, slot_) != 0)) {
            return item.nested.empty() || Items(item.nested);
        }
        return Apply(item.whenAbsent);
    }
    if (item.probe == Probe::Group) {
        return Items(item.nested);
    }
    return Apply(ValueFinding(item));
}

bool Walk::Lookup(const char* key)
{
    slot_.Clear();
    return info_.GetValue(key, slot_) != 0;
}

// The finding of a StreamWidth, UnitsText or KeyPair row.
const Finding& Walk::ValueFinding(const ReportItem& item)
{
    if (item.probe == Probe::StreamWidth) {
        return CheckStreamWidth(item.streamLimit, &info_, &messages_) != 0 ? item.whenStreamTestFails : kNothing;
    }
    if (item.probe == Probe::UnitsText) {
        return UnitsFinding(item);
    }
    // Probe::KeyPair
    const bool first = Lookup(item.key);
    const bool second = Lookup(item.alternateKey);
    return item.whenPair[(first ? 2 : 0) + (second ? 1 : 0)];
}

const Finding& Walk::UnitsFinding(const ReportItem& item)
{
    if (!Lookup(item.key)) {
        return item.whenAbsent;
    }
    if (slot_.IsText() == 0) {
        return item.whenNotText;
    }
    CkxString text(slot_.Text());
    for (const char* needle : item.needles) {
        if (text.Find(needle) >= 0) {
            return item.whenTextHasNeedle;
        }
    }
    return kNothing;
}

// Flags first, then the text: a host failure while writing leaves the flags
// saying what was found. False for a stop.
bool Walk::Apply(const Finding& finding)
{
    const unsigned int effects = finding.effects;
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

}  // namespace check_frame
