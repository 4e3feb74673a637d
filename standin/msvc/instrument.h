// What the MSVC-ABI stand-in lets its test program see and steer: counts of
// host objects made and released, and a switch that makes the N-th host
// operation throw HostError. Counted as the main stand-in counts: every
// public operation of the host classes, constructors included, but not the
// stand-in's extras nor what it does inside an operation; destructors never
// count and never throw.
#ifndef STANDIN_MSVC_INSTRUMENT_H
#define STANDIN_MSVC_INSTRUMENT_H

#include "host/text.h"

namespace msvcstandin {

enum class HostClass { Database, GenericObject, Slot, String, StringList };
inline constexpr int kHostClassCount = 5;

// Thrown by the operation that the switch names.
class HostError {
public:
    HostError(unsigned long long operationNumber, const char* operation)
        : operationNumber_(operationNumber), operation_(operation)
    {
    }
    unsigned long long OperationNumber() const { return operationNumber_; }
    const char* Operation() const { return operation_; }

private:
    unsigned long long operationNumber_;
    const char* operation_;
};

// From now on the `operationNumber`-th host operation (1 for the next one)
// throws, once; 0 turns the switch off. Either way operations are counted
// from this call, and the record of what came after a fault is cleared.
KXTEXT_API void ThrowAtOperation(unsigned long long operationNumber);
KXTEXT_API unsigned long long OperationsSoFar();
// Host operations entered after the switch threw, and the first of them.
KXTEXT_API unsigned long long OperationsAfterFault();
KXTEXT_API const char* FirstOperationAfterFault();

// Constructed minus destroyed since the last ResetCounts (or since load).
KXTEXT_API long long LiveObjects(HostClass hostClass);
KXTEXT_API unsigned long long ConstructedObjects(HostClass hostClass);
KXTEXT_API void ResetCounts();
KXTEXT_API const char* HostClassName(HostClass hostClass);

// For the stand-in libraries' own code.
KXTEXT_API void EnterOperation(const char* operation);
KXTEXT_API void NoteConstructed(HostClass hostClass);
KXTEXT_API void NoteDestroyed(HostClass hostClass);

}  // namespace msvcstandin

#endif
