// The C runtime functions that the MSVC-ABI stand-in and its test program
// use, declared by hand: this target has no C or C++ library headers here.
// They are imported from ucrtbase.dll and vcruntime140.dll (the .def files).
#ifndef STANDIN_MSVC_C_RUNTIME_H
#define STANDIN_MSVC_C_RUNTIME_H

using size_t = decltype(sizeof 0);
struct RuntimeFile;

extern "C" {
void* malloc(size_t size);
void* realloc(void* block, size_t size);
void free(void* block);
[[noreturn]] void abort();
[[noreturn]] void _Exit(int status);
size_t strlen(const char* text);
int strcmp(const char* left, const char* right);
char* strstr(const char* text, const char* part);
void* memcpy(void* to, const void* from, size_t size);
RuntimeFile* fopen(const char* path, const char* mode);
size_t fread(void* buffer, size_t size, size_t count, RuntimeFile* file);
int fclose(RuntimeFile* file);
}

#endif
