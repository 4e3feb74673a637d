// Runs one case many times, as the check, its floor or the hand-written
// check, for bench/callgrind.sh. callgrind collects only inside MeasuredCall
// (--toggle-collect), which leaves out start-up, the warm-up call that binds
// the host's functions, and the text being emptied between calls.
#include "bench/baseline.h"

#include "host/text.h"
#include "simreportcheck/check_sim_report.h"
#include "standin/database.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

// The C linkage keeps the symbol's name unmangled, so that callgrind can be told it as plain
// MeasuredCall, and noinline keeps a real function to enter and leave. In the unnamed namespace
// below it would lose its external linkage.
extern "C" __attribute__((noinline)) int MeasuredCall(SimReportCall call, const BaselineCase* benchCase,
                                                      CkxString* messages)
{
    int warnings = 0;
    KX_SIMULATOR_TYPE checkedType{};
    return call(benchCase->databaseId, nullptr, benchCase->simulatorType, messages, warnings, checkedType);
}

namespace {

const char* const kUsage =
    "usage: simreportcheck_callgrind CASE check|floor|hand-written CALLS\n"
    "       simreportcheck_callgrind --list\n";

// Returns the exit status for wrong usage, so that main can report and leave in one statement.
int Fail(const char* problem, const char* value)
{
    std::fprintf(stderr, "simreportcheck_callgrind: %s: %s\n%s", problem, value, kUsage);
    return 2;
}

// The pointer stays valid until the program ends, because the cases are a static array. Null when
// no case has the name.
const BaselineCase* FindCase(std::string_view name)
{
    for (const BaselineCase& benchCase : BaselineCases()) {
        if (name == benchCase.name) {
            return &benchCase;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    // Tested before the count of arguments, which would refuse a lone --list.
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const BaselineCase& benchCase : BaselineCases()) {
            std::printf("%s\n", benchCase.name);
        }
        return 0;
    }
    if (argc != 4) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const BaselineCase* benchCase = FindCase(argv[1]);
    if (benchCase == nullptr) {
        return Fail("no such case", argv[1]);
    }
    const std::string_view mode = argv[2];
    SimReportCall call = nullptr;
    if (mode == "check") {
        call = CheckSimReport;
    } else if (mode == "floor") {
        // Only the floor differs from case to case, so the case has to be found before the mode is
        // read.
        call = benchCase->floor;
    } else if (mode == "hand-written") {
        call = HandWrittenCheckSimReport;
    } else {
        return Fail("the mode must be check, floor or hand-written", argv[2]);
    }
    const std::string_view callsText = argv[3];
    unsigned long calls = 0;
    const auto [end, error] = std::from_chars(callsText.data(), callsText.data() + callsText.size(), calls);
    // The whole argument must be a number: "12x" converts to 12 but stops at the x and is refused.
    // An empty text, a minus sign or a number too large sets the error, and "0" is caught by the
    // last test.
    if (error != std::errc{} || end != callsText.data() + callsText.size() || calls == 0) {
        return Fail("CALLS must be a positive decimal number", argv[3]);
    }

    RegisterBaselineDatabases();
    CkxString messages;
    int warnings = 0;
    KX_SIMULATOR_TYPE checkedType{};
    // Made straight through the pointer and not through MeasuredCall, so it is not collected. It
    // needs the databases registered above.
    call(benchCase->databaseId, nullptr, benchCase->simulatorType, &messages, warnings, checkedType);
    for (unsigned long i = 0; i < calls; ++i) {
        // Every measured call starts from an empty text, the first one included, since the warm-up
        // may have written to it. The total collected is then that of equal calls and can be
        // divided by CALLS.
        messages.Empty();
        MeasuredCall(call, benchCase, &messages);
    }
    standin::ForgetAllDatabases();
    return 0;
}
