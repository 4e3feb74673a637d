// simcheck: checks a report database from the command line, calling the
// library exactly as a host application does.
#include "arguments.h"
#include "output.h"

#include "entry/check_sim_report.h"
#include "host/text.h"
#include "standin/document.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#  include <fcntl.h>
#  include <io.h>
#endif

namespace {

constexpr int kExitPass = 0;
constexpr int kExitFail = 1;
constexpr int kExitBadInput = 2;

// Never written by the library, which writes only the types 0 to 7.
constexpr auto kNotWritten = static_cast<KX_SIMULATOR_TYPE>(-1);

constexpr const char* kUsage =
    "Usage: simcheck --type TYPE [--json] DATABASE\n"
    "       simcheck --help | --version\n"
    "\n"
    "Checks the report database DATABASE (a JSON database document) for the\n"
    "simulator TYPE, as a host application does before importing a report.\n"
    "\n"
    "  --type TYPE  a decimal 32-bit integer, or varno (1), dorvik (3),\n"
    "               rundo (4) or tesvan (5)\n"
    "  --json       print one JSON object on one line instead\n"
    "  --help       print this help\n"
    "  --version    print the version\n"
    "\n"
    "Prints pass or fail, the warning flag, the checked type (none when it was\n"
    "not written) and the library's messages.\n"
    "Exit status: 0 pass, 1 fail, 2 bad command line or database document.\n";

void Write(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

int Refuse(const std::string& problem)
{
    const std::string line = "simcheck: " + OneLine(problem) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return kExitBadInput;
}

CheckOutcome RunCheck(const Arguments& arguments)
{
    // The library takes the name as a writable text.
    std::string databaseName = arguments.database;
    CkxString messages;
    int warnings = 0;
    KX_SIMULATOR_TYPE checkedType = kNotWritten;
    CheckOutcome outcome;
    outcome.result = CheckSimReport(0, databaseName.data(), static_cast<KX_SIMULATOR_TYPE>(arguments.type), &messages,
                                    warnings, checkedType);
    outcome.warnings = warnings;
    if (checkedType != kNotWritten) {
        outcome.checkedType = static_cast<int>(checkedType);
    }
    outcome.messages.assign(messages.GetText(), messages.GetTextLength());
    return outcome;
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Line feeds only, byte for byte, as on every other system.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    Arguments arguments;
    try {
        arguments = ParseArguments(words);
    } catch (const UsageError& error) {
        return Refuse(std::string(error.what()) + " (see simcheck --help)");
    }
    if (arguments.help) {
        Write(kUsage);
        return kExitPass;
    }
    if (arguments.version) {
        Write("simcheck " SIMCHECK_VERSION "\n");
        return kExitPass;
    }
    // Bad input is reported here, by the same loader the database uses,
    // before the library sees the database.
    try {
        standin::LoadDocument(arguments.database);
    } catch (const standin::DocumentError& error) {
        return Refuse(arguments.database + ": " + error.what());
    }
    const CheckOutcome outcome = RunCheck(arguments);
    Write(arguments.json ? FormatJson(outcome) : FormatPlain(outcome));
    return outcome.result == 1 ? kExitPass : kExitFail;
}
