// What the stand-in host libraries let tests and benchmarks see and steer:
// a record of the host operations called, counts of host objects made and
// released, and a switch that makes the N-th host operation throw.
//
// Every public operation of the host classes is a host operation, their
// constructors included; destructors are recorded but never counted towards
// the switch and never throw. Recording and the switch are off until turned
// on, and cost a test of one flag while off.
#ifndef STANDIN_INSTRUMENT_H
#define STANDIN_INSTRUMENT_H

#include "host/text.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace standin {

enum class HostClass { Database, GenericObject, Slot, String, StringList };
inline constexpr int kHostClassCount = 5;

struct HostCall {
    std::string operation;  // such as "CkxODB::IsReady" or "~CkxSlot"
    std::string argument;   // key, object name or text passed; empty if none

    bool operator==(const HostCall& other) const = default;
};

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
KXTEXT_API std::vector<HostCall> RecordedCalls();

// Counts since the last ResetCounts (or since load).
KXTEXT_API ObjectCounts CountsOf(HostClass hostClass);
// Constructed minus destroyed, over every host class.
KXTEXT_API long long LiveObjects();
KXTEXT_API void ResetCounts();

// From now on, the `operationNumber`-th host operation (1 for the next one)
// throws HostError, once; 0 turns the switch off. Operations are counted from
// this call either way.
KXTEXT_API void ThrowAtOperation(unsigned long long operationNumber);
// Host operations since the last ThrowAtOperation (or since load).
KXTEXT_API unsigned long long OperationsSoFar();

// For the stand-in libraries' own code.
KXTEXT_API void EnterOperation(const char* operation, const char* argument);
KXTEXT_API void NoteConstructed(HostClass hostClass);
KXTEXT_API void NoteDestroyed(HostClass hostClass, const char* destructor);

}  // namespace standin

#endif
