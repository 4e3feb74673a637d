// The MSVC-ABI DLL under test through its one export, as an MSVC-built host
// calls it: every case of the native build's answers file (result, warning
// flag, checked type, messages and the number of host operations), the
// fault sweep over each, and the call without a database name or text.
// Usage: abi_test ANSWERS
#include "tests/msvc/example_databases.h"
#include "tests/msvc/print.h"
#include "tests/support/answers.h"
#include "tests/support/fault_sweep.h"

#include "host/text.h"
#include "simreportcheck/check_sim_report.h"
#include "standin/msvc/c_runtime.h"
#include "standin/msvc/database.h"
#include "standin/msvc/instrument.h"

using standin::HostClass;

namespace {

constexpr unsigned int kDatabaseId = 1;
// Neither 0 nor a value Call starts from, so CheckAbsentArguments can tell a call that left the
// warnings alone from one that reset them to 0.
constexpr int kUntouchedWarnings = -5;
// What checkedType holds before a call: a value that no call writes.
constexpr int kUnwritten = -77;

// Counted over the whole run, so one failed case does not hide the later ones; main turns any
// count but 0 into exit status 1.
unsigned int failures = 0;

// The example's name as a C string, for printing.
struct Name {
    char text[256];
};

Name NameOf(const answers::Answer& answer)
{
    Name name{};
    // A name that would not fit with its terminator is printed as an empty one, not cut: 255 bytes
    // are copied whole, 256 give size 0.
    const unsigned long long size = answer.example.Size() < sizeof name.text ? answer.example.Size() : 0;
    memcpy(name.text, answer.example.begin, size);
    name.text[size] = '\0';
    return name;
}

void Fail(const answers::Answer& answer, const char* what)
{
    ++failures;
    Print("FAIL %s, type %d: %s\n", NameOf(answer).text, answer.type, what);
}

// Null when the table has no example of that name. The answer's name is a range of bytes, so it is
// compared by length and content, not as a C string.
const msvcstandin::DatabaseData* DatabaseOf(const answers::Answer& answer)
{
    for (unsigned int i = 0; i < kExampleDatabaseCount; ++i) {
        if (answer.example.Equals(kExampleDatabases[i].example, strlen(kExampleDatabases[i].example))) {
            return kExampleDatabases[i].database;
        }
    }
    return nullptr;
}

struct Called {
    int result;
    int warnings;
    int checkedType;
};

// Passes no database name, so the library can find the database only by kDatabaseId, under which
// main must have registered it. An exception of the host passes through to the caller.
Called Call(int type, CkxString* messages)
{
    int warnings = 0;
    auto checkedType = static_cast<KX_SIMULATOR_TYPE>(kUnwritten);
    const int result =
        CheckSimReport(kDatabaseId, nullptr, static_cast<KX_SIMULATOR_TYPE>(type), messages, warnings, checkedType);
    return {result, warnings, static_cast<int>(checkedType)};
}

// The case once, against its answer.
void CompareWithAnswer(const answers::Answer& answer)
{
    CkxString messages;
    // Reset after messages is built, so that the count read below starts with the call itself. The
    // fault is switched off here too, so that one still set by an earlier sweep cannot reach this
    // call.
    standin::ResetCounts();
    standin::ThrowAtOperation(0);
    Called called{};
    try {
        called = Call(answer.type, &messages);
    } catch (...) {
        Fail(answer, "threw with no fault set");
        return;
    }
    // Read before the comparisons, whose own use of messages must not add to the count.
    const unsigned long long operations = standin::OperationsSoFar();
    if (called.result != answer.result) {
        Print("  result %d, native %d\n", called.result, answer.result);
        Fail(answer, "result differs");
    }
    if (called.warnings != answer.warnings) {
        Print("  warnings %d, native %d\n", called.warnings, answer.warnings);
        Fail(answer, "warnings differ");
    }
    // Where the native call wrote no type, the starting value must still be there: -77 passes, and
    // even a type equal to the native variable's content fails.
    if (called.checkedType != (answer.typeWritten ? answer.checkedType : kUnwritten)) {
        Print("  checked type %d, native %s %d\n", called.checkedType, answer.typeWritten ? "" : "none",
              answer.checkedType);
        Fail(answer, "checked type differs");
    }
    if (!answer.messages.Equals(messages.GetText(), strlen(messages.GetText()))) {
        Print("  messages:\n%s\n", messages.GetText());
        Fail(answer, "messages differ");
    }
    if (operations != answer.operations) {
        Print("  %llu host operations, native %llu\n", operations, answer.operations);
        Fail(answer, "host operations differ");
    }
}

// The adapter through which the fault sweep runs one case. It needs no preparation, as the
// database stays registered from main, and it only points at main's answer, which the next case
// overwrites.
struct SweptCase {
    const answers::Answer* answer;

    void Prepare() {}
    int Call()
    {
        // Local to each run, so it is destroyed on return and also when an injected fault leaves
        // the call as an exception.
        CkxString messages;
        // The leading :: is needed, as a plain Call would name this member, which takes no
        // arguments.
        return ::Call(answer->type, &messages).result;
    }
    void Finish() {}
    unsigned long long ForeignReleases() { return msvcstandin::ForeignReleases(); }
    void Found(const faultsweep::Finding& finding)
    {
        ++failures;
        Print("FAIL %s, type %d, after a fault at operation %llu: %s (%lld)\n", NameOf(*answer).text, answer->type,
              finding.fault, finding.what, finding.count);
    }
};

// Without a database name and a text the call answers 0 and does nothing.
void CheckAbsentArguments()
{
    // Reset once, before the loop, so the checks after it cover all nine calls together.
    standin::ResetCounts();
    standin::ThrowAtOperation(0);
    for (int type = 0; type <= 8; ++type) {
        int warnings = kUntouchedWarnings;
        auto checkedType = static_cast<KX_SIMULATOR_TYPE>(kUnwritten);
        const int result =
            CheckSimReport(kDatabaseId, nullptr, static_cast<KX_SIMULATOR_TYPE>(type), nullptr, warnings, checkedType);
        if (result != 0 || warnings != kUntouchedWarnings || checkedType != kUnwritten) {
            ++failures;
            Print("FAIL no name and no text, type %d: answered %d, warnings %d, checked type %d\n", type, result,
                  warnings, static_cast<int>(checkedType));
        }
    }
    if (standin::OperationsSoFar() != 0) {
        ++failures;
        Print("FAIL no name and no text: %llu host operations\n", standin::OperationsSoFar());
    }
    // Looked at class by class, so that a failure names the kind of object that was made.
    for (int i = 0; i < standin::kHostClassCount; ++i) {
        if (standin::CountsOf(static_cast<HostClass>(i)).constructed != 0) {
            ++failures;
            Print("FAIL no name and no text: a %s was made\n", msvcstandin::HostClassName(static_cast<HostClass>(i)));
        }
    }
}

// The whole file, or null.
char* ReadAll(const char* path, unsigned long long& size)
{
    // Binary mode keeps line ends as they are on disk, so sizes and the byte positions in error
    // messages match the file. The caller frees the buffer, which has no terminator and is bounded
    // by size alone.
    RuntimeFile* file = fopen(path, "rb");
    if (file == nullptr) {
        return nullptr;
    }
    size = 0;
    unsigned long long room = 1 << 16;
    char* text = static_cast<char*>(malloc(room));
    // got starts at 1 only to enter the loop.
    for (size_t got = 1; text != nullptr && got != 0;) {
        // Growing before the read keeps the requested length above 0, so a 0 from fread cannot
        // mean just a full buffer. A file of exactly 65536 bytes fills the first buffer, doubles
        // it to 131072, then reads 0 and ends.
        if (size == room) {
            room *= 2;
            text = static_cast<char*>(realloc(text, room));
            if (text == nullptr) {
                break;
            }
        }
        got = fread(text + size, 1, room - size, file);
        size += got;
    }
    fclose(file);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        Print("usage: abi_test ANSWERS\n");
        return 2;
    }
    unsigned long long size = 0;
    char* const text = ReadAll(argv[1], size);
    if (text == nullptr) {
        Print("FAIL cannot read the answers %s\n", argv[1]);
        return 2;
    }
    // Next moves this forward through the text, so after an error it also gives the byte position
    // to print.
    const char* at = text;
    const char* const end = text + size;
    answers::Answer answer;
    const char* error = nullptr;
    unsigned int cases = 0;
    unsigned long long faults = 0;
    while (answers::Next(at, end, answer, error)) {
        const msvcstandin::DatabaseData* database = DatabaseOf(answer);
        if (database == nullptr) {
            Fail(answer, "no such example database");
            continue;
        }
        // Must come before both steps below, as they reach the database through this id.
        msvcstandin::RegisterDatabase(kDatabaseId, database);
        CompareWithAnswer(answer);
        SweptCase swept{&answer};
        faults += faultsweep::Sweep<msvcstandin::HostError, SweptCase>(swept).Run();
        ++cases;
    }
    // Next returns false at the end and on an error alike, and only error tells them apart. No
    // cases at all is a failure too, so an empty answers file, or one whose examples are all
    // unknown, cannot pass.
    if (error != nullptr || cases == 0) {
        Print("FAIL %s at byte %llu: %s\n", argv[1], static_cast<unsigned long long>(at - text),
              error != nullptr ? error : "no cases");
        return 1;
    }
    Print("%u cases compared with the native answers\n", cases);
    CheckAbsentArguments();
    Print("%llu faults swept over %u cases\n", faults, cases);
    free(text);
    if (failures != 0) {
        Print("%u failures\n", failures);
        return 1;
    }
    Print("all passed\n");
    return 0;
}
