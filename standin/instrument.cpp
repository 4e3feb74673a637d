#include "standin/instrument.h"

namespace standin {
namespace {

struct Instruments {
    bool recording = false;
    std::vector<HostCall> calls;
    ObjectCounts counts[kHostClassCount];
    unsigned long long operations = 0;
    unsigned long long throwAt = 0;
};

// Constant-initialised: ready before any other library's static objects
// are built, and no guard to test on every host operation.
constinit Instruments instruments;

Instruments& State()
{
    return instruments;
}

}  // namespace

HostError::HostError(unsigned long long operationNumber, const std::string& operation)
    : std::runtime_error("host operation " + std::to_string(operationNumber) + " (" + operation +
                         ") failed on purpose"),
      operationNumber_(operationNumber)
{
}

unsigned long long HostError::OperationNumber() const
{
    return operationNumber_;
}

void StartRecording()
{
    State().calls.clear();
    State().recording = true;
}

void StopRecording()
{
    State().recording = false;
}

std::vector<HostCall> RecordedCalls()
{
    return State().calls;
}

ObjectCounts CountsOf(HostClass hostClass)
{
    return State().counts[static_cast<int>(hostClass)];
}

long long LiveObjects()
{
    long long live = 0;
    for (const ObjectCounts& counts : State().counts) {
        live += static_cast<long long>(counts.constructed) - static_cast<long long>(counts.destroyed);
    }
    return live;
}

void ResetCounts()
{
    for (ObjectCounts& counts : State().counts) {
        counts = ObjectCounts{};
    }
}

void ThrowAtOperation(unsigned long long operationNumber)
{
    State().throwAt = operationNumber;
    State().operations = 0;
}

unsigned long long OperationsSoFar()
{
    return State().operations;
}

namespace {

// Kept out of EnterOperation, so that while recording and the switch are off
// it needs no stack frame of its own.
[[gnu::noinline]] void Record(Instruments& state, const char* operation, const char* argument)
{
    state.calls.push_back(HostCall{operation, argument != nullptr ? argument : ""});
}

[[gnu::noinline]] [[noreturn]] void ThrowOnPurpose(Instruments& state, const char* operation)
{
    state.throwAt = 0;
    throw HostError(state.operations, operation);
}

}  // namespace

void EnterOperation(const char* operation, const char* argument)
{
    Instruments& state = State();
    ++state.operations;
    if (state.recording) {
        Record(state, operation, argument);
    }
    if (state.throwAt != 0 && state.operations == state.throwAt) {
        ThrowOnPurpose(state, operation);
    }
}

void NoteConstructed(HostClass hostClass)
{
    ++State().counts[static_cast<int>(hostClass)].constructed;
}

void NoteDestroyed(HostClass hostClass, const char* destructor)
{
    Instruments& state = State();
    ++state.counts[static_cast<int>(hostClass)].destroyed;
    if (state.recording) {
        state.calls.push_back(HostCall{destructor, ""});
    }
}

}  // namespace standin
