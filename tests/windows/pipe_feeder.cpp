// Feeds a document to simcheck through a Windows pipe that a shell cannot
// make, and passes when simcheck reads it and prints pass:
//   pipe_feeder named SIMCHECK DOCUMENT   a named pipe, \\.\pipe\NAME, given
//                                         as DATABASE
//   pipe_feeder nowait SIMCHECK DOCUMENT  standard input a pipe in
//                                         non-blocking mode, written late
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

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

bool WriteAllTo(HANDLE pipe, const std::string& bytes)
{
    DWORD written = 0;
    // One blocking call: a document larger than the pipe's buffer waits here until the reader
    // makes room. A short write counts as failure.
    return WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
           written == bytes.size();
}

int Fail(const char* what)
{
    std::fprintf(stderr, "pipe_feeder: %s (Windows error %lu)\n", what, GetLastError());
    return 1;
}

// Filled by Start and used up by Finish, which reads the output to its end before it looks at the
// process.
struct Child {
    PROCESS_INFORMATION process{};
    HANDLE output = nullptr;  // the read end of its standard output
};

// Starts simcheck with `input` as standard input (null: none), its standard
// output into a pipe of ours.
bool Start(const std::string& commandLine, HANDLE input, Child& child)
{
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outputWrite = nullptr;
    if (CreatePipe(&child.output, &outputWrite, &inherited, 0) == 0) {
        return false;
    }
    // CreatePipe made both ends inheritable, but only the write end is meant for the child.
    SetHandleInformation(child.output, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = outputWrite;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    // CreateProcessA takes a writable buffer, hence the copy. With no application name given, the
    // program is the quoted first word of this line.
    std::string line = commandLine;
    const BOOL started =
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child.process);
    // The child has its own copy by now. Were ours left open, the read loop in Finish would never
    // see the end of the output.
    CloseHandle(outputWrite);
    return started != 0;
}

// Waits for simcheck, prints what it printed, and passes when that was a pass.
int Finish(Child& child)
{
    std::string output;
    char buffer[4096];
    DWORD got = 0;
    // Reading comes before waiting, because a child that fills the pipe blocks until someone reads
    // and so would never end. ReadFile fails once the last write end is closed, which ends the
    // loop.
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
    // rfind from position 0 can match only at the very start: "pass\nmore" is accepted, "no
    // pass\n" is not.
    if (status != 0 || output.rfind("pass\n", 0) != 0) {
        std::fprintf(stderr, "pipe_feeder: simcheck ended with status %lu\n", status);
        return 1;
    }
    return 0;
}

int FeedNamedPipe(const std::string& simcheck, const std::string& document)
{
    // The process id keeps the pipes of runs going on at the same time apart.
    const std::string name = "\\\\.\\pipe\\simcheck-test-" + std::to_string(GetCurrentProcessId());
    // Overlapped, so that the wait for a client can watch the process as well; a blocking connect
    // would hang if simcheck ended without opening the pipe.
    const HANDLE pipe = CreateNamedPipeA(name.c_str(), PIPE_ACCESS_OUTBOUND | FILE_FLAG_OVERLAPPED,
                                         PIPE_TYPE_BYTE | PIPE_WAIT, 1, 65536, 65536, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) {
        return Fail("cannot make the named pipe");
    }
    Child child;
    if (!Start("\"" + simcheck + "\" --type tesvan " + name, nullptr, child)) {
        return Fail("cannot start simcheck");
    }
    // Waits for simcheck to open the pipe, or to end without opening it.
    OVERLAPPED connecting{};
    connecting.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // If simcheck has opened the pipe already, the error is ERROR_PIPE_CONNECTED instead, and
    // writing can begin at once.
    if (ConnectNamedPipe(pipe, &connecting) == 0 && GetLastError() == ERROR_IO_PENDING) {
        const HANDLE waits[] = {connecting.hEvent, child.process.hProcess};
        // Only index 0, the connect event, is success; the process ending first gives index 1, and
        // a timeout neither.
        if (WaitForMultipleObjects(2, waits, FALSE, kWaitMilliseconds) != WAIT_OBJECT_0) {
            std::fprintf(stderr, "pipe_feeder: simcheck did not open %s\n", name.c_str());
            Finish(child);
            return 1;
        }
    }
    OVERLAPPED writing{};
    writing.hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DWORD written = 0;
    // A pending write is waited for without a time limit, and `document` must stay in place until
    // it completes.
    if (WriteFile(pipe, document.data(), static_cast<DWORD>(document.size()), nullptr, &writing) == 0 &&
        (GetLastError() != ERROR_IO_PENDING || GetOverlappedResult(pipe, &writing, &written, TRUE) == 0)) {
        return Fail("cannot write the named pipe");
    }
    // Blocks until simcheck has read everything; closing our end then marks the end of the
    // document.
    FlushFileBuffers(pipe);
    CloseHandle(pipe);
    return Finish(child);
}

int FeedNonBlockingInput(const std::string& simcheck, const std::string& document)
{
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE inputRead = nullptr;
    HANDLE inputWrite = nullptr;
    if (CreatePipe(&inputRead, &inputWrite, &inherited, 0) == 0) {
        return Fail("cannot make a pipe");
    }
    // A child that inherited the write end would hold its own input open and never reach its end.
    SetHandleInformation(inputWrite, HANDLE_FLAG_INHERIT, 0);
    DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
    // The mode belongs to this end of the pipe, so the handle simcheck inherits has it too: a read
    // while the pipe is empty fails at once instead of waiting.
    if (SetNamedPipeHandleState(inputRead, &mode, nullptr, nullptr) == 0) {
        return Fail("cannot make the pipe non-blocking");
    }
    Child child;
    if (!Start("\"" + simcheck + "\" --type tesvan -", inputRead, child)) {
        return Fail("cannot start simcheck");
    }
    // With our copy gone, a write fails if simcheck has ended, rather than waiting for a reader
    // that will not come.
    CloseHandle(inputRead);
    // simcheck finds no data at first.
    Sleep(1000);
    if (!WriteAllTo(inputWrite, document)) {
        return Fail("cannot write the pipe");
    }
    // This is simcheck's end of input, so it has to come before Finish, which waits for simcheck
    // to end.
    CloseHandle(inputWrite);
    return Finish(child);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: pipe_feeder named|nowait SIMCHECK DOCUMENT\n");
        return 2;
    }
    const std::string mode = argv[1];
    const std::string document = ReadFileBytes(argv[3]);
    if (document.empty()) {
        std::fprintf(stderr, "pipe_feeder: cannot read %s\n", argv[3]);
        return 2;
    }
    // The exit status is 0 for a pass and 1 for a failed run; 2 is kept for bad arguments or an
    // unreadable document.
    return mode == "named" ? FeedNamedPipe(argv[2], document) : FeedNonBlockingInput(argv[2], document);
}
