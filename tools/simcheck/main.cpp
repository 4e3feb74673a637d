// simcheck: checks a report database from the command line, calling the
// library exactly as a host application does.
#include "tools/simcheck/arguments.h"
#include "tools/simcheck/output.h"

#include "checkers/registry.h"
#include "host/text.h"
#include "simreportcheck/check_sim_report.h"
#include "standin/database.h"
#include "standin/document.h"
#include "standin/instrument.h"
#include "tools/simulator_words.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#  include "standin/windows_errors.h"

#  include <fcntl.h>
#  include <io.h>
#  include <windows.h>
#else
#  include <csignal>

#  include <poll.h>
#  include <unistd.h>
#endif

namespace {

constexpr int kExitPass = 0;
constexpr int kExitFail = 1;
constexpr int kExitBadInput = 2;

// Never written by the library, which writes only the types 0 to 7.
constexpr auto kNotWritten = static_cast<KX_SIMULATOR_TYPE>(-1);

std::string Usage()
{
    std::string words;
    for (const simulator_words::SimulatorWord& entry : simulator_words::kSimulatorWords) {
        words +=
            std::string(words.empty() ? "" : ", ") + std::string(entry.word) + " (" + std::to_string(entry.type) + ")";
    }
    std::string usage =
        "Usage: simcheck --type TYPE [--json] [--trace] DATABASE\n"
        "       simcheck -h | --help | --version\n"
        "\n"
        "Checks the report database DATABASE (a JSON database document, or - for\n"
        "standard input) for the simulator TYPE, as a host application does before\n"
        "importing a report.\n"
        "\n"
        "  --type TYPE  a decimal 32-bit integer, or one of\n";
    usage += "               " + words + "\n";
    usage +=
        "  --json       print one JSON object on one line instead\n"
        "  --trace      also list the host operations that the library called\n"
        "  -h, --help   print this help\n"
        "  --version    print the version\n"
        "\n"
        "Prints pass or fail, the warning flag, the checked type (none when it was\n"
        "not written) and the library's messages.\n"
        "Exit status: 0 pass, 1 fail, 2 bad command line or database document, or\n"
        "output that cannot be written.\n";
    return usage;
}

void Say(const std::string& problem)
{
    const std::string line = "simcheck: " + OneLine(problem) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

int Refuse(const std::string& problem)
{
    Say(problem);
    return kExitBadInput;
}

// A fail that standard output leaves unexplained gets a line on standard
// error; standard output stays as it is.
void HintAtFail(const Arguments& arguments, const CheckOutcome& outcome)
{
    if (arguments.type < 0 || arguments.type >= checks::kTypeCount) {
        Say("type " + std::to_string(arguments.type) + " is not a known simulator type (0 to " +
            std::to_string(checks::kTypeCount - 1) + ")");
    } else if (outcome.messages.empty() && !arguments.trace) {
        Say("the check failed without a message; --trace shows why");
    }
}

#ifdef _WIN32
// 0, or what stopped the write, in the C library's terms.
int WriteAll(std::string_view text)
{
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == INVALID_HANDLE_VALUE || output == nullptr) {
        return EBADF;
    }
    while (!text.empty()) {
        // Pieces of at most 64 KiB, which a console also takes whole.
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min<std::size_t>(text.size(), std::size_t{1} << 16));
        if (WriteFile(output, text.data(), size, &written, nullptr) == 0) {
            return standin::ErrnoOfWindowsError(GetLastError());
        }
        text.remove_prefix(written);
    }
    return 0;
}
#else
int WriteAll(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = write(1, text.data(), text.size());
        if (written >= 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A non-blocking standard output is waited for.
            pollfd ready{1, POLLOUT, 0};
            poll(&ready, 1, -1);
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}
#endif

std::string WriteProblem(int error)
{
    return error == EPIPE ? "the reader closed the pipe" : std::generic_category().message(error);
}

// Standard output, gathered whole and written at the end: running out of
// memory while printing then leaves nothing half-written. A full disk or a
// closed standard output or pipe is an error of its own, not a silent
// success; what was written before it stays.
class StandardOutput {
public:
    void Write(std::string_view text) { pending_.append(text); }

    int Finish(int status)
    {
        const int error = WriteAll(pending_);
        if (error != 0) {
            return Refuse("cannot write the output: " + WriteProblem(error));
        }
        return status;
    }

private:
    std::string pending_;
};

int Write(std::string_view text, int status)
{
    StandardOutput output;
    output.Write(text);
    return output.Finish(status);
}

// What simcheck was doing when memory ran out; thrown in place of
// std::bad_alloc, and allocating nothing itself.
struct OutOfMemory {
    const char* doing;
};

template <typename Step>
auto Doing(const char* doing, const Step& step)
{
    try {
        return step();
    } catch (const std::bad_alloc&) {
        throw OutOfMemory{doing};
    }
}

#ifdef _WIN32
bool StandardInputIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

constexpr const char* kEndOfTerminalInput = "Ctrl-Z then Enter";
#else
bool StandardInputIsTerminal()
{
    return isatty(0) != 0;
}

constexpr const char* kEndOfTerminalInput = "Ctrl-D";
#endif

std::string ReadInput(const std::string& database)
{
    if (database != "-") {
        return standin::ReadDocumentFile(database);
    }
    // A command that waits without a word looks hung.
    if (StandardInputIsTerminal()) {
        Say(std::string("reading the document from the terminal; end it with ") + kEndOfTerminalInput);
    }
    return standin::ReadStandardInput();
}

// Reads the document once, with the stand-in's loader.
standin::StoredDocumentPtr LoadForTheCall(const std::string& database)
{
    const std::string bytes = Doing("reading the document", [&] { return ReadInput(database); });
    return Doing("storing the document", [&] { return standin::ReadDocument(bytes); });
}

CheckOutcome RunCheck(const Arguments& arguments)
{
    // The library takes the name as a writable text.
    std::string databaseName = arguments.database;
    CkxString messages;
    int warnings = 0;
    KX_SIMULATOR_TYPE checkedType = kNotWritten;
    CheckOutcome outcome;
    // Recording covers the call alone: simcheck's own host calls, such as
    // making and reading the text object, stay out of the trace.
    if (arguments.trace) {
        standin::StartRecording();
    }
    outcome.result = CheckSimReport(0, databaseName.data(), static_cast<KX_SIMULATOR_TYPE>(arguments.type), &messages,
                                    warnings, checkedType);
    if (arguments.trace) {
        standin::StopRecording();
        outcome.trace = &standin::RecordedCalls();
    }
    outcome.warnings = warnings;
    if (checkedType != kNotWritten) {
        outcome.checkedType = static_cast<int>(checkedType);
    }
    outcome.messages.assign(messages.GetText(), messages.GetTextLength());
    return outcome;
}

int Run(const std::vector<std::string>& words)
{
    const std::vector<std::string_view> views(words.begin(), words.end());
    Arguments arguments;
    try {
        arguments = ParseArguments(views);
    } catch (const UsageError& error) {
        return Refuse(std::string(error.what()) + " (see simcheck --help)");
    }
    if (arguments.help) {
        return Write(Usage(), kExitPass);
    }
    if (arguments.version) {
        return Write("simcheck " SIMCHECK_VERSION ", with simreportcheck's " SIMCHECK_EDITION
                     ", host SDK fingerprint " SIMCHECK_HOST_SDK_FINGERPRINT "\n",
                     kExitPass);
    }
    standin::StoredDocumentPtr document;
    try {
        document = LoadForTheCall(arguments.database);
    } catch (const standin::DocumentError& error) {
        return Refuse(ShortName(arguments.database) + ": " + error.what());
    }
    const CheckOutcome outcome = Doing("checking the document", [&] {
        // The library opens the database by the name it is given; the
        // stand-in answers from the document held under it, not the file.
        const standin::HeldDocument held(arguments.database, document);
        return RunCheck(arguments);
    });
    StandardOutput output;
    const Writer write = [&output](std::string_view text) { output.Write(text); };
    Doing("printing the result", [&] {
        if (arguments.json) {
            WriteJson(outcome, write);
        } else {
            WritePlain(outcome, write);
        }
    });
    const int status = output.Finish(outcome.result == 1 ? kExitPass : kExitFail);
    if (status == kExitFail) {
        HintAtFail(arguments, outcome);
    }
    return status;
}

// Running out of memory is a refusal in one line, never an abort.
int RunWithinMemory(const std::vector<std::string>& words)
{
    try {
        return Run(words);
    } catch (const OutOfMemory& error) {
        return Refuse(std::string("out of memory while ") + error.doing);
    } catch (const std::bad_alloc&) {
        return Refuse("out of memory");
    }
}

}  // namespace

#ifdef _WIN32
namespace {

// UTF-16 from the system, UTF-8 inside; an argument that is not valid
// UTF-16 (a lone surrogate) has no UTF-8 form.
bool ToUtf8(const wchar_t* wide, std::string& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return false;
    }
    text.assign(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back();
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    // Line feeds only, byte for byte, as on every other system (standard
    // output is written past the C library).
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        std::string word;
        if (!ToUtf8(argv[i], word)) {
            return Refuse("argument " + std::to_string(i) + " is not valid Unicode (see simcheck --help)");
        }
        words.push_back(word);
    }
    return RunWithinMemory(words);
}
#else
int main(int argc, char** argv)
{
    // A closed pipe on standard output, or one past the file-size limit, is
    // a write error with a message, as on Windows, not the end of the
    // command.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    return RunWithinMemory(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
