/*
 * Formats straight to stream 1, standard output, and flushes on each call, so that text already
 * printed survives if the process is ended abruptly afterwards.
 */
#include "tests/msvc/print.h"

#include <stdarg.h>

struct RuntimeFile;

extern "C" {
RuntimeFile* __acrt_iob_func(unsigned int index);
int __stdio_common_vfprintf(unsigned long long options, RuntimeFile* stream, const char* format, void* locale,
                            va_list arguments);
int fflush(RuntimeFile* stream);
}

void Print(const char* format, ...)
{
    RuntimeFile* out = __acrt_iob_func(1);
    va_list arguments;
    va_start(arguments, format);
    __stdio_common_vfprintf(0, out, format, nullptr, arguments);
    va_end(arguments);
    fflush(out);
}
