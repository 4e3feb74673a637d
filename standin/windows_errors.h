// What a Windows error code means in the C library's terms, so that a file
// that cannot be had, or an output that cannot be written, is told in the
// same words as on every other system.
#ifndef STANDIN_WINDOWS_ERRORS_H
#define STANDIN_WINDOWS_ERRORS_H

#ifdef _WIN32
#  include <cerrno>
#  include <string>
#  include <system_error>

#  include <windows.h>

namespace standin {

inline int ErrnoOfWindowsError(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_PIPE_BUSY:
        return EBUSY;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    // A pipe whose reader is gone: "being closed", "ended", "no process on
    // the other end".
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
    case ERROR_PIPE_NOT_CONNECTED:
        return EPIPE;
    default:
        return EIO;
    }
}

// What stopped an open or a read, in words: the C library's, except where
// Windows knows more than they can say.
inline std::string ReasonOfWindowsError(DWORD error)
{
    if (error == ERROR_SHARING_VIOLATION) {
        return "the file is open in another program that does not share it";
    }
    return std::generic_category().message(ErrnoOfWindowsError(error));
}

}  // namespace standin

#endif
#endif
