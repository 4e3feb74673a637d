// Reading a document's bytes: a file refused by its kind and size before it
// is read, or a pipe or standard input read to its end.
#include "standin/document.h"
#include "standin/windows_errors.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#  include <windows.h>
#else
#  include <fcntl.h>
#  include <poll.h>
#  include <sys/stat.h>
#  include <sys/types.h>
#  include <unistd.h>
#endif

namespace standin {
namespace {

// What an open file is, as far as reading a document goes. A stream (a
// pipe, a FIFO, a terminal or socket on standard input) is read to its end.
enum class Kind { Regular, Stream, Folder, Device, Socket };

std::string Reason(int error)
{
    return std::generic_category().message(error);
}

[[noreturn]] void CannotOpen(int error)
{
    throw DocumentError("cannot open the file for reading: " + Reason(error));
}

[[noreturn]] void CannotRead(int error)
{
    throw DocumentError("cannot read the file: " + Reason(error));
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
    case Kind::Regular:
        if (size > kMaxDocumentBytes) {
            TooLarge();
        }
        return;
    case Kind::Stream:
        return;
    }
}

#ifdef _WIN32
using File = HANDLE;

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

// CON, AUX, COM1 and the like name devices in every folder, with any
// extension; opening one may wait for ever.
bool IsReservedName(const std::string& path)
{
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
            CannotRead(ErrnoOfWindowsError(GetLastError()));
        }
        if (information.Directory != 0) {
            return Kind::Folder;
        }
        size = static_cast<unsigned long long>(information.EndOfFile.QuadPart);
        return Kind::Regular;
    }
    case FILE_TYPE_PIPE:
        return Kind::Stream;
    case FILE_TYPE_CHAR: {
        DWORD mode = 0;
        return standardInput && GetConsoleMode(file, &mode) != 0 ? Kind::Stream : Kind::Device;
    }
    default:
        if (GetLastError() != NO_ERROR) {
            CannotRead(ErrnoOfWindowsError(GetLastError()));
        }
        return Kind::Device;
    }
}

// Bytes read, 0 at the end. A pipe without data in non-blocking mode is
// waited for; a pipe whose writer is gone has ended.
std::size_t ReadSome(File file, char* buffer, std::size_t size)
{
    for (;;) {
        DWORD got = 0;
        if (ReadFile(file, buffer, static_cast<DWORD>(size), &got, nullptr) != 0) {
            return got;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) {
            return 0;
        }
        if (error != ERROR_NO_DATA) {
            CannotRead(ErrnoOfWindowsError(error));
        }
        Sleep(1);
    }
}

File OpenForReading(const std::string& path)
{
    if (IsReservedName(path)) {
        throw DocumentError("cannot read the file: it names a device, not a document");
    }
    // Backup semantics open a folder too, so that it can be named as one.
    const File file =
        CreateFileW(WideName(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        CannotOpen(ErrnoOfWindowsError(GetLastError()));
    }
    return file;
}

void CloseFile(File file)
{
    CloseHandle(file);
}

File StandardInput()
{
    const File input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == INVALID_HANDLE_VALUE || input == nullptr) {
        CannotRead(EBADF);
    }
    return input;
}
#else
using File = int;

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
        return standardInput ? Kind::Stream : Kind::Socket;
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
        CannotRead(errno);
    }
    return KindOf(status, standardInput, file, size);
}

// Bytes read, 0 at the end. A non-blocking descriptor without data is
// waited for.
std::size_t ReadSome(File file, char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = read(file, buffer, size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd ready{file, POLLIN, 0};
            poll(&ready, 1, -1);
        } else if (errno != EINTR) {
            CannotRead(errno);
        }
    }
}

File OpenForReading(const std::string& path)
{
    // Tested by name first: opening a device may already act on it. The
    // open file is tested again, since the name may now be another file.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        CannotOpen(errno);
    }
    unsigned long long size = 0;
    RefuseUnlessDocument(KindOf(status, false, -1, size), size);
    const File file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (file < 0) {
        CannotOpen(errno);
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
