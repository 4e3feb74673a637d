// What both stand-ins' instrumentation shares, free of the standard library
// so that the MSVC-ABI build, which has none, uses it too: counts of host
// objects made and released, the switch that makes the N-th host operation
// throw, and what the host classes' code tells the instrumentation about
// each operation. The main stand-in (standin/instrument.h) records the calls
// on top of it; the MSVC-ABI one (standin/msvc/instrument.h) only counts.
//
// Every public operation of the host classes is a host operation, their
// constructors included; destructors are recorded but never counted towards
// the switch and never throw. The stand-in's extras (a list made from texts,
// GetText, GetEntry, Number) are not, and neither is what the stand-in does
// inside an operation (the list that CkxSlot::List makes, the database
// releasing the objects it handed out): the record holds the library's calls
// alone. Recording and the switch are off until turned on, and cost a test of
// one flag while off.
#ifndef STANDIN_INSTRUMENT_CORE_H
#define STANDIN_INSTRUMENT_CORE_H

#include "host/text.h"

namespace standin {

enum class HostClass { Database, GenericObject, Slot, String, StringList };
inline constexpr int kHostClassCount = 5;

struct ObjectCounts {
    unsigned long long constructed = 0;
    unsigned long long destroyed = 0;
};

// Counts since the last ResetCounts (or since counting began).
KXTEXT_API ObjectCounts CountsOf(HostClass hostClass);
KXTEXT_API void ResetCounts();

// From now on, the `operationNumber`-th host operation (1 for the next one)
// throws the stand-in's HostError, once; 0 turns the switch off. Operations
// are counted from this call either way.
KXTEXT_API void ThrowAtOperation(unsigned long long operationNumber);
// Host operations since the last ThrowAtOperation (or since counting began).
KXTEXT_API unsigned long long OperationsSoFar();

// A host library built from these sources may check its own objects at
// every host operation: `check` runs first in each, on every thread (null
// for none). Set it before host operations run on other threads.
KXTEXT_API void CheckAtEveryOperation(void (*check)());

// For the stand-in libraries' own code.

// The kinds of an argument or answer.
enum class ValueKind { Integer, Text, Null, Object, List };

// An argument or answer as the operation has it at hand; a record copies it
// only while recording.
struct Argument {
    ValueKind kind = ValueKind::Null;
    unsigned int count = 0;  // List: the number of entries
    union {
        long long integer = 0;
        const char* text;   // Text; Object: the class
        const char* texts;  // List: its texts, one after the other, each ending in NUL
    };

    static Argument Integer(long long value)
    {
        Argument argument;
        argument.kind = ValueKind::Integer;
        argument.integer = value;
        return argument;
    }
    // A null pointer is recorded as such.
    static Argument Text(const char* value)
    {
        Argument argument;
        argument.kind = value != nullptr ? ValueKind::Text : ValueKind::Null;
        argument.text = value;
        return argument;
    }
    static Argument Object(const char* hostClass)
    {
        Argument argument;
        argument.kind = ValueKind::Object;
        argument.text = hostClass;
        return argument;
    }
    static Argument List(const char* texts, unsigned int count)
    {
        Argument argument;
        argument.kind = ValueKind::List;
        argument.count = count;
        argument.texts = texts;
        return argument;
    }
};

// The number of the call in the calling thread's record, or 0 while not
// recording; an answer is noted against it.
using CallNumber = decltype(sizeof 0);

// Enter's two halves: the second is owed whenever the first answers nonzero.
KXTEXT_API CallNumber EnterOperation(const char* operation);
KXTEXT_API void NoteArguments(CallNumber call, const Argument* arguments, unsigned int count);

// Counts the operation, records it with its arguments while recording, and
// throws when the switch names it. Inline, so that while recording is off
// the arguments are never put together.
template <typename... Arguments>
CallNumber Enter(const char* operation, const Arguments&... arguments)
{
    const CallNumber call = EnterOperation(operation);
    if (call != 0) {
        if constexpr (sizeof...(Arguments) == 0) {
            NoteArguments(call, nullptr, 0);
        } else {
            const Argument noted[] = {arguments...};
            NoteArguments(call, noted, sizeof...(Arguments));
        }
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
