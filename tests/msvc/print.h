// printf for the MSVC-ABI test programs, through ucrtbase's common stdio.
#ifndef TESTS_MSVC_PRINT_H
#define TESTS_MSVC_PRINT_H

void Print(const char* format, ...);

#endif
