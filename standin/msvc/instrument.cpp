#include "standin/msvc/instrument.h"

namespace {

standin::ObjectCounts counts[standin::kHostClassCount] = {};
unsigned long long operations = 0;
unsigned long long throwAt = 0;
void (*operationCheck)() = nullptr;

constexpr const char* kClassNames[standin::kHostClassCount] = {
    "CkxODB", "CkxGenericObject", "CkxSlot", "CkxString", "CStrList",
};

}  // namespace

namespace standin {

ObjectCounts CountsOf(HostClass hostClass)
{
    return counts[static_cast<int>(hostClass)];
}

void ResetCounts()
{
    for (ObjectCounts& count : counts) {
        count = ObjectCounts{};
    }
}

void ThrowAtOperation(unsigned long long operationNumber)
{
    throwAt = operationNumber;
    operations = 0;
}

unsigned long long OperationsSoFar()
{
    return operations;
}

void CheckAtEveryOperation(void (*check)())
{
    operationCheck = check;
}

// No record here: every call is number 0, so nothing is ever noted against
// one.
CallNumber EnterOperation(const char* operation)
{
    if (operationCheck != nullptr) {
        operationCheck();
    }
    ++operations;
    if (operations == throwAt) {
        throw msvcstandin::HostError(operations, operation);
    }
    return 0;
}

void NoteArguments(CallNumber, const Argument*, unsigned int) {}

void NoteAnswer(CallNumber, const Argument&) {}

void NoteConstructed(HostClass hostClass)
{
    ++counts[static_cast<int>(hostClass)].constructed;
}

void NoteDestroyed(HostClass hostClass, const char*)
{
    ++counts[static_cast<int>(hostClass)].destroyed;
}

void NoteReleasedInside(HostClass hostClass)
{
    ++counts[static_cast<int>(hostClass)].destroyed;
}

}  // namespace standin

namespace msvcstandin {

const char* HostClassName(standin::HostClass hostClass)
{
    return kClassNames[static_cast<int>(hostClass)];
}

}  // namespace msvcstandin
