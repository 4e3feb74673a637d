// Reading a document's bytes: a file refused by its kind before it is read,
// or a pipe or standard input read to its end.
#include "standin/document.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#  include <io.h>
#  include <windows.h>
#else
#  include <unistd.h>
#endif

namespace standin {
namespace {

#ifdef _WIN32
using FileStatus = struct _stat64;
constexpr unsigned kKindMask = _S_IFMT;
constexpr unsigned kFolder = _S_IFDIR;
constexpr unsigned kDevice = _S_IFCHR;
constexpr unsigned kBlockDevice = 0xFFFFFFFFu;  // no such kind
constexpr unsigned kSocket = 0xFFFFFFFFu;
#else
using FileStatus = struct stat;
constexpr unsigned kKindMask = S_IFMT;
constexpr unsigned kFolder = S_IFDIR;
constexpr unsigned kDevice = S_IFCHR;
constexpr unsigned kBlockDevice = S_IFBLK;
constexpr unsigned kSocket = S_IFSOCK;
#endif

std::string Reason(int error)
{
    return std::generic_category().message(error);
}

[[noreturn]] void CannotOpen(int error)
{
    throw DocumentError("cannot open the file for reading: " + Reason(error));
}

// Folders, devices and sockets are not documents; reading a device may
// never end or may take what another program waits for.
void RefuseByKind(unsigned mode)
{
    const unsigned kind = mode & kKindMask;
    if (kind == kFolder) {
        throw DocumentError("cannot read the file: it is a folder");
    }
    if (kind == kDevice || kind == kBlockDevice) {
        throw DocumentError("cannot read the file: it is a device, not a document");
    }
    if (kind == kSocket) {
        throw DocumentError("cannot read the file: it is a socket, not a document");
    }
}

#ifdef _WIN32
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
    for (const char* name : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (base == name) {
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

int StatusOfPath(const std::string& path, FileStatus& status)
{
    return _wstat64(WideName(path).c_str(), &status);
}

int OpenForReading(const std::string& path)
{
    return _wopen(WideName(path).c_str(), _O_RDONLY | _O_BINARY);
}

int StatusOfFile(int file, FileStatus& status)
{
    return _fstat64(file, &status);
}

long ReadSome(int file, char* buffer, unsigned size)
{
    return _read(file, buffer, size);
}

void CloseFile(int file)
{
    _close(file);
}
#else
bool IsReservedName(const std::string&)
{
    return false;
}

int StatusOfPath(const std::string& path, FileStatus& status)
{
    return stat(path.c_str(), &status);
}

int OpenForReading(const std::string& path)
{
    return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
}

int StatusOfFile(int file, FileStatus& status)
{
    return fstat(file, &status);
}

long ReadSome(int file, char* buffer, unsigned size)
{
    return static_cast<long>(read(file, buffer, size));
}

void CloseFile(int file)
{
    close(file);
}
#endif

// Everything up to the end of input, or a DocumentError once there is more
// than a document may hold. `expected` is a regular file's size, so that the
// buffer is allocated once.
std::string ReadToEnd(int file, long long expected)
{
    std::string bytes;
    if (expected > 0) {
        bytes.reserve(static_cast<std::size_t>(std::min<long long>(expected, kMaxDocumentBytes)) + 1);
    }
    char buffer[65536];
    for (;;) {
        const long got = ReadSome(file, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw DocumentError("cannot read the file: " + Reason(errno));
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > kMaxDocumentBytes) {
            throw DocumentError("the document is larger than 16 MiB");
        }
    }
}

}  // namespace

std::string ReadDocumentFile(const std::string& path)
{
    if (IsReservedName(path)) {
        throw DocumentError("cannot read the file: it names a device, not a document");
    }
    FileStatus status{};
    if (StatusOfPath(path, status) != 0) {
        CannotOpen(errno);
    }
    RefuseByKind(static_cast<unsigned>(status.st_mode));
    const int file = OpenForReading(path);
    if (file < 0) {
        CannotOpen(errno);
    }
    try {
        // Checked again on what was opened: the name may now be another file.
        if (StatusOfFile(file, status) != 0) {
            throw DocumentError("cannot read the file: " + Reason(errno));
        }
        RefuseByKind(static_cast<unsigned>(status.st_mode));
        const bool regular = (static_cast<unsigned>(status.st_mode) & kKindMask) == (S_IFREG & kKindMask);
        std::string bytes = ReadToEnd(file, regular ? static_cast<long long>(status.st_size) : 0);
        CloseFile(file);
        return bytes;
    } catch (...) {
        CloseFile(file);
        throw;
    }
}

std::string ReadStandardInput()
{
#ifdef _WIN32
    _setmode(0, _O_BINARY);
#endif
    return ReadToEnd(0, 0);
}

}  // namespace standin
