// What the stand-in host libraries let tests and benchmarks see and steer:
// besides the counts and the switch of standin/instrument_core.h, a record
// of the host operations called, with every argument and answer.
//
// All of it is kept per thread: the record, the counts and the switch see
// only the calling thread's host operations, so that threads checking at
// the same time share nothing.
#ifndef STANDIN_INSTRUMENT_H
#define STANDIN_INSTRUMENT_H

#include "standin/instrument_core.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace standin {

// An argument passed to a host operation, or its answer, as recorded.
struct HostValue {
    using Kind = ValueKind;
    Kind kind = Kind::Null;
    long long integer = 0;  // Integer; List: the number of its texts
    // Text; Object: the object's class; List: its texts one after the other,
    // each ending in NUL, since a list may hold millions of short texts.
    std::string text;

    bool operator==(const HostValue& other) const = default;
};

struct HostCall {
    std::string operation;  // such as "CkxODB::IsReady" or "CkxSlot::~CkxSlot"
    std::vector<HostValue> arguments;
    // None for an operation that answers nothing (void, constructors,
    // destructors, operators that hand back the object itself) and for one
    // that threw.
    std::optional<HostValue> answer;

    bool operator==(const HostCall& other) const = default;
};

// One call as a line of a trace: `Class::Operation(arguments)`, then
// ` -> answer` when it answered. Numbers are decimal, texts are quoted with
// JSON's escapes, a null pointer is `null`, a list of texts is a JSON array
// (`["FEED", "TOP"]`) and an object is its class in angle brackets
// (`<CkxSlot>`): so `CkxGenericObject::GetValue("TEMP", <CkxSlot>) -> 1`.
// What displays as nothing or as another is escaped too (standin/quote.h),
// and each byte that is not UTF-8 is written `\ufffd`, so that a line reads
// the same in text as in JSON.
KXTEXT_API std::string TraceLine(const HostCall& call);
KXTEXT_API std::string TraceForm(const HostValue& value);

// Thrown by the operation that the switch names.
class KXTEXT_API HostError : public std::runtime_error {
public:
    HostError(unsigned long long operationNumber, const std::string& operation);
    unsigned long long OperationNumber() const;

private:
    unsigned long long operationNumber_;
};

// Clears the record and starts recording every host operation.
KXTEXT_API void StartRecording();
KXTEXT_API void StopRecording();
// The calling thread's record itself, not a copy: it holds until the next
// StartRecording, and grows while recording.
KXTEXT_API const std::vector<HostCall>& RecordedCalls();

// Constructed minus destroyed, over every host class.
KXTEXT_API long long LiveObjects();

}  // namespace standin

#endif
