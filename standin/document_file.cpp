// Reading a document's bytes: a file refused by its kind and size before it
// is read, or a pipe or standard input read to its end, message by message
// where it is made of messages.
#include "standin/document.h"
#include "standin/windows_errors.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#  include <windows.h>
#else
#  include <fcntl.h>
#  include <poll.h>
#  include <sys/ioctl.h>
#  include <sys/socket.h>
#  include <sys/stat.h>
#  include <sys/types.h>
#  include <unistd.h>
#endif

namespace standin {
namespace {

// What an open file is, as far as reading a document goes. A stream (a
// pipe, a FIFO, a terminal or socket on standard input) is read to its end;
// so is a stream of messages (a seqpacket socket, a message-mode pipe), in
// which an empty message is not the end. Datagrams have no end to read to.
enum class Kind { Regular, Stream, Messages, Datagrams, Folder, Device, Socket };

std::string Reason(int error)
{
    return std::generic_category().message(error);
}

[[noreturn]] void CannotOpen(const std::string& reason)
{
    throw DocumentError("cannot open the file for reading: " + reason);
}

[[noreturn]] void CannotRead(const std::string& reason)
{
    throw DocumentError("cannot read the file: " + reason);
}

[[noreturn]] void TooLarge()
{
    throw DocumentError("the document is larger than 16 MiB");
}

// Folders, devices and sockets are not documents; reading a device may
// never end or may take what another program waits for. A regular file is
// refused by its size alone.
void RefuseUnlessDocument(Kind kind, unsigned long long size)
{
    switch (kind) {
    case Kind::Folder:
        throw DocumentError("cannot read the file: it is a folder");
    case Kind::Device:
        throw DocumentError("cannot read the file: it is a device, not a document");
    case Kind::Socket:
        throw DocumentError("cannot read the file: it is a socket, not a document");
    case Kind::Datagrams:
        throw DocumentError("cannot read the file: it is a datagram socket, whose input has no end");
    case Kind::Regular:
        if (size > kMaxDocumentBytes) {
            TooLarge();
        }
        return;
    case Kind::Stream:
    case Kind::Messages:
        return;
    }
}

#ifdef _WIN32
using File = HANDLE;

// How long a busy named pipe is waited for: enough for its server to take
// the next client, not so long that a pipe that stays busy hangs the caller.
constexpr DWORD kBusyPipeMilliseconds = 5000;

std::wstring WideName(const std::string& path)
{
    const int size =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), nullptr, 0);
    if (size <= 0) {
        throw DocumentError("cannot open the file for reading: the name is not valid UTF-8");
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), wide.data(), size);
    return wide;
}

// Windows gives the reserved names their meaning only in names of the DOS
// kind. A verbatim name (\\?\...) or a share's (\\server\...) is taken as
// written, and under \\.\ only the name right after it is a device's:
// \\.\COM1 is the port, \\.\pipe\con a pipe.
bool ReservedNamesApply(std::string_view path)
{
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    if (path.size() < 2 || !separator(path[0]) || !separator(path[1])) {
        return true;
    }
    if (path.size() < 4 || path[2] != '.' || !separator(path[3])) {
        return false;
    }
    return std::none_of(path.begin() + 4, path.end(), separator);
}

// CON, AUX, COM1 and the like name devices in every folder, with any
// extension; opening one may wait for ever.
bool IsReservedName(const std::string& path)
{
    if (!ReservedNamesApply(path)) {
        return false;
    }
    // Windows reads "AUX:" as the device, as it does "AUX".
    const std::string_view name =
        !path.empty() && path.back() == ':' ? std::string_view(path).substr(0, path.size() - 1) : path;
    const std::size_t slash = name.find_last_of("/\\:");
    std::string base(name.substr(slash == std::string_view::npos ? 0 : slash + 1));
    base = base.substr(0, base.find('.'));
    while (!base.empty() && base.back() == ' ') {
        base.pop_back();
    }
    for (char& c : base) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    for (const char* reserved : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (base == reserved) {
            return true;
        }
    }
    if (base.size() < 4 || (base.compare(0, 3, "COM") != 0 && base.compare(0, 3, "LPT") != 0)) {
        return false;
    }
    const std::string number = base.substr(3);
    return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\xC2\xB9" ||
           number == "\xC2\xB2" || number == "\xC2\xB3";
}

// Told by the open handle, so that what is tested is what is read: a named
// pipe (\\.\pipe\NAME) is a stream, a folder is one however it is named.
Kind KindOf(File file, bool standardInput, unsigned long long& size)
{
    switch (GetFileType(file)) {
    case FILE_TYPE_DISK: {
        // The standard information, not GetFileInformationByHandle: Wine
        // answers it for an inherited standard input too.
        FILE_STANDARD_INFO information{};
        if (GetFileInformationByHandleEx(file, FileStandardInfo, &information, sizeof information) == 0) {
            CannotRead(ReasonOfWindowsError(GetLastError()));
        }
        if (information.Directory != 0) {
            return Kind::Folder;
        }
        size = static_cast<unsigned long long>(information.EndOfFile.QuadPart);
        return Kind::Regular;
    }
    case FILE_TYPE_PIPE: {
        DWORD flags = 0;
        const bool messages =
            GetNamedPipeInfo(file, &flags, nullptr, nullptr, nullptr) != 0 && (flags & PIPE_TYPE_MESSAGE) != 0;
        return messages ? Kind::Messages : Kind::Stream;
    }
    case FILE_TYPE_CHAR: {
        DWORD mode = 0;
        return standardInput && GetConsoleMode(file, &mode) != 0 ? Kind::Stream : Kind::Device;
    }
    default:
        if (GetLastError() != NO_ERROR) {
            CannotRead(ReasonOfWindowsError(GetLastError()));
        }
        return Kind::Device;
    }
}

// Whether there was more: `got` bytes (perhaps none), or the end. A read of
// a message pipe stops at the end of a message; one longer than the buffer
// is read on by the next reads (ERROR_MORE_DATA leaves its rest in the
// pipe). A pipe without data in non-blocking mode is waited for; a pipe
// whose writer is gone has ended.
bool ReadInto(File file, char* buffer, std::size_t size, std::size_t& got)
{
    for (;;) {
        DWORD read = 0;
        if (ReadFile(file, buffer, static_cast<DWORD>(size), &read, nullptr) != 0 ||
            GetLastError() == ERROR_MORE_DATA) {
            got = read;
            return true;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) {
            return false;
        }
        if (error != ERROR_NO_DATA) {
            CannotRead(ReasonOfWindowsError(error));
        }
        Sleep(1);
    }
}

// Bytes read, 0 at the end.
std::size_t ReadSome(File file, char* buffer, std::size_t size)
{
    std::size_t got = 0;
    return ReadInto(file, buffer, size, got) ? got : 0;
}

// Message by message to the end, an empty message giving nothing.
std::string ReadMessages(File file)
{
    std::string bytes;
    char buffer[65536];
    std::size_t got = 0;
    while (ReadInto(file, buffer, sizeof buffer, got)) {
        bytes.append(buffer, got);
        if (bytes.size() > kMaxDocumentBytes) {
            TooLarge();
        }
    }
    return bytes;
}

File OpenForReading(const std::string& path)
{
    if (IsReservedName(path)) {
        throw DocumentError("cannot read the file: it names a device, not a document");
    }
    const std::wstring name = WideName(path);
    const ULONGLONG deadline = GetTickCount64() + kBusyPipeMilliseconds;
    for (;;) {
        // Backup semantics open a folder too, so that it can be named as one.
        const File file =
            CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            return file;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_PIPE_BUSY) {
            CannotOpen(ReasonOfWindowsError(error));
        }
        // Every instance of the pipe serves another client; its server may
        // soon take the next.
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) {
            CannotOpen("the pipe stayed busy with other programs for " + std::to_string(kBusyPipeMilliseconds / 1000) +
                       " seconds");
        }
        if (WaitNamedPipeW(name.c_str(), static_cast<DWORD>(deadline - now)) == 0) {
            Sleep(10);
        }
    }
}

void CloseFile(File file)
{
    CloseHandle(file);
}

File StandardInput()
{
    const File input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == INVALID_HANDLE_VALUE || input == nullptr) {
        CannotRead(Reason(EBADF));
    }
    return input;
}
#else
using File = int;

// A socket on standard input is read by what its input is made of.
Kind KindOfSocket(File file)
{
    int type = 0;
    socklen_t length = sizeof type;
    if (getsockopt(file, SOL_SOCKET, SO_TYPE, &type, &length) != 0) {
        CannotRead(Reason(errno));
    }
    switch (type) {
    case SOCK_STREAM:
        return Kind::Stream;
    case SOCK_SEQPACKET:
        return Kind::Messages;
    default:
        return Kind::Datagrams;
    }
}

Kind KindOf(const struct stat& status, bool standardInput, int file, unsigned long long& size)
{
    switch (status.st_mode & S_IFMT) {
    case S_IFREG:
        size = static_cast<unsigned long long>(status.st_size);
        return Kind::Regular;
    case S_IFDIR:
        return Kind::Folder;
    case S_IFIFO:
        return Kind::Stream;
    case S_IFSOCK:
        return standardInput ? KindOfSocket(file) : Kind::Socket;
    case S_IFCHR:
        return standardInput && isatty(file) != 0 ? Kind::Stream : Kind::Device;
    default:
        return Kind::Device;
    }
}

Kind KindOf(File file, bool standardInput, unsigned long long& size)
{
    struct stat status {};
    if (fstat(file, &status) != 0) {
        CannotRead(Reason(errno));
    }
    return KindOf(status, standardInput, file, size);
}

// A non-blocking descriptor without data is waited for.
void AwaitInput(File file)
{
    pollfd ready{file, POLLIN, 0};
    poll(&ready, 1, -1);
}

// Bytes read, 0 at the end.
std::size_t ReadSome(File file, char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = read(file, buffer, size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            AwaitInput(file);
        } else if (errno != EINTR) {
            CannotRead(Reason(errno));
        }
    }
}

std::size_t Receive(File file, char* buffer, std::size_t size, int flags)
{
    for (;;) {
        const ssize_t got = recv(file, buffer, size, flags);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            AwaitInput(file);
        } else if (errno != EINTR) {
            CannotRead(Reason(errno));
        }
    }
}

// An empty message and the end both read as nothing. It is the end once
// the writer has shut down and no byte is left: what may be left then is
// empty messages, which add nothing.
bool AtEnd(File file)
{
    pollfd state{file, POLLRDHUP, 0};
    if (poll(&state, 1, 0) < 0) {
        CannotRead(Reason(errno));
    }
    if ((state.revents & (POLLRDHUP | POLLHUP)) == 0) {
        return false;
    }
    int queued = 0;
    if (ioctl(file, FIONREAD, &queued) != 0) {
        CannotRead(Reason(errno));
    }
    return queued == 0;
}

// Appends the next message whole to `bytes`; false at the end. A read takes
// one message and drops what does not fit its buffer, so the message is
// peeked at until `scratch` holds it, then taken.
bool ReadMessage(File file, std::string& bytes, std::vector<char>& scratch)
{
    const std::size_t room = kMaxDocumentBytes - bytes.size();
    for (;;) {
        // With MSG_TRUNC the length of the whole message, where the system
        // tells it; otherwise what fitted.
        const std::size_t length = Receive(file, scratch.data(), scratch.size(), MSG_PEEK | MSG_TRUNC);
        if (length == 0 && AtEnd(file)) {
            return false;
        }
        if (length < scratch.size()) {
            Receive(file, scratch.data(), scratch.size(), 0);
            bytes.append(scratch.data(), length);
            return true;
        }
        if (length > room) {
            TooLarge();
        }
        scratch.resize(std::max(length + 1, std::min(scratch.size() * 2, room + 1)));
    }
}

// Message by message to the end, each whole.
std::string ReadMessages(File file)
{
    std::string bytes;
    std::vector<char> scratch(65536);
    while (ReadMessage(file, bytes, scratch)) {
    }
    return bytes;
}

File OpenForReading(const std::string& path)
{
    // Tested by name first: opening a device may already act on it. The
    // open file is tested again, since the name may now be another file.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        CannotOpen(Reason(errno));
    }
    unsigned long long size = 0;
    RefuseUnlessDocument(KindOf(status, false, -1, size), size);
    const File file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (file < 0) {
        CannotOpen(Reason(errno));
    }
    return file;
}

void CloseFile(File file)
{
    close(file);
}

File StandardInput()
{
    return 0;
}
#endif

// Everything up to the end of input, or a DocumentError once there is more
// than a document may hold. A regular file is refused by its size before a
// byte is read, and its buffer allocated once.
std::string ReadDocumentFrom(File file, bool standardInput)
{
    unsigned long long size = 0;
    const Kind kind = KindOf(file, standardInput, size);
    RefuseUnlessDocument(kind, size);
    std::string bytes;
    if (kind == Kind::Regular) {
        bytes.reserve(static_cast<std::size_t>(size) + 1);
    }
    if (kind == Kind::Messages) {
        return ReadMessages(file);
    }
    char buffer[65536];
    for (;;) {
        const std::size_t got = ReadSome(file, buffer, sizeof buffer);
        if (got == 0) {
            return bytes;
        }
        bytes.append(buffer, got);
        if (bytes.size() > kMaxDocumentBytes) {
            TooLarge();
        }
    }
}

}  // namespace

std::string ReadDocumentFile(const std::string& path)
{
    const File file = OpenForReading(path);
    try {
        std::string bytes = ReadDocumentFrom(file, false);
        CloseFile(file);
        return bytes;
    } catch (...) {
        CloseFile(file);
        throw;
    }
}

std::string ReadStandardInput()
{
    return ReadDocumentFrom(StandardInput(), true);
}

}  // namespace standin
