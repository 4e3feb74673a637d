#include "standin/msvc/instrument.h"

namespace msvcstandin {
namespace {

struct Counts {
    unsigned long long constructed;
    unsigned long long destroyed;
};

Counts counts[kHostClassCount] = {};
unsigned long long operations = 0;
unsigned long long throwAt = 0;
bool faulted = false;
unsigned long long afterFault = 0;
const char* firstAfterFault = nullptr;
void (*operationCheck)() = nullptr;

constexpr const char* kClassNames[kHostClassCount] = {
    "CkxODB", "CkxGenericObject", "CkxSlot", "CkxString", "CStrList",
};

}  // namespace

void ThrowAtOperation(unsigned long long operationNumber)
{
    throwAt = operationNumber;
    operations = 0;
    faulted = false;
    afterFault = 0;
    firstAfterFault = nullptr;
}

unsigned long long OperationsSoFar()
{
    return operations;
}

unsigned long long OperationsAfterFault()
{
    return afterFault;
}

const char* FirstOperationAfterFault()
{
    return firstAfterFault;
}

long long LiveObjects(HostClass hostClass)
{
    const Counts& count = counts[static_cast<int>(hostClass)];
    return static_cast<long long>(count.constructed - count.destroyed);
}

unsigned long long ConstructedObjects(HostClass hostClass)
{
    return counts[static_cast<int>(hostClass)].constructed;
}

void ResetCounts()
{
    for (Counts& count : counts) {
        count = Counts{};
    }
}

const char* HostClassName(HostClass hostClass)
{
    return kClassNames[static_cast<int>(hostClass)];
}

void CheckAtEveryOperation(void (*check)())
{
    operationCheck = check;
}

void EnterOperation(const char* operation)
{
    if (operationCheck != nullptr) {
        operationCheck();
    }
    ++operations;
    if (faulted) {
        if (afterFault++ == 0) {
            firstAfterFault = operation;
        }
    }
    if (operations == throwAt) {
        faulted = true;
        throw HostError(operations, operation);
    }
}

void NoteConstructed(HostClass hostClass)
{
    ++counts[static_cast<int>(hostClass)].constructed;
}

void NoteDestroyed(HostClass hostClass)
{
    ++counts[static_cast<int>(hostClass)].destroyed;
}

}  // namespace msvcstandin
