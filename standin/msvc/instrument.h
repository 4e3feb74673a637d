// What the MSVC-ABI stand-in lets its test program see and steer: the counts
// and the switch of standin/instrument_core.h, counted as the main stand-in
// counts, kept for the process (this build has no thread-local storage),
// with no record of calls; the switch throws msvcstandin::HostError.
#ifndef STANDIN_MSVC_INSTRUMENT_H
#define STANDIN_MSVC_INSTRUMENT_H

#include "standin/instrument_core.h"

namespace msvcstandin {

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

KXTEXT_API const char* HostClassName(standin::HostClass hostClass);

}  // namespace msvcstandin

#endif
