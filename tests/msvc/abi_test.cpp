// The MSVC-ABI DLL under test through its one export, as an MSVC-built host
// calls it: every example case against what the native library answered,
// every host operation of every case made to fail in turn, and the call
// without a database name or text.
#include "tests/msvc/example_cases.h"
#include "tests/msvc/print.h"

#include "host/text.h"
#include "simreportcheck/check_sim_report.h"
#include "standin/msvc/c_runtime.h"
#include "standin/msvc/database.h"
#include "standin/msvc/instrument.h"

using standin::HostClass;

namespace {

constexpr unsigned int kDatabaseId = 1;
constexpr int kUntouchedWarnings = -5;
constexpr int kTypes[] = {1, 3, 4, 5, 0, 8};

unsigned int failures = 0;

void Fail(const ExampleCase& test, const char* what)
{
    ++failures;
    Print("FAIL %s, type %d: %s\n", test.example, test.type, what);
}

struct Answer {
    int result;
    int warnings;
    int checkedType;
};

Answer Call(const ExampleCase& test, CkxString* messages)
{
    int warnings = 0;
    auto checkedType = static_cast<KX_SIMULATOR_TYPE>(kUnwrittenType);
    const int result = CheckSimReport(kDatabaseId, nullptr, static_cast<KX_SIMULATOR_TYPE>(test.type), messages,
                                      warnings, checkedType);
    return {result, warnings, static_cast<int>(checkedType)};
}

// Every host object the call made has been released.
void ExpectNothingAlive(const ExampleCase& test, const char* when)
{
    for (int i = 0; i < standin::kHostClassCount; ++i) {
        const auto hostClass = static_cast<HostClass>(i);
        const standin::ObjectCounts counts = standin::CountsOf(hostClass);
        const auto live = static_cast<long long>(counts.constructed - counts.destroyed);
        if (live != 0) {
            ++failures;
            Print("FAIL %s, type %d, %s: %lld %s left alive\n", test.example, test.type, when, live,
                  msvcstandin::HostClassName(hostClass));
        }
    }
}

// Answers the number of host operations that the call made.
unsigned long long CheckExample(const ExampleCase& test)
{
    msvcstandin::RegisterDatabase(kDatabaseId, test.database);
    const unsigned long long released = msvcstandin::ForeignReleases();
    CkxString messages;
    standin::ResetCounts();
    standin::ThrowAtOperation(0);
    Answer answer{};
    try {
        answer = Call(test, &messages);
    } catch (...) {
        Fail(test, "threw with no fault set");
        return 0;
    }
    if (answer.result != test.result) {
        Print("  result %d, native %d\n", answer.result, test.result);
        Fail(test, "result differs");
    }
    if (answer.warnings != test.warnings) {
        Print("  warnings %d, native %d\n", answer.warnings, test.warnings);
        Fail(test, "warnings differ");
    }
    if (answer.checkedType != test.checkedType) {
        Print("  checked type %d, native %d\n", answer.checkedType, test.checkedType);
        Fail(test, "checked type differs");
    }
    if (strcmp(messages.GetText(), test.messages) != 0) {
        Print("  messages:\n%s\n  native:\n%s\n", messages.GetText(), test.messages);
        Fail(test, "messages differ");
    }
    const unsigned long long operations = standin::OperationsSoFar();
    ExpectNothingAlive(test, "after the call");
    if (msvcstandin::ForeignReleases() != released) {
        Fail(test, "the library released the database's own object");
    }
    return operations;
}

// The `fault`-th host operation throws: the exception must reach us as
// thrown, with everything the call made released and no host call after it.
void CheckFault(const ExampleCase& test, unsigned long long fault)
{
    const unsigned long long released = msvcstandin::ForeignReleases();
    CkxString messages;
    standin::ResetCounts();
    standin::ThrowAtOperation(fault);
    bool caught = false;
    try {
        Call(test, &messages);
    } catch (const msvcstandin::HostError& error) {
        caught = true;
        if (error.OperationNumber() != fault) {
            Print("  operation %llu threw, not %llu\n", error.OperationNumber(), fault);
            Fail(test, "the host error changed on its way");
        }
    } catch (...) {
        caught = true;
        Print("  fault at operation %llu\n", fault);
        Fail(test, "an exception of another type arrived");
    }
    if (!caught) {
        Print("  fault at operation %llu\n", fault);
        Fail(test, "the host error did not reach the caller");
    }
    ExpectNothingAlive(test, "after a fault");
    if (msvcstandin::OperationsAfterFault() != 0) {
        Print("  fault at operation %llu, then %s\n", fault, msvcstandin::FirstOperationAfterFault());
        Fail(test, "host operations after the fault");
    }
    if (msvcstandin::ForeignReleases() != released) {
        Print("  fault at operation %llu\n", fault);
        Fail(test, "the library released the database's own object");
    }
    // Disarmed only now: this also clears the record of what followed the fault.
    standin::ThrowAtOperation(0);
}

// The case as the native library answered it, then every host operation of
// the call in turn, up to its last, made to fail. Answers how many failed.
unsigned long long CheckCase(const ExampleCase& test)
{
    const unsigned long long operations = CheckExample(test);
    for (unsigned long long fault = 1; fault <= operations; ++fault) {
        CheckFault(test, fault);
    }
    return operations;
}

// Without a database name and a text the call answers 0 and does nothing.
void CheckAbsentArguments()
{
    standin::ResetCounts();
    standin::ThrowAtOperation(0);
    for (const int type : kTypes) {
        int warnings = kUntouchedWarnings;
        auto checkedType = static_cast<KX_SIMULATOR_TYPE>(kUnwrittenType);
        const int result =
            CheckSimReport(kDatabaseId, nullptr, static_cast<KX_SIMULATOR_TYPE>(type), nullptr, warnings, checkedType);
        if (result != 0 || warnings != kUntouchedWarnings || checkedType != kUnwrittenType) {
            ++failures;
            Print("FAIL no name and no text, type %d: answered %d, warnings %d, checked type %d\n", type, result,
                  warnings, static_cast<int>(checkedType));
        }
    }
    if (standin::OperationsSoFar() != 0) {
        ++failures;
        Print("FAIL no name and no text: %llu host operations\n", standin::OperationsSoFar());
    }
    for (int i = 0; i < standin::kHostClassCount; ++i) {
        if (standin::CountsOf(static_cast<HostClass>(i)).constructed != 0) {
            ++failures;
            Print("FAIL no name and no text: a %s was made\n", msvcstandin::HostClassName(static_cast<HostClass>(i)));
        }
    }
}

}  // namespace

int main(int, char**)
{
    if (kExampleCaseCount == 0) {
        Print("FAIL no example cases\n");
        return 1;
    }
    unsigned long long faults = 0;
    for (unsigned int i = 0; i < kExampleCaseCount; ++i) {
        faults += CheckCase(kExampleCases[i]);
    }
    Print("%u example cases compared with the native library\n", kExampleCaseCount);
    CheckAbsentArguments();
    Print("%llu faults swept over %u cases\n", faults, kExampleCaseCount);
    if (failures != 0) {
        Print("%u failures\n", failures);
        return 1;
    }
    Print("all passed\n");
    return 0;
}
