// Feeds simcheck through what a shell cannot make, Windows pipes and a file
// another program holds, and passes when simcheck ends with STATUS and what
// it printed (standard output and error together) holds TEXT:
//   pipe_feeder SIMCHECK TYPE STATUS TEXT MODE [ARGUMENT...]
// where MODE [ARGUMENT...] is one of
//   named NAME DOCUMENT  a named pipe \\.\pipe\NAME, given as DATABASE
//   nowait DOCUMENT      standard input a pipe in non-blocking mode that
//                        runs dry while simcheck reads
//   messages-named       a message-mode named pipe given as DATABASE, and
//   messages-input       as standard input: a document in three messages,
//                        the first over 64 KiB, the second empty
//   busy DOCUMENT        a named pipe whose one instance serves another
//                        client, and a second one half a second later
//   busy-forever         one whose one instance stays busy
//   unshared DOCUMENT    a copy of DOCUMENT held open without sharing
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// One minute for each single wait: for simcheck to open the named pipe, and for it to end after
// its output has closed.
constexpr DWORD kWaitMilliseconds = 60000;

// A file that cannot be opened gives an empty string, just as an empty file does; main refuses
// both.
std::string ReadFileBytes(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string PipeName(const std::string& name)
{
    return "\\\\.\\pipe\\" + name;
}

std::string UniquePipeName()
{
    return PipeName("simcheck-test-" + std::to_string(GetCurrentProcessId()));
}

int Fail(const char* what)
{
    std::fprintf(stderr, "pipe_feeder: %s (Windows error %lu)\n", what, GetLastError());
    return 1;
}

struct Expected {
    std::string type;
    unsigned long status = 0;
    std::string text;
};

struct Child {
    PROCESS_INFORMATION process{};
    HANDLE output = nullptr;  // the read end of its standard output and error
};

// Starts simcheck with `input` as standard input (null: none), its standard
// output and error into one pipe of ours.
bool Start(const std::string& simcheck, const Expected& expected, const std::string& database, HANDLE input,
           Child& child)
{
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outputWrite = nullptr;
    if (CreatePipe(&child.output, &outputWrite, &inherited, 0) == 0) {
        return false;
    }
    SetHandleInformation(child.output, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = outputWrite;
    startup.hStdError = outputWrite;
    std::string line = "\"" + simcheck + "\" --type " + expected.type + " \"" + database + "\"";
    const BOOL started =
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child.process);
    CloseHandle(outputWrite);
    return started != 0;
}

// Waits for simcheck, prints what it printed, and passes when it ended as
// expected.
int Finish(Child& child, const Expected& expected)
{
    std::string output;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(child.output, buffer, sizeof buffer, &got, nullptr) != 0 && got > 0) {
        output.append(buffer, got);
    }
    if (WaitForSingleObject(child.process.hProcess, kWaitMilliseconds) != WAIT_OBJECT_0) {
        TerminateProcess(child.process.hProcess, 1);
        return Fail("simcheck did not end");
    }
    DWORD status = 1;
    GetExitCodeProcess(child.process.hProcess, &status);
    std::fwrite(output.data(), 1, output.size(), stdout);
    if (status != expected.status || output.find(expected.text) == std::string::npos) {
        std::fprintf(stderr, "pipe_feeder: simcheck ended with status %lu, expected %lu and \"%s\"\n", status,
                     expected.status, expected.text.c_str());
        return 1;
    }
    return 0;
}

// Writes each message whole to an overlapped pipe, the next only once
// simcheck has read it: an empty message then finds nothing else to read.
bool WriteMessages(HANDLE pipe, const std::vector<std::string>& messages)
{
    OVERLAPPED writing{};
    writing.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    for (const std::string& message : messages) {
        DWORD written = 0;
        if (WriteFile(pipe, message.data(), static_cast<DWORD>(message.size()), nullptr, &writing) == 0 &&
            GetLastError() != ERROR_IO_PENDING) {
            return false;
        }
        if (GetOverlappedResult(pipe, &writing, &written, TRUE) == 0 || written != message.size() ||
            FlushFileBuffers(pipe) == 0) {
            return false;
        }
    }
    CloseHandle(writing.hEvent);
    return true;
}

// Waits for simcheck to open the pipe, or to end without opening it.
bool AwaitClient(HANDLE pipe, const Child& child)
{
    OVERLAPPED connecting{};
    connecting.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (ConnectNamedPipe(pipe, &connecting) != 0 || GetLastError() != ERROR_IO_PENDING) {
        return GetLastError() == ERROR_PIPE_CONNECTED;
    }
    const HANDLE waits[] = {connecting.hEvent, child.process.hProcess};
    if (WaitForMultipleObjects(2, waits, FALSE, kWaitMilliseconds) == WAIT_OBJECT_0) {
        return true;
    }
    DWORD ignored = 0;
    CancelIoEx(pipe, &connecting);
    GetOverlappedResult(pipe, &connecting, &ignored, TRUE);
    return false;
}

HANDLE MakePipe(const std::string& name, DWORD type, DWORD instances)
{
    return CreateNamedPipeA(name.c_str(), PIPE_ACCESS_OUTBOUND | FILE_FLAG_OVERLAPPED, type | PIPE_WAIT, instances,
                            65536, 65536, 0, nullptr);
}

// Serves `messages` to simcheck, which opens the pipe by its name.
int ServeNamed(const std::string& simcheck, const Expected& expected, const std::string& name, DWORD type,
               const std::vector<std::string>& messages)
{
    const HANDLE pipe = MakePipe(name, type, 1);
    if (pipe == INVALID_HANDLE_VALUE) {
        return Fail("cannot make the named pipe");
    }
    Child child;
    if (!Start(simcheck, expected, name, nullptr, child)) {
        return Fail("cannot start simcheck");
    }
    if (!AwaitClient(pipe, child)) {
        std::fprintf(stderr, "pipe_feeder: simcheck did not open %s\n", name.c_str());
        return Finish(child, expected);
    }
    // What simcheck printed tells why a write failed.
    const bool written = WriteMessages(pipe, messages) || Fail("cannot write the named pipe") == 0;
    CloseHandle(pipe);
    return Finish(child, expected) == 0 && written ? 0 : 1;
}

// A document that passes for dorvik only cut short: the first message is
// longer than a read of 64 KiB, and the empty one is not the end.
std::vector<std::string> FailingMessages()
{
    std::string first = R"({"valid":true,"ready":true)";
    first.resize(65536, ' ');
    first += R"(,"opens":false)";
    return {first, "", "}"};
}

// The messages on standard input: the client end, in message-read mode.
int ServeMessagesAsInput(const std::string& simcheck, const Expected& expected)
{
    const std::string name = UniquePipeName();
    const HANDLE pipe = MakePipe(name, PIPE_TYPE_MESSAGE, 1);
    if (pipe == INVALID_HANDLE_VALUE) {
        return Fail("cannot make the named pipe");
    }
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE client =
        CreateFileA(name.c_str(), GENERIC_READ | FILE_WRITE_ATTRIBUTES, 0, &inherited, OPEN_EXISTING, 0, nullptr);
    if (client == INVALID_HANDLE_VALUE) {
        return Fail("cannot open the named pipe");
    }
    DWORD mode = PIPE_READMODE_MESSAGE;
    if (SetNamedPipeHandleState(client, &mode, nullptr, nullptr) == 0) {
        return Fail("cannot read the pipe by messages");
    }
    OVERLAPPED connecting{};
    connecting.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (ConnectNamedPipe(pipe, &connecting) == 0 && GetLastError() != ERROR_PIPE_CONNECTED) {
        return Fail("the named pipe is not connected");
    }
    Child child;
    if (!Start(simcheck, expected, "-", client, child)) {
        return Fail("cannot start simcheck");
    }
    CloseHandle(client);
    // What simcheck printed tells why a write failed.
    const bool written = WriteMessages(pipe, FailingMessages()) || Fail("cannot write the named pipe") == 0;
    CloseHandle(pipe);
    return Finish(child, expected) == 0 && written ? 0 : 1;
}

int FeedNonBlockingInput(const std::string& simcheck, const Expected& expected, const std::string& document)
{
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE inputRead = nullptr;
    HANDLE inputWrite = nullptr;
    if (CreatePipe(&inputRead, &inputWrite, &inherited, 0) == 0) {
        return Fail("cannot make a pipe");
    }
    SetHandleInformation(inputWrite, HANDLE_FLAG_INHERIT, 0);
    DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
    if (SetNamedPipeHandleState(inputRead, &mode, nullptr, nullptr) == 0) {
        return Fail("cannot make the pipe non-blocking");
    }
    Child child;
    if (!Start(simcheck, expected, "-", inputRead, child)) {
        return Fail("cannot start simcheck");
    }
    // The rest only once simcheck has taken the first half: it finds the
    // pipe without data.
    const std::size_t half = document.size() / 2;
    DWORD written = 0;
    if (WriteFile(inputWrite, document.data(), static_cast<DWORD>(half), &written, nullptr) == 0) {
        return Fail("cannot write the pipe");
    }
    DWORD available = 1;
    while (available > 0 && WaitForSingleObject(child.process.hProcess, 10) == WAIT_TIMEOUT) {
        if (PeekNamedPipe(inputRead, nullptr, 0, nullptr, &available, nullptr) == 0) {
            return Fail("cannot look into the pipe");
        }
    }
    CloseHandle(inputRead);
    if (WriteFile(inputWrite, document.data() + half, static_cast<DWORD>(document.size() - half), &written, nullptr) ==
        0) {
        return Fail("cannot write the pipe");
    }
    CloseHandle(inputWrite);
    return Finish(child, expected);
}

// The pipe's one instance serves another client; with `freed`, a second
// instance takes simcheck half a second later.
int ServeBusy(const std::string& simcheck, const Expected& expected, const std::string& document, bool freed)
{
    const std::string name = UniquePipeName();
    const HANDLE first = MakePipe(name, PIPE_TYPE_BYTE, PIPE_UNLIMITED_INSTANCES);
    const HANDLE other = CreateFileA(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (first == INVALID_HANDLE_VALUE || other == INVALID_HANDLE_VALUE) {
        return Fail("cannot make a busy named pipe");
    }
    Child child;
    if (!Start(simcheck, expected, name, nullptr, child)) {
        return Fail("cannot start simcheck");
    }
    if (freed) {
        Sleep(500);
        const HANDLE second = MakePipe(name, PIPE_TYPE_BYTE, PIPE_UNLIMITED_INSTANCES);
        if (second == INVALID_HANDLE_VALUE) {
            return Fail("cannot make the second instance");
        }
        if (!AwaitClient(second, child)) {
            std::fprintf(stderr, "pipe_feeder: simcheck did not open %s\n", name.c_str());
        } else if (!WriteMessages(second, {document})) {
            return Fail("cannot write the named pipe");
        }
        CloseHandle(second);
    }
    const int result = Finish(child, expected);
    CloseHandle(other);
    CloseHandle(first);
    return result;
}

int HoldUnshared(const std::string& simcheck, const Expected& expected, const std::string& document)
{
    char folder[MAX_PATH];
    char path[MAX_PATH];
    if (GetTempPathA(MAX_PATH, folder) == 0 || GetTempFileNameA(folder, "sim", 0, path) == 0) {
        return Fail("cannot name a temporary file");
    }
    const HANDLE file =
        CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    DWORD written = 0;
    if (file == INVALID_HANDLE_VALUE ||
        WriteFile(file, document.data(), static_cast<DWORD>(document.size()), &written, nullptr) == 0) {
        return Fail("cannot write the temporary file");
    }
    Child child;
    if (!Start(simcheck, expected, path, nullptr, child)) {
        return Fail("cannot start simcheck");
    }
    const int result = Finish(child, expected);
    CloseHandle(file);
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: pipe_feeder SIMCHECK TYPE STATUS TEXT MODE [ARGUMENT...]\n");
        return 2;
    }
    const std::string simcheck = argv[1];
    const Expected expected{argv[2], std::stoul(argv[3]), argv[4]};
    const std::string mode = argv[5];
    const std::vector<std::string> arguments(argv + 6, argv + argc);
    const std::string document = arguments.empty() ? std::string() : ReadFileBytes(arguments.back().c_str());
    if (mode == "named" && arguments.size() == 2) {
        return ServeNamed(simcheck, expected, PipeName(arguments[0]), PIPE_TYPE_BYTE, {document});
    }
    if (mode == "nowait" && arguments.size() == 1) {
        return FeedNonBlockingInput(simcheck, expected, document);
    }
    if (mode == "messages-named" && arguments.empty()) {
        return ServeNamed(simcheck, expected, UniquePipeName(), PIPE_TYPE_MESSAGE, FailingMessages());
    }
    if (mode == "messages-input" && arguments.empty()) {
        return ServeMessagesAsInput(simcheck, expected);
    }
    if ((mode == "busy" && arguments.size() == 1) || (mode == "busy-forever" && arguments.empty())) {
        return ServeBusy(simcheck, expected, document, mode == "busy");
    }
    if (mode == "unshared" && arguments.size() == 1) {
        return HoldUnshared(simcheck, expected, document);
    }
    std::fprintf(stderr, "pipe_feeder: unknown mode or arguments: %s\n", mode.c_str());
    return 2;
}
