#include "standin/instrument.h"
#include "standin/quote.h"

#include <cstring>
#include <string_view>

namespace standin {
namespace {

// What every host operation touches, kept trivially destructible so that a
// thread reaches it without a guard.
struct Switches {
    bool recording = false;
    unsigned long long operations = 0;
    unsigned long long throwAt = 0;
    ObjectCounts counts[kHostClassCount];
};

// Constant-initialised: ready before any other library's static objects
// are built, and no guard to test on every host operation. The stand-in is
// loaded with the program, never later, so its thread-local block may sit
// in the static one, reached without a call.
#if defined(__ELF__)
[[gnu::tls_model("initial-exec")]]
#endif
constinit thread_local Switches switches;

using OperationCheck = void (*)();
constinit OperationCheck operationCheck = nullptr;

// Touched only while recording.
std::vector<HostCall>& Calls()
{
    thread_local std::vector<HostCall> calls;
    return calls;
}

HostValue Recorded(const Argument& argument)
{
    HostValue value;
    value.kind = argument.kind;
    switch (argument.kind) {
    case HostValue::Kind::Integer:
        value.integer = argument.integer;
        break;
    case HostValue::Kind::Text:
    case HostValue::Kind::Object:
        value.text = argument.text;
        break;
    case HostValue::Kind::List: {
        std::size_t size = 0;
        for (unsigned int i = 0; i < argument.count; ++i) {
            size += std::strlen(argument.texts + size) + 1;
        }
        value.integer = argument.count;
        value.text.assign(argument.texts, size);
        break;
    }
    case HostValue::Kind::Null:
        break;
    }
    return value;
}

// Appended in place: the form of a list may be tens of megabytes.
void AppendForm(std::string& form, const HostValue& value)
{
    switch (value.kind) {
    case HostValue::Kind::Integer:
        form += std::to_string(value.integer);
        return;
    case HostValue::Kind::Text:
        AppendQuoted(form, value.text, kJsonText);
        return;
    case HostValue::Kind::Object:
        form += "<" + value.text + ">";
        return;
    case HostValue::Kind::List: {
        form += '[';
        const std::string_view texts = value.text;
        for (std::size_t at = 0; at < texts.size();) {
            const std::string_view entry = texts.substr(at, texts.find('\0', at) - at);
            form += at != 0 ? ", " : "";
            AppendQuoted(form, entry, kJsonText);
            at += entry.size() + 1;
        }
        form += ']';
        return;
    }
    case HostValue::Kind::Null:
        break;
    }
    form += "null";
}

}  // namespace

std::string TraceForm(const HostValue& value)
{
    std::string form;
    AppendForm(form, value);
    return form;
}

std::string TraceLine(const HostCall& call)
{
    std::string line = call.operation + "(";
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        line += i != 0 ? ", " : "";
        AppendForm(line, call.arguments[i]);
    }
    line += ")";
    if (call.answer) {
        line += " -> ";
        AppendForm(line, *call.answer);
    }
    return line;
}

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
    Calls().clear();
    switches.recording = true;
}

void StopRecording()
{
    switches.recording = false;
}

const std::vector<HostCall>& RecordedCalls()
{
    return Calls();
}

ObjectCounts CountsOf(HostClass hostClass)
{
    return switches.counts[static_cast<int>(hostClass)];
}

long long LiveObjects()
{
    long long live = 0;
    for (const ObjectCounts& counts : switches.counts) {
        live += static_cast<long long>(counts.constructed) - static_cast<long long>(counts.destroyed);
    }
    return live;
}

void ResetCounts()
{
    for (ObjectCounts& counts : switches.counts) {
        counts = ObjectCounts{};
    }
}

void ThrowAtOperation(unsigned long long operationNumber)
{
    switches.throwAt = operationNumber;
    switches.operations = 0;
}

unsigned long long OperationsSoFar()
{
    return switches.operations;
}

namespace {

[[gnu::noinline]] CallNumber Record(const char* operation)
{
    std::vector<HostCall>& calls = Calls();
    calls.push_back(HostCall{operation, {}, std::nullopt});
    return calls.size();
}

[[gnu::noinline]] [[noreturn]] void ThrowOnPurpose(const char* operation)
{
    switches.throwAt = 0;
    throw HostError(switches.operations, operation);
}

bool SwitchNames(unsigned long long operation)
{
    return switches.throwAt != 0 && operation == switches.throwAt;
}

// Kept out of EnterOperation, so that while recording and the switch are off
// it needs no stack frame of its own. While recording, the switch waits for
// the arguments, so that a failing call is recorded whole.
[[gnu::noinline]] CallNumber Instrumented(const char* operation)
{
    if (switches.recording) {
        return Record(operation);
    }
    if (SwitchNames(switches.operations)) {
        ThrowOnPurpose(operation);
    }
    return 0;
}

}  // namespace

void CheckAtEveryOperation(void (*check)())
{
    operationCheck = check;
}

CallNumber EnterOperation(const char* operation)
{
    if (operationCheck != nullptr) {
        operationCheck();
    }
    ++switches.operations;
    if (switches.recording || switches.throwAt != 0) {
        return Instrumented(operation);
    }
    return 0;
}

void NoteArguments(CallNumber call, const Argument* arguments, unsigned int count)
{
    HostCall& recorded = Calls().at(call - 1);
    for (unsigned int i = 0; i < count; ++i) {
        recorded.arguments.push_back(Recorded(arguments[i]));
    }
    if (SwitchNames(switches.operations)) {
        ThrowOnPurpose(recorded.operation.c_str());
    }
}

void NoteAnswer(CallNumber call, const Argument& answer)
{
    std::vector<HostCall>& calls = Calls();
    // A record cleared while the operation ran has no place for the answer.
    if (call <= calls.size()) {
        calls[call - 1].answer = Recorded(answer);
    }
}

void NoteConstructed(HostClass hostClass)
{
    ++switches.counts[static_cast<int>(hostClass)].constructed;
}

void NoteDestroyed(HostClass hostClass, const char* destructor)
{
    ++switches.counts[static_cast<int>(hostClass)].destroyed;
    if (switches.recording) {
        Record(destructor);
    }
}

void NoteReleasedInside(HostClass hostClass)
{
    ++switches.counts[static_cast<int>(hostClass)].destroyed;
}

}  // namespace standin
