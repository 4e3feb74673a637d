// What the stand-in host libraries let tests and benchmarks see and steer:
// a record of the host operations called, with every argument and answer,
// counts of host objects made and released, and a switch that makes the
// N-th host operation throw.
//
// Every public operation of the host classes is a host operation, their
// constructors included; destructors are recorded but never counted towards
// the switch and never throw. The stand-in's extras (a list made from texts,
// GetText, GetEntry, Number) are not, and neither is what the stand-in does
// inside an operation (the list that CkxSlot::List makes, the database
// releasing the objects it handed out): the record holds the library's calls
// alone. Recording and the switch are off until turned on, and cost a test of
// one flag while off.
//
// All of it is kept per thread: the record, the counts and the switch see
// only the calling thread's host operations, so that threads checking at
// the same time share nothing.
#ifndef STANDIN_INSTRUMENT_H
#define STANDIN_INSTRUMENT_H

#include "host/text.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace standin {

enum class HostClass { Database, GenericObject, Slot, String, StringList };
inline constexpr int kHostClassCount = 5;

// An argument passed to a host operation, or its answer, as recorded.
struct HostValue {
    enum class Kind { Integer, Text, Null, Object, List };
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
// Controls, DEL and U+2028/U+2029 are escaped too, and each byte that is not
// UTF-8 is written `\ufffd`, so that a line reads the same in text as in JSON.
KXTEXT_API std::string TraceLine(const HostCall& call);
KXTEXT_API std::string TraceForm(const HostValue& value);

struct ObjectCounts {
    unsigned long long constructed = 0;
    unsigned long long destroyed = 0;
};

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

// Counts since the last ResetCounts (or since the thread began).
KXTEXT_API ObjectCounts CountsOf(HostClass hostClass);
// Constructed minus destroyed, over every host class.
KXTEXT_API long long LiveObjects();
KXTEXT_API void ResetCounts();

// From now on, the `operationNumber`-th host operation (1 for the next one)
// throws HostError, once; 0 turns the switch off. Operations are counted from
// this call either way.
KXTEXT_API void ThrowAtOperation(unsigned long long operationNumber);
// Host operations since the last ThrowAtOperation (or since the thread began).
KXTEXT_API unsigned long long OperationsSoFar();

// For the stand-in libraries' own code.

// An argument or answer as the operation has it at hand; the record copies
// it only while recording.
struct Argument {
    HostValue::Kind kind = HostValue::Kind::Null;
    unsigned int count = 0;  // List: the number of entries
    union {
        long long integer = 0;
        const char* text;   // Text; Object: the class
        const char* texts;  // List: its texts, one after the other, each ending in NUL
    };

    static Argument Integer(long long value)
    {
        Argument argument;
        argument.kind = HostValue::Kind::Integer;
        argument.integer = value;
        return argument;
    }
    // A null pointer is recorded as such.
    static Argument Text(const char* value)
    {
        Argument argument;
        argument.kind = value != nullptr ? HostValue::Kind::Text : HostValue::Kind::Null;
        argument.text = value;
        return argument;
    }
    static Argument Object(const char* hostClass)
    {
        Argument argument;
        argument.kind = HostValue::Kind::Object;
        argument.text = hostClass;
        return argument;
    }
    static Argument List(const char* texts, unsigned int count)
    {
        Argument argument;
        argument.kind = HostValue::Kind::List;
        argument.count = count;
        argument.texts = texts;
        return argument;
    }
};

// The number of the call in the calling thread's record, or 0 while not
// recording; an answer is noted against it.
using CallNumber = std::size_t;

// Enter's two halves: the second is owed whenever the first answers nonzero.
KXTEXT_API CallNumber EnterOperation(const char* operation);
KXTEXT_API void NoteArguments(CallNumber call, std::initializer_list<Argument> arguments);

// Counts the operation, records it with its arguments while recording, and
// throws when the switch names it. Inline, so that while recording is off
// the arguments are never put together.
template <typename... Arguments>
CallNumber Enter(const char* operation, const Arguments&... arguments)
{
    const CallNumber call = EnterOperation(operation);
    if (call != 0) {
        NoteArguments(call, {arguments...});
    }
    return call;
}

KXTEXT_API void NoteAnswer(CallNumber call, const Argument& answer);
KXTEXT_API void NoteConstructed(HostClass hostClass);
KXTEXT_API void NoteDestroyed(HostClass hostClass, const char* destructor);
// An object that the stand-in releases inside an operation: counted, not
// recorded.
KXTEXT_API void NoteReleasedInside(HostClass hostClass);

// `answer`, noted first when the call is recorded.
inline int Answered(CallNumber call, int answer)
{
    if (call != 0) {
        NoteAnswer(call, Argument::Integer(answer));
    }
    return answer;
}

inline unsigned int Answered(CallNumber call, unsigned int answer)
{
    if (call != 0) {
        NoteAnswer(call, Argument::Integer(answer));
    }
    return answer;
}

inline const char* Answered(CallNumber call, const char* answer)
{
    if (call != 0) {
        NoteAnswer(call, Argument::Text(answer));
    }
    return answer;
}

// An object handed out, or none.
template <typename Object>
Object* AnsweredObject(CallNumber call, Object* answer, const char* hostClass)
{
    if (call != 0) {
        NoteAnswer(call, answer != nullptr ? Argument::Object(hostClass) : Argument::Text(nullptr));
    }
    return answer;
}

}  // namespace standin

#endif
