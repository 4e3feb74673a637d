// A host application's check of reports through the installed library, on
// the test SDK: every case of the native build's answers file answered and
// traced alike, every host operation of every case made to fail in turn,
// and the SDK's guard words proven to catch damage.
// Usage: report_checker answers ANSWERS EXAMPLES_DIR
//        report_checker sweep ANSWERS EXAMPLES_DIR
//        report_checker damage

// The SDK's header first: it declares KX_SIMULATOR_TYPE, which the
// library's header then leaves to it.
#include <kxodb/KxDatabase.h>

#include <simreportcheck/check_sim_report.h>

#include "answers.h"
#include "fault_sweep.h"
#include "standin/instrument.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// What checkedType holds before a call: a value that no call writes.
constexpr int kUnwritten = -77;

unsigned int failures = 0;

void Fail(const answers::Answer& test, const std::string& what)
{
    ++failures;
    std::printf("FAIL %.*s, type %d: %s\n", static_cast<int>(test.example.Size()), test.example.begin, test.type,
                what.c_str());
}

struct Answer {
    int result = 0;
    int warnings = 0;
    int checkedType = kUnwritten;
};

// The database is named as the answers name it: by its path from the
// examples' folder, which is the working folder.
Answer Check(const answers::Answer& test, CkxString& messages)
{
    Answer answer;
    auto checkedType = static_cast<KX_SIMULATOR_TYPE>(kUnwritten);
    std::string name(test.example.begin, test.example.end);
    answer.result = CheckSimReport(0, name.data(), static_cast<KX_SIMULATOR_TYPE>(test.type), &messages,
                                   answer.warnings, checkedType);
    answer.checkedType = static_cast<int>(checkedType);
    return answer;
}

// The answer as simcheck prints it with --trace.
std::string Printed(const Answer& answer, const CkxString& messages)
{
    std::string out = answer.result == 1 ? "pass\n" : "fail\n";
    out += "warnings: " + std::to_string(answer.warnings) + "\n";
    out += "checked type: " +
           (answer.checkedType == kUnwritten ? std::string("none") : std::to_string(answer.checkedType));
    out += "\n";
    out.append(messages.GetText(), messages.GetTextLength());
    out += "trace:\n";
    for (const standin::HostCall& call : standin::RecordedCalls()) {
        out += "  " + standin::TraceLine(call) + "\n";
    }
    return out;
}

void CompareAnswer(const answers::Answer& test)
{
    CkxString messages;
    standin::StartRecording();
    const Answer answer = Check(test, messages);
    standin::StopRecording();
    const std::string printed = Printed(answer, messages);
    if (!test.output.Equals(printed.data(), printed.size())) {
        std::printf("--- the native build answered:\n%.*s--- this one:\n%s---\n", static_cast<int>(test.output.Size()),
                    test.output.begin, printed.c_str());
        Fail(test, "answers differ");
    }
}

struct SweptCase {
    const answers::Answer* test;

    void Prepare() {}
    int Call()
    {
        CkxString messages;
        return Check(*test, messages).result;
    }
    void Finish() {}
    unsigned long long ForeignReleases() { return 0; }
    void Found(const faultsweep::Finding& finding)
    {
        Fail(*test, "after a fault at operation " + std::to_string(finding.fault) + ": " + finding.what + " (" +
                        std::to_string(finding.count) + ")");
    }
};

// The guards are alive: checked at the operations of the run, and every
// guarded object made has been released.
void ExpectGuardsChecked()
{
    if (KxGuardChecks() == 0) {
        ++failures;
        std::printf("FAIL the test SDK never checked its guard words\n");
    }
    if (KxLiveGuards() != 0) {
        ++failures;
        std::printf("FAIL %u guard words still alive: host objects were not released\n", KxLiveGuards());
    }
    std::printf("%llu checks of every guard word, none damaged\n", KxGuardChecks());
}

// A guard overwritten as a caller with another layout would: the next
// operation must stop the program.
int DamageAGuard()
{
    CkxString text("a text");
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&text);
    std::memset(bytes + sizeof text - sizeof(unsigned long long), 0x5a, sizeof(unsigned long long));
    text += " and more";
    std::printf("the damaged guard word went unnoticed\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "damage" && argc == 2) {
        return DamageAGuard();
    }
    if ((mode != "answers" && mode != "sweep") || argc != 4) {
        std::fprintf(stderr, "usage: report_checker answers|sweep ANSWERS EXAMPLES_DIR | report_checker damage\n");
        return 2;
    }
    std::ifstream file(argv[2], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file) {
        std::fprintf(stderr, "report_checker: cannot read %s\n", argv[2]);
        return 2;
    }
    std::filesystem::current_path(argv[3]);

    const char* at = text.data();
    const char* const end = at + text.size();
    answers::Answer test;
    const char* error = nullptr;
    unsigned int cases = 0;
    unsigned long long swept = 0;
    while (answers::Next(at, end, test, error)) {
        if (mode == "answers") {
            CompareAnswer(test);
        } else {
            SweptCase sweptCase{&test};
            swept += faultsweep::Sweep<standin::HostError, SweptCase>(sweptCase).Run();
        }
        ++cases;
    }
    if (error != nullptr || cases == 0) {
        std::fprintf(stderr, "report_checker: %s at byte %zu: %s\n", argv[2],
                     static_cast<std::size_t>(at - text.data()), error != nullptr ? error : "no cases");
        return 2;
    }
    if (mode == "answers") {
        std::printf("%u cases compared with the native build's answers\n", cases);
    } else if (swept == 0) {
        ++failures;
        std::printf("FAIL the sweep made no host operation fail\n");
    } else {
        std::printf("%llu faults swept over %u cases\n", swept, cases);
    }
    ExpectGuardsChecked();
    if (failures != 0) {
        std::printf("%u failures\n", failures);
        return 1;
    }
    std::printf("all passed\n");
    return 0;
}
